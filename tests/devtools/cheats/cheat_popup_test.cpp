// The cheat popup over the main screen: each of its five buttons, tapped, grants its amount at
// once and again on the next tap (runes and equipment one item at a time, past a full
// inventory); a developer build's menu opens it from its cheat control once the tutorial has
// finished.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "devtools/cheats/cheat_popup.h"
#include "engine/scene/find.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/items/rune_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "screens/menu/main_menu_layout.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

using devtools::CheatPopup;
using game::ZrResourceTypes;

class CheatPopupTest : public screenstest::MainScreenFixture {
protected:
    // Half a second passes before the popup is handed back, so a test taps it after its opening
    // frames and not in the frame that made it.
    CheatPopup* Open() {
        auto* popup = ui::PopupManager::Create<CheatPopup>(ui::ZrPopupType::CheatPopup);
        Seconds(0.5f);
        return popup;
    }
    // Buttons are found by path under the popup's window, as in "Window/OnTouchGold". The
    // assertion leaves only this helper when the button is missing; the test then goes on to its
    // own count, which has not grown.
    void TapButton(CheatPopup& popup, const std::string& name) {
        engine::Transform* button = popup.transform()->Find("Window/" + name);
        ASSERT_NE(button, nullptr) << name;
        Tap(button->gameObject());
    }
    // Both item counts are cast to a signed 64-bit number so they fit the same function type as
    // the resource amounts in the case table.
    static int64_t Runes() { return static_cast<int64_t>(game::RuneStatus::Instance().GetRunes().size()); }
    static int64_t Equipment() {
        return static_cast<int64_t>(game::EquipmentStatus::Instance().GetEquipments().size());
    }
};

TEST_F(CheatPopupTest, EachButtonGrantsItsAmountOnEveryTap) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // It returns a function and not an amount, so each call reads what is held at that moment. The
    // type is captured by value because the outer call has ended by the time the inner function
    // runs.
    auto held = [](ZrResourceTypes type) { return [type] { return game::ZrResource::Value(type); }; };
    struct Case {
        const char* button;
        std::function<int64_t()> count;
        int64_t grant;
    };
    const Case cases[] = {
        {"OnTouchGold", held(ZrResourceTypes::Gold), 1'000'000},
        {"OnTouchGem", held(ZrResourceTypes::Gem), 10'000},
        {"OnTouchSoul", held(ZrResourceTypes::SoulStone), 10'000},
        {"OnTouchRune", &CheatPopupTest::Runes, 100},
        {"OnTouchEquip", &CheatPopupTest::Equipment, 100},
    };
    CheatPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // Read once for each button, after the earlier cases have granted theirs. Both checks
        // measure from it, so what a new game starts with does not matter: gold must stand
        // 1,000,000 above it after one tap and 2,000,000 after two.
        const int64_t before = c.count();
        TapButton(*popup, c.button);
        EXPECT_EQ(c.count(), before + c.grant) << c.button;
        TapButton(*popup, c.button);
        EXPECT_EQ(c.count(), before + 2 * c.grant) << c.button << ", tapped again";
    }
    // Two taps each made 200 items: more than a new game's inventories hold.
    EXPECT_TRUE(game::RuneStatus::InventoryIsFull());
    // This rests on the loop above having run: the taps on the rune and equipment buttons are what
    // fill both inventories.
    EXPECT_TRUE(game::EquipmentStatus::InventoryIsFull());
    TapButton(*popup, "CloseButton");
    // The count of open popups is read a second after the tap, once closing has had time to end.
    Seconds(1.0f);
    EXPECT_EQ(ui::PopupManager::Instance()->PopupOpenCount(), 0);
}

TEST_F(CheatPopupTest, TheMenuCheatControlOpensItOnceTheTutorialHasFinished) {
    if (!screens::IsDeveloperBuild()) {
        GTEST_SKIP() << "only a developer build's menu has the cheat control";
    }
    ASSERT_NO_FATAL_FAILURE(Start(false));
    engine::Transform* cheat = Menu()->transform()->Find("Cheat");
    ASSERT_NE(cheat, nullptr);
    game::TutorialModel::SetState(game::TutorialState::Start);
    Tap(cheat->gameObject());
    // The wait gives a popup time to appear, so the zero below means the tap was refused and not
    // that the count was read too early.
    Seconds(0.5f);
    EXPECT_EQ(ui::PopupManager::Instance()->PopupOpenCount(), 0) << "opened during the tutorial";

    game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
    // The state is set to finished first, then the top menus are shown and two frames run, so the
    // second tap meets the menu as it stands after the tutorial.
    Menu()->SetVisibleTopMenus(true);
    Frames(2);
    Tap(cheat->gameObject());
    Seconds(0.5f);
    ASSERT_EQ(ui::PopupManager::Instance()->PopupOpenCount(), 1);
    // The count alone would accept some other popup; this lookup proves which one was opened.
    EXPECT_NE(engine::FindObjectOfType<CheatPopup>(), nullptr);
}

}  // namespace
