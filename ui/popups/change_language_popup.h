#pragma once
// The language choice: one button for each of the five text languages. A button stores the choice
// (LocaleManager::ChangeLanguage, which re-translates every label only when the language changes)
// and closes the popup.

#include "framework/text/supported_languages.h"
#include "ui/popup/popup_base.h"

namespace ui {

class ChangeLanguagePopup : public PopupBase {
public:
    static ChangeLanguagePopup* Show();

    void Korean() { Choose(framework::SupportedLanguages::Korean); }
    void English() { Choose(framework::SupportedLanguages::English); }
    void Japanese() { Choose(framework::SupportedLanguages::Japanese); }
    void Taiwan() { Choose(framework::SupportedLanguages::CN_Traditional); }
    void Chinese() { Choose(framework::SupportedLanguages::CN_Simplified); }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    void Choose(framework::SupportedLanguages language);
};

}  // namespace ui
