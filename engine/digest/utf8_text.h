#pragma once
// UTF-8 checks for texts that come from outside (names, server answers, saved texts).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static bool IsValid(std::string_view text);
    // Code points in a valid text; none counted for an invalid one (see IsValid).
    static std::optional<size_t> CountCodePoints(std::string_view text);
    // The text with every invalid byte replaced by U+FFFD.
    static std::string ReplaceInvalid(std::string_view text);
};

}  // namespace engine
