// The battle pass popups over a fresh game: re-tapping the shown tab refreshes only the tab marks;
// a take that pays nothing opens nothing; before a pass is bought its premium slots are locked
// and lead to the guide, the take pays the free rewards and shows them; the guide's buy goes
// through the store, whose grant closes the guide and unlocks the shown tab.
#include "ui/popups/battle_pass_popup.h"

#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/progression/economy/battle_pass_model.h"
#include "game/progression/package_status.h"
#include "tests/ui/popups/live_ops_fixture.h"
#include "ui/popups/battle_pass_guide_popup.h"

namespace {

using game::BattlePassModel;
using game::ProductTypes;

// Shared steps for the battle pass tests: opening the popup, moving a pass's counter and finding
// the popup on top. The counter is written directly, so a test decides which levels are reached
// without playing.
class BattlePassPopupTest : public uitest::LiveOpsFixture {
protected:
    ui::BattlePassPopup* Open() {
        ui::BattlePassPopup* popup = ui::BattlePassPopup::Show();
        Settle();
        return popup;
    }
    // The pass's counter at its level's threshold.
    static void Reach(ProductTypes pass, int32_t level) {
        // Levels count from zero, so level 0 is the first condition. The pass needs a counter and
        // the level must lie within its conditions, as neither is checked here.
        BattlePassModel::ConditionTarget(pass)->SetValue(
            (*BattlePassModel::Conditions(pass))[static_cast<size_t>(level)].Value());
    }
    // The last popup in the list is taken as the top one. The result is null when no popup is open
    // or when the top one has no such component.
    template <typename T>
    static T* Topmost() {
        const auto popups = Manager().Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<T>();
    }
};

TEST_F(BattlePassPopupTest, ReTappingTheShownTabRefreshesOnlyTheMarks) {
    ASSERT_TRUE(started);
    ui::BattlePassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui::BattlePassPopup::CurrentType(), ProductTypes::BattlePass1);
    EXPECT_FALSE(Shown(popup->TabNoti[1]));
    // The address of the first row's data serves as a marker: as long as it is the same, the list
    // still holds the same row object.
    const ui::IReuseCellData* first = popup->Grid->GetCellData(0);
    ASSERT_NE(first, nullptr);

    // The counter of a pass not on show changes while the popup is open. Tapping the tab already
    // shown must then light the other tab's mark, index 1, without touching the list.
    Reach(ProductTypes::BattlePass2, 0);
    Tap(Child(popup->gameObject(), "Window/Tab1"));
    EXPECT_TRUE(Shown(popup->TabNoti[1])) << "the marks follow";
    EXPECT_EQ(popup->Grid->GetCellData(0), first) << "the list is not rebuilt";

    Tap(Child(popup->gameObject(), "Window/Tab2"));
    EXPECT_EQ(ui::BattlePassPopup::CurrentType(), ProductTypes::BattlePass2);
    EXPECT_EQ(
        Text(popup->ConditionStatus),
        framework::TextManager::Get("BattlePassCondition2",
                                    BattlePassModel::ConditionTarget(ProductTypes::BattlePass2)->Value()));
}

TEST_F(BattlePassPopupTest, ATakeThatPaysNothingOpensNothing) {
    ASSERT_TRUE(started);
    BattlePassModel::ConditionTarget(ProductTypes::BattlePass1)->SetValue(0);
    // A precondition: with a reward waiting, the tap would rightly pay and the rest of the test
    // would mean nothing.
    ASSERT_FALSE(BattlePassModel::HasReward(ProductTypes::BattlePass1));
    ui::BattlePassPopup* popup = Open();
    // Counted with the battle pass popup already open, so an equal count afterwards means no
    // result popup was added.
    const size_t open = Manager().Popups().size();
    const int32_t taken = BattlePassModel::FreeRewardTakenIndex(ProductTypes::BattlePass1)->Value();
    Tap(Child(popup->gameObject(), "Window/TakeButton"));
    Settle();
    EXPECT_EQ(Manager().Popups().size(), open);
    EXPECT_EQ(BattlePassModel::FreeRewardTakenIndex(ProductTypes::BattlePass1)->Value(), taken);
}

