/*
 * Describes the machine and the build from what Linux exposes: DMI data under /sys, uname, the
 * os-release files and the locale variables. The machine queries try their sources in order and
 * end in a fixed value, so a missing file or variable gives a plain answer, not an error. Nothing
 * is cached, and each call reads its sources afresh.
 */
#include "engine/platform/device_info.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#ifndef HEROTOWN_VERSION
// Used when the build defines no version. A definition from the build must be a string literal
// too, since AppVersion returns it as text.
#define HEROTOWN_VERSION "0.0.0"
#endif

namespace engine {
namespace {

std::string Trimmed(std::string text) {
    // Taking unsigned char matters: std::isspace is undefined for negative values, which bytes
    // above 127 can be as plain char.
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // The backward search's base() lies just past the last non-blank character. Text of blanks
    // alone is already empty here.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that cannot be opened leaves the line empty, which callers take as "no value".
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Trimmed(line);
}

// PRETTY_NAME from os-release, without its quotes.
std::string DistributionName() {
    // The second file is tried when the first is missing or has no such line.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) == 0) {
                // 12 is the length of "PRETTY_NAME=". A quoted value then loses its first and last
                // character: "Abc" with quotes is 5 long, and substr(1, 3) leaves Abc.
                std::string value = line.substr(12);
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
                    value = value.substr(1, value.size() - 2);
                }
                return value;
            }
        }
    }
    return {};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string DeviceInfo::DeviceModel() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!product.empty()) {
        return product;
    }
    // Without a DMI product name the hardware type from uname stands in, such as x86_64.
    utsname names{};
    if (::uname(&names) == 0) {
        return names.machine;
    }
    return "Unknown";
}

std::string DeviceInfo::OperatingSystem() {
    utsname names{};
    std::string text = ::uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string distribution = DistributionName();
    if (!distribution.empty()) {
        text += " " + distribution;
    }
    return text;
}

std::string DeviceInfo::AppVersion() {
    return HEROTOWN_VERSION;
}

std::string DeviceInfo::PackageId() {
    return "com.herotown.game";
}

SystemLanguage DeviceInfo::Language() {
    // The usual POSIX precedence. An empty variable counts as unset, and the first one with a
    // value decides, even if its language is not known here and maps to English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::English;
}

// Traced for "zh_TW.UTF-8": the codeset is cut and the case lowered to "zh_tw", the language is
// "zh", the rest is "tw", and the result is ChineseTraditional. Names such as "C" end as English.
SystemLanguage DeviceInfo::LanguageOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]", or a tag such as "zh-Hant-TW".
    const std::string name = Lower(locale.substr(0, locale.find_first_of(".@")));
    const std::string language = name.substr(0, name.find_first_of("_-"));
    if (language == "ko") {
        return SystemLanguage::Korean;
    }
    if (language == "ja") {
        return SystemLanguage::Japanese;
    }
    if (language != "zh") {
        return SystemLanguage::English;
    }
    // The language is "zh" here, so a longer name has its separator at index 2 and the rest starts
    // at 3.
    const std::string rest = name.size() > 2 ? name.substr(3) : std::string();
    // Compares whole parts, so "mo" cannot match inside a longer one. For "hant-tw" it checks 0 to
    // 4, then 5 to 7, and stops when start reaches 8.
    const auto has = [&](std::string_view part) {
        size_t start = 0;
        while (start <= rest.size()) {
            const size_t end = std::min(rest.find_first_of("_-", start), rest.size());
            if (std::string_view(rest).substr(start, end - start) == part) {
                return true;
            }
            start = end + 1;
        }
        return false;
    };
    if (has("hant") || has("tw") || has("hk") || has("mo")) {
        return SystemLanguage::ChineseTraditional;
    }
    if (has("hans") || has("cn") || has("sg")) {
        return SystemLanguage::ChineseSimplified;
    }
    // Neither script nor a listed region was named, as in plain "zh".
    return SystemLanguage::Chinese;
}

std::string_view DeviceInfo::LanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        // Shares the return below, which also covers values outside the enum. Having no default
        // case lets the compiler warn when a new language is not handled.
        case SystemLanguage::English:
            break;
    }
    return "English";
}

}  // namespace engine
