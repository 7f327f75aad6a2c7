/*
 * Splits a raw request target into a path and query pairs, decoding each piece only after the
 * separators are found, so an escaped "%26" or "%3D" stays part of a value.
 */
#include "server/api/request_target.h"

#include "engine/digest/digest.h"
#include "server/api/fields.h"

namespace server {
std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%20" has size 3, so index 0 passes, while
            // "%2" leaves both digits at -1 and throws.
            bool complete = i + 2 < text.size();
            int high = complete ? engine::Digest::HexDigitValue(text[i + 1]) : -1;
            int low = complete ? engine::Digest::HexDigitValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                throw BadRequest("the request target has a malformed %-escape");
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return out;
}

RequestTarget ParseTarget(std::string_view target) {
    RequestTarget parts;
    size_t question = target.find('?');
    // Without "?" the length is npos, which takes the whole target. A "+" in a path stays a plus.
    parts.path = PercentDecode(target.substr(0, question), false);
    if (question == std::string_view::npos) {
        return parts;
    }
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        size_t amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        // The npos case needs its own branch: npos + 1 wraps to 0 and would hand back the same
        // query forever.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (piece.empty()) {
            continue;
        }
        size_t equals = piece.find('=');
        std::string key = PercentDecode(piece.substr(0, equals), true);
        std::string value =
            equals == std::string_view::npos ? std::string() : PercentDecode(piece.substr(equals + 1), true);
        parts.query.emplace_back(std::move(key), std::move(value));
    }
    return parts;
}

}  // namespace server
