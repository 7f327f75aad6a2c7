#pragma once
// Chooses the language of the texts: the first time from the device's system language, after
// that from the player's choice kept in the preference "CurrentLanguage". The language is fixed
// for the run once known, until ChangeLanguage.

#include <string_view>

#include "engine/platform/device_info.h"
#include "framework/text/supported_languages.h"

namespace framework {

class LocaleManager {
public:
    static constexpr std::string_view PreferenceKey = "CurrentLanguage";

    // The language matching the device's system language (English for any other language).
    static SupportedLanguages CurrentLocale();
    // The language in use. A stored value outside the five falls back to English.
    static SupportedLanguages CurrentLanguage();
    // Stores to as the player's choice; when it differs from the language in use, switches the
    // fonts of all labels and sets every registered text again.
    static void ChangeLanguage(SupportedLanguages to);

    // Korean, Japanese and the two Chinese scripts map to themselves; every other language,
    // Chinese without a script included, to English.
    static SupportedLanguages FromSystemLanguage(engine::SystemLanguage systemLanguage);

    // Forgets the language chosen in this run, as at start-up (tests start each case afresh).
    static void ForgetRunLanguage() { currLanguage = SupportedLanguages::NumberOfLanguages; }

private:
    static inline SupportedLanguages currLanguage = SupportedLanguages::NumberOfLanguages;
};

}  // namespace framework
