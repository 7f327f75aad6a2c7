/*
 * Holds the language in use and settles it when it is first asked for, from the stored preference
 * or else from the device. CurrentLanguage may go through ChangeLanguage to do so, which saves the
 * choice and then refreshes fonts before texts. The font and text code asks CurrentLanguage in
 * turn, so the two methods can re-enter each other.
 */
#include "framework/text/locale_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "framework/text/dynamic_font_helper.h"
#include "framework/text/text_manager.h"

namespace framework {

SupportedLanguages LocaleManager::FromSystemLanguage(engine::SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case engine::SystemLanguage::Korean:
            return SupportedLanguages::Korean;
        case engine::SystemLanguage::Japanese:
            return SupportedLanguages::Japanese;
        case engine::SystemLanguage::ChineseSimplified:
            return SupportedLanguages::CN_Simplified;
        case engine::SystemLanguage::ChineseTraditional:
            return SupportedLanguages::CN_Traditional;
        default:
            return SupportedLanguages::English;
    }
}

SupportedLanguages LocaleManager::CurrentLocale() {
    return FromSystemLanguage(engine::DeviceInfo::Language());
}

SupportedLanguages LocaleManager::CurrentLanguage() {
    // The value 5 marks a language not yet settled in this run.
    if (currLanguage == SupportedLanguages::NumberOfLanguages) {
        if (engine::Preferences::HasKey(PreferenceKey)) {
            auto stored = static_cast<SupportedLanguages>(engine::Preferences::GetInt(PreferenceKey));
            if (IsSupported(stored)) {
                currLanguage = stored;
            } else {
                // A corrupt value would break every look-up; English is stored over it.
                engine::Log::Error("Stored language {} is not one of the five; using English",
                                   static_cast<int32_t>(stored));
                ChangeLanguage(SupportedLanguages::English);
            }
        } else {
            ChangeLanguage(CurrentLocale());
        }
    }
    return currLanguage;
}

void LocaleManager::ChangeLanguage(SupportedLanguages to) {
    SupportedLanguages previous = currLanguage;
    // Must be set before the refresh below: ChangeFont calls CurrentLanguage, which would
    // otherwise see the old language or, on a first choice, start choosing again.
    currLanguage = to;
    engine::Preferences::SetInt(PreferenceKey, static_cast<int32_t>(to));
    // On a first choice previous is 5, so a supported language counts as a change; picking the
    // same language again only rewrites the preference.
    if (to != previous) {
        DynamicFontHelper::ChangeFont();
        TextManager::Instance().UpdateAllTranslators();
    }
}

}  // namespace framework
