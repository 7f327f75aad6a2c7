/*
 * Gives the enum's values names fit for log messages.
 */
#include "framework/text/supported_languages.h"

namespace framework {

std::string LanguageName(SupportedLanguages language) {
    switch (static_cast<int32_t>(language)) {
        case 0:
            return "Korean";
        case 1:
            return "English";
        case 2:
            return "Japanese";
        case 3:
            return "CN_Traditional";
        case 4:
            return "CN_Simplified";
        // NumberOfLanguages and Unknown are both 5, so both give this name; 6 has no name and
        // gives "6".
        case 5:
            return "NumberOfLanguages";
        default:
            return std::to_string(static_cast<int32_t>(language));
    }
}

}  // namespace framework
