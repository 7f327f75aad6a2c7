#include "engine/digest/utf8_text.h"

#include <utf8.h>

#include <cstdint>
#include <cstring>
#include <iterator>

namespace engine {

bool Utf8::IsValid(std::string_view text) {
    // Plain ASCII (the save page's Base64 text, most keys) needs no decoding: eight bytes are
    // checked at a time for a high bit; from the first byte that has one, the text is decoded.
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    size_t ascii = 0;
    for (uint64_t word = 0; ascii + sizeof word <= text.size(); ascii += sizeof word) {
        std::memcpy(&word, text.data() + ascii, sizeof word);
        if ((word & kHighBits) != 0) {
            break;
        }
    }
    return utf8::is_valid(text.begin() + static_cast<std::ptrdiff_t>(ascii), text.end());
}

std::optional<size_t> Utf8::CountCodePoints(std::string_view text) {
    if (!IsValid(text)) {
        return std::nullopt;
    }
    return size_t(utf8::unchecked::distance(text.begin(), text.end()));
}

std::string Utf8::ReplaceInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

}  // namespace engine