TEST_F(BattlePassPopupTest, BeforeThePurchaseTheTakePaysTheFreeRewardsAndTheGuideBuysThePass) {
    ASSERT_TRUE(started);
    constexpr ProductTypes kPass = ProductTypes::BattlePass1;
    // Set before opening, so the rows are first drawn with level 1 reached.
    Reach(kPass, 1);
    ui::BattlePassPopup* popup = Open();
    auto* row = CellOf<ui::BattlePassPopupRewardCell>(popup->Grid.Get(), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->BoxOn));
    EXPECT_TRUE(Shown(row->ProgressLine)) << "a counter at the threshold counts as reached";
    EXPECT_TRUE(Shown(row->PremiumCell1->Locked));
    EXPECT_FALSE(Shown(row->FreeCell->Locked));
    EXPECT_TRUE(row->PremiumCell1->Collider->Enabled()) << "only locked slots take taps";
    // The free slot has no collider at all, so the reference itself is tested rather than its
    // enabled state.
    EXPECT_FALSE(row->FreeCell->Collider);

    Tap(Child(popup->gameObject(), "Window/TakeButton"));
    Settle();
    // One tap takes the free rewards up to the highest reached level, so the index ends at 1, the
    // level set above.
    EXPECT_EQ(BattlePassModel::FreeRewardTakenIndex(kPass)->Value(), 1);
    EXPECT_NE(Topmost<ui::BattlePassRewardTakenPopup>(), nullptr) << "what the take paid";
    // The result popup lies on top and is closed first, so that the next tap is meant for the row
    // below it.
    Topmost<ui::BattlePassRewardTakenPopup>()->ClosePopup();
    Settle();
    // The row is looked up again after the take instead of trusting the earlier pointer, since the
    // grid may have changed its cells.
    row = CellOf<ui::BattlePassPopupRewardCell>(popup->Grid.Get(), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->FreeCell->Taken));
    EXPECT_FALSE(Shown(row->PremiumCell1->Taken));

    Tap(row->PremiumCell1->gameObject());
    Settle();
    ui::BattlePassGuidePopup* guide = ui::BattlePassGuidePopup::Instance();
    ASSERT_NE(guide, nullptr) << "a locked premium slot leads to the guide";
    EXPECT_EQ(guide->Pass(), kPass);
    Tap(Child(guide->gameObject(), "Window/BuyButton"));
    Frames(3);
    Settle();
    EXPECT_EQ(ui::BattlePassGuidePopup::Instance(), nullptr) << "the grant closes the guide";
    row = CellOf<ui::BattlePassPopupRewardCell>(popup->Grid.Get(), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(Shown(row->PremiumCell1->Locked)) << "the tab was rebuilt";
    // The free rewards up to level 1 are already taken, so a waiting reward here can only come
    // from the premium side.
    EXPECT_TRUE(BattlePassModel::HasReward(kPass)) << "the premium rewards of reached levels wait";
}

TEST_F(BattlePassPopupTest, TheGuideAndTakenPopupsMadeBareShowNothing) {
    ASSERT_TRUE(started);
    // Created directly instead of from a locked slot, so the guide has been given no pass to show
    // or sell.
    auto* guide = ui::PopupManager::Create<ui::BattlePassGuidePopup>(ui::ZrPopupType::BattlePassGuidePopup);
    ASSERT_NE(guide, nullptr);
    Settle();
    for (const auto& slot : guide->Immediately) {
        EXPECT_FALSE(Shown(slot->gameObject()));
    }
    Tap(Child(guide->gameObject(), "Window/BuyButton"));
    Frames(3);
    // Each of the three passes is checked, so a purchase falling back to some default pass would
    // be noticed too.
    for (ProductTypes pass :
         {ProductTypes::BattlePass1, ProductTypes::BattlePass2, ProductTypes::BattlePass3}) {
        EXPECT_FALSE(game::PackageStatus::Instance().ConsumeMarker(pass)->IsSet()) << "buys nothing";
    }
    guide->ClosePopup();
    EXPECT_TRUE(guide->IsClosing());
}

}  // namespace
