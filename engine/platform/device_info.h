#pragma once
// What the game tells its servers about the device and itself.

#include <string>
#include <string_view>

namespace engine {

// The device's language as far as the game tells languages apart; any other language reads as
// English. Chinese without a script or region reads as Chinese.
enum class SystemLanguage { English, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional };

class DeviceInfo {
public:
    // The machine's product name (e.g. from its firmware), else its architecture.
    static std::string DeviceModel();
    // The system's name and version, e.g. "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)".
    static std::string OperatingSystem();
    // The build's version text, e.g. "0.1.0".
    static std::string AppVersion();
    // The app's package identifier.
    static std::string PackageId();

    // From the locale settings (LC_ALL, then LC_MESSAGES, then LANG).
    static SystemLanguage Language();
    // The language of one locale name such as "ko_KR.UTF-8", "zh_TW" or "zh-Hans".
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    static std::string_view LanguageName(SystemLanguage language);
};

}  // namespace engine
