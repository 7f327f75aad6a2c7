/*
 * Builds the language window from a table and applies the picked language. Each table row pairs a
 * button with one of the popup's language methods, and all of those end in Choose, which changes
 * the language and then closes the popup. The registration at the end ties the template and a
 * sample opener to the popup's kind, which is the kind Show asks PopupManager for.
 */
#include "ui/popups/change_language_popup.h"

#include "framework/text/locale_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace ui {

namespace {

constexpr int kWindowWidth = 460;
constexpr int kWindowHeight = 640;
constexpr float kFirstButtonY = 170;
// The step down from one button to the next. Five buttons starting at 170 land at 170, 84, -2, -88
// and -174.
constexpr float kButtonGap = 86;
constexpr dialog::FaceLook kLanguageLook{
    .width = 320, .captionWidth = 296, .outline = dialog::kButtonOutline};

}  // namespace

ChangeLanguagePopup* ChangeLanguagePopup::Show() {
    return PopupManager::Create<ChangeLanguagePopup>(ZrPopupType::ChangeLanguagePopup);
}

// Once the popup is closing, further taps are dropped, so a quick second tap on another button
// cannot change the language again.
void ChangeLanguagePopup::Choose(framework::SupportedLanguages language) {
    if (IsClosing()) {
        return;
    }
    framework::LocaleManager::ChangeLanguage(language);
    ClosePopup();
}

void ChangeLanguagePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ChangeLanguagePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, 262, 400, 50, 30, "LanguageTitle");
    // A row holds the button's object name, the text key of its caption and the method to run. The
    // name is also passed as the button's action name, so a new language needs a row here and a
    // method of the same kind in the class.
    struct Choice {
        const char* name;
        const char* captionKey;
        void (ChangeLanguagePopup::*choose)();
    };
    static constexpr Choice kChoices[] = {
        {"Korean", "LanguageKorean", &ChangeLanguagePopup::Korean},
        {"English", "LanguageEnglish", &ChangeLanguagePopup::English},
        {"Japanese", "LanguageJapanese", &ChangeLanguagePopup::Japanese},
        {"Taiwan", "LanguageTaiwan", &ChangeLanguagePopup::Taiwan},
        {"Chinese", "LanguageChinese", &ChangeLanguagePopup::Chinese},
    };
    float y = kFirstButtonY;
    for (const Choice& choice : kChoices) {
        // The method pointer is copied into the lambda, so each button keeps its own choice after
        // the loop has moved on.
        dialog::Button(
            window, choice.name, "button_blue", choice.captionKey, 0, y,
            [popup, choose = choice.choose] { (popup->*choose)(); }, choice.name, kLanguageLook);
        y -= kButtonGap;
    }
    // After the loop y is one gap below the last language, 170 - 5 * 86 = -260, and the close
    // button goes 10 lower, at -270. A sixth row would push it down by another 86, to -356, past
    // the lower edge of a 640 high window centred on 0.
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 0, y - 10, [popup] { popup->ClosePopup(); },
        "ClosePopup");
}

namespace {

void ShowLanguageSample() {
    ChangeLanguagePopup::Show();
}

const PopupRegistration kRegistration{{.kind = ZrPopupType::ChangeLanguagePopup,
                                       .samples = {{"language", &ShowLanguageSample}},
                                       .build = &ChangeLanguagePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
