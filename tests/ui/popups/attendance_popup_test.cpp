// The attendance popup over a fresh game with a server clock: twelve days taken and a new day
// scroll the normal row ten days in and, with the premium bought, the premium row back to the
// earliest untaken day of the run; before the premium is bought its open days look takeable, a
// tap on one buys it through the store and the rows update in place; a cancelled purchase
// changes nothing. The automatic-reward result opens only with a message.
#include "ui/popups/attendance_popup.h"

#include <gtest/gtest.h>

#include "game/progression/attendance_model.h"
#include "game/progression/attendance_status.h"
#include "tests/ui/popups/live_ops_fixture.h"
#include "ui/popup/toast_popup.h"

namespace {

using framework::DesktopStandInStore;
using game::AttendanceModel;

constexpr int64_t kDay = 24 * 60 * 60;

class AttendancePopupTest : public uitest::LiveOpsFixture {
protected:
    // The normal days before `days` taken yesterday (a new day opens the next), the premium
    // days in `premiumTaken` taken.
    void TakenYesterday(int32_t days, std::initializer_list<int32_t> premiumTaken = {}) {
        for (int32_t day = 0; day < days; ++day) {
            AttendanceModel::SetRewardStatus(true, day, true);
        }
        for (int32_t day : premiumTaken) {
            AttendanceModel::SetRewardStatus(false, day, true);
        }
        game::AttendanceStatus::Instance().LastTakenTime.SetValue(*clock.second - kDay);
    }
    ui::AttendancePopup* Open() {
        ui::AttendancePopup* popup = ui::AttendancePopup::Show();
        Settle();
        return popup;
    }
    // How far the row is scrolled.
    static float ScrollX(const engine::Ref<ui::UIReuseGrid>& grid) {
        return grid->m_ReuseScrollView->transform()->LocalPosition().x - ui::AttendancePopup::kRowX;
    }

    uitest::ScopedServerClock clock;
};

TEST_F(AttendancePopupTest, TwelveDaysTakenAndANewDayScrollTenDaysInAndThePremiumBackToItsUntakenRun) {
    ASSERT_TRUE(started);
    TakenYesterday(12, {0, 1, 2, 3, 4, 5, 6});
    AttendanceModel::SetPremiumPurchased(1);
    ASSERT_EQ(AttendanceModel::LastOpenedRewards(), 12);
    ui::AttendancePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    constexpr float kCell = ui::AttendancePopupCell::kWidth;
    EXPECT_FLOAT_EQ(ScrollX(popup->FreeRewards), -10 * kCell) << "at most ten days in: day 11 first";
    // Going back from day 10: days 9, 8 and 7 untaken, day 7 first.
    EXPECT_FLOAT_EQ(ScrollX(popup->PremiumRewards), (3 - 10) * kCell);
    EXPECT_NE(CellOf<ui::AttendancePopupCell>(popup->FreeRewards.Get(), 10), nullptr);
    EXPECT_NE(CellOf<ui::AttendancePopupCell>(popup->PremiumRewards.Get(), 7), nullptr);
}

TEST_F(AttendancePopupTest, AFreshPlayerSeesBothRowsUnscrolled) {
    ASSERT_TRUE(started);
    ui::AttendancePopup* popup = Open();
    EXPECT_FLOAT_EQ(ScrollX(popup->FreeRewards), 0);
    EXPECT_FLOAT_EQ(ScrollX(popup->PremiumRewards), 0);
}

TEST_F(AttendancePopupTest, APremiumDayTappedBeforeThePurchaseBuysItAndTheRowsUpdateInPlace) {
    ASSERT_TRUE(started);
    TakenYesterday(2);
    ui::AttendancePopup* popup = Open();
    ui::AttendancePopupCell* open = CellOf<ui::AttendancePopupCell>(popup->PremiumRewards.Get(), 2);
    ui::AttendancePopupCell* closed = CellOf<ui::AttendancePopupCell>(popup->PremiumRewards.Get(), 3);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(Shown(open->CanTake)) << "an open premium day looks takeable before the purchase";
    EXPECT_FALSE(Shown(open->CanNotTake));
    EXPECT_TRUE(Shown(closed->CanNotTake));
    EXPECT_TRUE(open->Button->Enabled());

    ScriptStore({DesktopStandInStore::Outcome::Cancel});
    Tap(open->gameObject());
    Frames(3);
    EXPECT_FALSE(AttendanceModel::PremiumPurchased()) << "a cancelled purchase changes nothing";
    EXPECT_TRUE(Shown(open->CanTake));

    Tap(open->gameObject());
    Frames(3);
    ASSERT_TRUE(AttendanceModel::PremiumPurchased());
    EXPECT_EQ(CellOf<ui::AttendancePopupCell>(popup->PremiumRewards.Get(), 2), open) << "in place";
    EXPECT_FALSE(Shown(open->CanTake)) << "bought: its real state";
    EXPECT_FALSE(open->Button->Enabled());
    EXPECT_FALSE(Shown(open->Completed));

    CloseAbove(popup);
    const int64_t gems = game::ZrResource::Value(game::ZrResourceTypes::Gem);
    Tap(Child(popup->gameObject(), "Window/PremiumButton"));
    for (int32_t day = 0; day <= 2; ++day) {
        EXPECT_TRUE(AttendanceModel::GetRewardStatus(false, day)) << day;
    }
    EXPECT_FALSE(AttendanceModel::GetRewardStatus(false, 3));
    EXPECT_TRUE(Shown(open->Completed));
    EXPECT_GE(game::ZrResource::Value(game::ZrResourceTypes::Gem), gems);
}

TEST_F(AttendancePopupTest, TheNormalButtonTakesTheOpenDayOnceAndToasts) {
    ASSERT_TRUE(started);
    TakenYesterday(2);
    ui::AttendancePopup* popup = Open();
    Tap(Child(popup->gameObject(), "Window/FreeButton"));
    EXPECT_TRUE(AttendanceModel::GetRewardStatus(true, 2));
    EXPECT_FALSE(AttendanceModel::CanTakeReward(true)) << "the next day waits for tomorrow";
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("RewardTakenCompleted"));
    ui::AttendancePopupCell* taken = CellOf<ui::AttendancePopupCell>(popup->FreeRewards.Get(), 2);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(Shown(taken->Completed));
}

TEST_F(AttendancePopupTest, TheAutomaticRewardResultOpensOnlyWithAMessage) {
    ASSERT_TRUE(started);
    EXPECT_EQ(ui::AutoRewardResultPopup::Show(""), nullptr);
    ui::AutoRewardResultPopup* popup = ui::AutoRewardResultPopup::Show("100 gems");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Text(popup->Message).find("100 gems"), std::string::npos);
}

}  // namespace
