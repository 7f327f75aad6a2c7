#pragma once
// The languages of the game's texts, in the column order of the text table.

#include <cstdint>
#include <string>

namespace framework {

enum class SupportedLanguages : int32_t {
    Korean = 0,
    English = 1,
    Japanese = 2,
    CN_Traditional = 3,
    CN_Simplified = 4,
    NumberOfLanguages = 5,
    Unknown = 5,
};

constexpr int32_t NumberOfLanguages = static_cast<int32_t>(SupportedLanguages::NumberOfLanguages);

constexpr bool IsSupported(SupportedLanguages language) {
    return static_cast<int32_t>(language) >= 0 && static_cast<int32_t>(language) < NumberOfLanguages;
}

// The member's name ("Korean", ...), or the number for a value outside the five.
std::string LanguageName(SupportedLanguages language);

}  // namespace framework
