#include "engine/digest/utf8_text.h"

#include <utf8.h>

#include <iterator>

namespace engine {

bool Utf8::IsValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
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
