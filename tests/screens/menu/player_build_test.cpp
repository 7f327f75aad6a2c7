// The player's game holds no developer tools: the screens link no cheat popup, so its kind has no
// template and opening it is refused and logged; only a developer build's menu has the cheat
// control.
#include <gtest/gtest.h>

#include "screens/menu/main_menu_layout.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/expected_errors.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"

namespace {

class PlayerBuildTest : public screenstest::MainScreenFixture {};

TEST_F(PlayerBuildTest, TheCheatPopupIsRefusedAndOnlyADeveloperMenuHasItsControl) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Menu()->transform()->Find("Cheat") != nullptr, screens::IsDeveloperBuild());
    EXPECT_FALSE(ui::PopupRegistry::Has(ui::ZrPopupType::CheatPopup));
    {
        testing_support::ExpectedErrors refused{"popup CheatPopup: no template"};
        EXPECT_EQ(ui::PopupManager::CreatePopup(ui::ZrPopupType::CheatPopup), nullptr);
    }
    Frames(2);
    EXPECT_EQ(ui::PopupManager::Instance()->PopupOpenCount(), 0);
}

}  // namespace
