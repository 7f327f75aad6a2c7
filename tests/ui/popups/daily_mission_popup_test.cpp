// The daily mission popup over a fresh game with a server clock: the rows are easy 0-5 then hard
// 0-5 with the all-clear mission apart; the refresh passing while the popup is open rebuilds the
// list once; without the clock the countdown reads "--:--:--" and the clock's arrival rebuilds
// once; a taken row shows only its taken mark and moves the all-clear row.
#include "ui/popups/daily_mission_popup.h"

#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/progression/daily_mission_model.h"
#include "tests/ui/popups/live_ops_fixture.h"
#include "ui/popup/toast_popup.h"

namespace {

using game::DailyMissionType;
using ui::DailyMissionPopup;

constexpr int64_t kDay = 24 * 60 * 60;
// Seconds from the start of a day to the refresh, as RefreshTime is in hours.
constexpr int64_t kRefreshSecond = game::DailyMissionModel::RefreshTime * 60 * 60;

// Opens the popup under a server clock that the tests set, advance or clear by hand, so a refresh
// can be crossed without waiting for it.
class DailyMissionPopupTest : public uitest::LiveOpsFixture {
protected:
    DailyMissionPopup* Open() {
        DailyMissionPopup* popup = DailyMissionPopup::Show();
        Settle();
        return popup;
    }
    // Reads the grid's data rather than a cell on screen. The result is null if the row holds
    // another kind of data.
    static const ui::DailyMissionPopupCellData* Item(DailyMissionPopup* popup, int index) {
        return dynamic_cast<const ui::DailyMissionPopupCellData*>(popup->Grid->GetCellData(index));
    }

    uitest::ScopedServerClock clock;
};

TEST_F(DailyMissionPopupTest, TheRowsAreEasyThenHardWithTheAllClearMissionApart) {
    ASSERT_TRUE(started);
    DailyMissionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Grid->Count(), 12);
    for (int index = 0; index < 12; ++index) {
        const ui::DailyMissionPopupCellData* item = Item(popup, index);
        ASSERT_NE(item, nullptr);
        // The six types repeat for the hard half: index 8 is type 2 again, this time not easy.
        EXPECT_EQ(item->Type(), static_cast<DailyMissionType>(index % 6)) << index;
        EXPECT_EQ(item->IsEasy(), index < 6) << index;
    }
    auto* total = dynamic_cast<const ui::DailyMissionPopupCellData*>(popup->TotalCell->Data());
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->Type(), DailyMissionType::TotalMission);
}

TEST_F(DailyMissionPopupTest, TheRefreshPassingWhileOpenRebuildsTheListOnce) {
    ASSERT_TRUE(started);
    // Cuts the time back to the start of its day: 100000 - 100000 % 86400 = 86400.
    const int64_t today = *clock.second - *clock.second % kDay;
    clock.second = today + kRefreshSecond - 5;
    DailyMissionPopup* popup = Open();
    // Opening counts as the first build, so the refresh must bring the count to 2.
    ASSERT_EQ(popup->Builds(), 1);
    EXPECT_EQ(Text(popup->RemainTime), "00:00:05");
    const ui::IReuseCellData* before = popup->Grid->GetCellData(0);

    *clock.second += 10;
    // The clock went from 5 seconds before the refresh to 5 after it, which leaves 86400 - 5 =
    // 86395 seconds, or 23:59:55.
    Frames(5);
    EXPECT_EQ(popup->Builds(), 2);
    // The old pointer is only compared, never read, since a rebuild may have freed its row.
    EXPECT_NE(popup->Grid->GetCellData(0), before) << "fresh rows";
    EXPECT_EQ(Text(popup->RemainTime), "23:59:55") << "about a day again";
    // A further second of frames past the refresh would expose a rebuild that repeats on each
    // frame.
    Seconds(1.0f);
    EXPECT_EQ(popup->Builds(), 2) << "once";
}

TEST_F(DailyMissionPopupTest, WithoutTheClockTheCountdownReadsDashesAndTheClockArrivingRebuildsOnce) {
    ASSERT_TRUE(started);
    // Keeps the time so that the same clock can come back after the popup has opened without one.
    const std::optional<int64_t> now = clock.second;
    clock.second.reset();
    DailyMissionPopup* popup = Open();
    EXPECT_EQ(Text(popup->RemainTime), DailyMissionPopup::kNoClock);
    EXPECT_EQ(popup->Builds(), 1);
    clock.second = now;
    Frames(5);
    // No refresh time was crossed here, so the second build comes from the clock's arrival alone.
    EXPECT_EQ(popup->Builds(), 2);
    EXPECT_NE(Text(popup->RemainTime), DailyMissionPopup::kNoClock);
    Seconds(1.0f);
    EXPECT_EQ(popup->Builds(), 2);
}

TEST_F(DailyMissionPopupTest, TheCountdownShowsTheHoursWithinADay) {
    // A full day wraps to zero, so the hours never reach 24. In the last case 3661 = 3600 + 60 +
    // 1, one of each unit.
    EXPECT_EQ(DailyMissionPopup::Countdown(kDay), "00:00:00");
    EXPECT_EQ(DailyMissionPopup::Countdown(kDay - 1), "23:59:59");
    EXPECT_EQ(DailyMissionPopup::Countdown(3661), "01:01:01");
}

TEST_F(DailyMissionPopupTest, ATakenRowShowsOnlyItsMarkAndMovesTheAllClearRow) {
    ASSERT_TRUE(started);
    DailyMissionPopup* popup = Open();
    // The goal of the easy version, whose row comes first in the list.
    const int32_t goal = game::DailyMissionModel::GetCondition(DailyMissionType::MonsterTouch, true);
    game::CommonStatus::Instance()
        .DailyMissionProgress[static_cast<size_t>(DailyMissionType::MonsterTouch)]
        .SetValue(goal);
    // The progress changed behind the open popup, so the cells are told to read it again before
    // the row is checked.
    popup->Grid->UpdateAllCellData();
    // The type's value serves as the row index because the easy rows come first; the hard row of
    // the same type is six further on.
    auto* row = CellOf<ui::DailyMissionPopupCell>(popup->Grid.Get(),
                                                  static_cast<int>(DailyMissionType::MonsterTouch));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Shown(row->CanTake));
    EXPECT_FALSE(Shown(row->CanNotTake));
    const std::string before = Text(popup->TotalCell->Progress);
    Tap(row->CanTake.Get());
    EXPECT_TRUE(Shown(row->Taken));
    EXPECT_FALSE(Shown(row->CanTake));
    EXPECT_FALSE(Shown(row->CanNotTake));
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("BossClearReward"));
    EXPECT_EQ(Text(popup->TotalCell->Progress),
              framework::TextManager::Get("GuideMissionProgress", {1, game::DailyMission::TotalCondition}));
    // Makes sure the text really changed, and did not already show one mission done before the
    // tap.
    EXPECT_NE(Text(popup->TotalCell->Progress), before);
}

}  // namespace
