// The main screen's side of decoration editing and the tutorial: a decoration picked in the shop
// puts the village into its placing state (time stands still, the menu shows its editing look),
// completing shows the shop again; the tutorial finds the village's and the menu's widgets.
#include "screens/tutorial/main_screen_links.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/core/common_status.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "screens/decoration/decoration_view_controller.h"
#include "screens/decoration/village_decoration_cell.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "screens/village/hero_store_list.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/decoration_purchase_popup.h"

namespace {

using screens::VillageStates;

// Takes the main screen through a decoration edit and checks what changes around it. Placing
// starts through DecorationEditPort instead of a tap in the shop, which moves both the village and
// the decoration controller into a placing state and sets the time scale to 0. It ends by the
// menu's OnEditingComplete or by a tap on a slot, and either way the controller returns to Play
// and time to 1. Controller state and shop scroll positions are static, so the destructor clears
// them before the base fixture goes. The last test only asks the tutorial to resolve its targets.
class MainScreenLinksTest : public screenstest::MainScreenFixture {
protected:
    ~MainScreenLinksTest() override {
        screens::DecorationViewController::Reset();
        ui::DecorationPurchasePopup::LastScrollPositions = {0, 0, 0};
    }
};

TEST_F(MainScreenLinksTest, APickedDecorationStopsTimeInThePlacingStateAndCompletingShowsTheShop) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    auto* shop =
        ui::PopupManager::Create<ui::DecorationPurchasePopup>(ui::ZrPopupType::PurchaseDecorationPopup);
    ASSERT_NE(shop, nullptr);
    Frames(30);
    const game::DecorationDataRow& row = *game::DecorationModel::Instance().FrontData().Get(0);
    // Hidden by hand because StartPlace is called directly. The popup is not closed, so the
    // pointer stays usable for the checks below.
    ui::DecorationPurchasePopup::SetVisible(false);
    game::DecorationEditPort::Current().StartPlace(game::DecorationLayer::Front, row);
    // The village keeps its own state enum beside the decoration controller's, and both have to
    // agree while placing.
    EXPECT_EQ(Village()->State(), screens::VillageViewController::States::PlaceFrontDecoration);
    EXPECT_EQ(screens::DecorationViewController::State(), VillageStates::PlaceFrontDecoration);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(shop->gameObject()->ActiveSelf());

    Menu()->OnEditingComplete();
    EXPECT_EQ(screens::DecorationViewController::State(), VillageStates::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());
}

TEST_F(MainScreenLinksTest, ADecorationIsSetDownByATapOnAFreeSlotOfAStoreCell) {
    ASSERT_NO_FATAL_FAILURE(Start());
    game::CommonStatus::Instance().Gold.Earn(1'000'000'000);
    const game::DecorationDataRow& row = *game::DecorationModel::Instance().FrontData().Get(0);
    game::DecorationEditPort::Current().StartPlace(game::DecorationLayer::Front, row);
    screens::HeroStoreViewController* stores = screens::HeroStoreViewController::Instance();
    ASSERT_NE(stores, nullptr);
    screens::VillageDecorationCell* free = nullptr;
    // Pooled cells may be inactive or bound to no store, so those are passed over. The inner break
    // leaves only the slot loop; the free == nullptr condition ends this one.
    for (int i = 0; i < stores->Grid->PoolSize() && free == nullptr; ++i) {
        auto* cell = dynamic_cast<screens::HeroStoreCell*>(stores->Grid->GetCell(i));
        if (cell == nullptr || !cell->gameObject()->ActiveSelf() || cell->Bound() == nullptr) {
            continue;
        }
        for (const auto& edit : cell->FrontEdit) {
            if (edit && edit->gameObject()->ActiveInHierarchy() && edit->Arrow->ActiveSelf()) {
                free = edit.Get();
                break;
            }
        }
    }
    ASSERT_NE(free, nullptr);
    // Read before the tap, so the check does not depend on what the cell shows afterwards.
    const int32_t slot = free->SlotIndex();
    Tap(free->BoxGuide->gameObject());
    // Compares addresses: the status must hold the model's own row, which is why row is a
    // reference and not a copy.
    EXPECT_EQ(game::DecorationStatus::Front().Get(slot), &row);
    EXPECT_EQ(screens::DecorationViewController::State(), VillageStates::Play);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(MainScreenLinksTest, TheTutorialFindsTheStoreButtonTheDecorationButtonAndThePanelsGuide) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (game::TutorialTarget target :
         {game::TutorialTarget::PurchaseStoreButton, game::TutorialTarget::DecoButton,
          game::TutorialTarget::ResourcePanelGuide}) {
        EXPECT_NE(screens::TutorialViewController::Resolve(target), nullptr) << static_cast<int>(target);
    }
}

}  // namespace
