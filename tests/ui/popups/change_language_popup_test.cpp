// The language choice: the language in use is stored again and re-translates nothing; another
// switches every translated label; either closes the popup.
#include "ui/popups/change_language_popup.h"

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "framework/text/locale_manager.h"
#include "tests/ui/popup_fixture.h"
#include "ui/text/label_text.h"

namespace {

using framework::LocaleManager;
using framework::SupportedLanguages;

class ChangeLanguage : public uitest::PopupFixture {
protected:
    ChangeLanguage() {
        // A label of the screens below, translated from its key.
        label = ui::MakeLabel(root, {.name = "Probe", .textKey = "Close"});
        Frame();
    }

    // Opens the popup and taps the named language's button; true once the popup is closing.
    bool Choose(const char* button) {
        ui::ChangeLanguagePopup* popup = ui::ChangeLanguagePopup::Show();
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) {
            return false;
        }
        engine::Ref<ui::ChangeLanguagePopup> open = popup;
        Seconds(0.5f);
        Tap(Child(popup->gameObject(), std::string("Window/") + button));
        const bool closing = !open || open->IsClosing();
        Seconds(0.5f);
        return closing;
    }

    engine::Ref<engine::Label> label;
};

TEST_F(ChangeLanguage, TheLanguageInUseStoresItAgainAndRetranslatesNothing) {
    engine::Preferences::DeleteKey(LocaleManager::PreferenceKey);
    label->SetText("set by hand");
    EXPECT_TRUE(Choose("English"));
    EXPECT_EQ(label->Text(), "set by hand");
    EXPECT_EQ(engine::Preferences::GetInt(LocaleManager::PreferenceKey, -1),
              static_cast<int32_t>(SupportedLanguages::English));
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

TEST_F(ChangeLanguage, EachButtonSwitchesTheTextsToItsLanguage) {
    struct Case {
        const char* button;
        SupportedLanguages language;
        const char* close;
    };
    const Case cases[] = {
        {"Korean", SupportedLanguages::Korean, "닫기"},
        {"Japanese", SupportedLanguages::Japanese, "閉じる"},
        {"Taiwan", SupportedLanguages::CN_Traditional, "關閉"},
        {"Chinese", SupportedLanguages::CN_Simplified, "关闭"},
        {"English", SupportedLanguages::English, "Close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_TRUE(Choose(c.button));
        EXPECT_EQ(LocaleManager::CurrentLanguage(), c.language);
        EXPECT_EQ(engine::Preferences::GetInt(LocaleManager::PreferenceKey, -1),
                  static_cast<int32_t>(c.language));
        EXPECT_EQ(label->Text(), c.close);
        EXPECT_EQ(Manager().PopupOpenCount(), 0);
    }
}

}  // namespace
