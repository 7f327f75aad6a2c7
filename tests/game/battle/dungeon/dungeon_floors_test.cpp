/*
 * Checks the dungeon's floors without running a battle: how a floor's factors change a monster,
 * what clearing a floor does, and whether the packaged floor table holds together. The clearing
 * tests share the floor kept in the CommonStatus singleton: each sets it, calls DungeonCleared and
 * looks at the new floor, the report or the toast that follows. The table test only reads rows and
 * builds stats from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/text/text_manager.h"
#include "game/battle/dungeon/dungeon_data_row.h"
#include "game/battle/dungeon/dungeon_model.h"
#include "game/battle/dungeon/dungeon_monster_stat.h"
#include "game/core/common_status.h"
#include "game/units/monster_data_row.h"
#include "game/units/unit_model.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/game/ports/recording_views.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

TEST(DungeonMonsterStatTest, TheBossFactorsWinOverTheRepeatFactors) {
    const DungeonDataRow row(150, 200, 0);
    const MonsterDataRow monster(0, 1000, 5000, 100, 1000, MonsterSkin("m", "s"), 1, 1);
    struct Case {
        bool repeat;
        bool boss;
        int64_t damage;
        int64_t hp;
    };
    // The floor's 150 and 200 percent turn 1000 damage and 5000 HP into 1500 and 10000. A boss has
    // half again the HP, 15000, at the same damage; repeat mode lowers the pair to 1200 and 3000.
    // With both flags set the result is the plain boss's.
    for (const Case& c : {Case{false, false, 1500, 10000}, Case{false, true, 1500, 15000},
                          Case{true, false, 1200, 3000}, Case{true, true, 1500, 15000}}) {
        DungeonMonsterStat stat(row, monster, c.repeat, c.boss);
        EXPECT_EQ(stat.Damage(), c.damage) << c.repeat << c.boss;
        EXPECT_EQ(stat.HP(), c.hp) << c.repeat << c.boss;
    }
}

class DungeonModelTest : public ::testing::Test {
protected:
    // The singleton outlives each test's fixture, so it is initialized again before every test.
    void SetUp() override { CommonStatus::Instance().Initialize(); }
    static int32_t Floor() { return CommonStatus::Instance().DungeonFloor.Value(); }
    static void SetFloor(int32_t floor) { CommonStatus::Instance().DungeonFloor.SetValue(floor); }

    testing::RecordingReporter reporter;
};

TEST_F(DungeonModelTest, ClearingAdvancesAFloorButTheLastFloorStays) {
    const int32_t last = DungeonModel::MaxFloor() - 1;
    ASSERT_GT(last, 0);
    // Floors count from 0 and MaxFloor is their number, so the last valid floor is MaxFloor() - 1.
    // Starting one below it, the first clear moves up and the second has nowhere to go.
    SetFloor(last - 1);
    EXPECT_FALSE(DungeonModel::MaxFloorArrived());
    DungeonModel::DungeonCleared();
    EXPECT_EQ(Floor(), last);
    EXPECT_TRUE(DungeonModel::MaxFloorArrived());
    DungeonModel::DungeonCleared();
    EXPECT_EQ(Floor(), last);
    EXPECT_NE(DungeonModel::GetCurrentFloorData(), nullptr);
    EXPECT_EQ(DungeonModel::GetDungeonData(last + 1), nullptr);
    EXPECT_EQ(DungeonModel::GetDungeonData(-1), nullptr);
}

TEST_F(DungeonModelTest, EveryTwoHundredthFloorReachedIsReported) {
    // Clearing from 198 gives 199 and no report; from 199 and 399 the floor becomes 200 and 400,
    // the numbers in the messages.
    for (const int32_t from : {198, 199, 399}) {
        SetFloor(from);
        DungeonModel::DungeonCleared();
    }
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Dungeon 200F Clear", "Dungeon 400F Clear"}));
}

// Views that keep what waits for the return to the main screen.
struct ReservingViews : testing_views::RecordingViews {
    void AddDungeonReservation(std::function<void()> action) override {
        reserved.push_back(std::move(action));
    }
    std::vector<std::function<void()>> reserved;
};

TEST_F(DungeonModelTest, TheBossOpensOnceWithAToastNowOrOnTheReturnToTheMainScreen) {
    // Looking up the toast's text may log an unknown key here; MayCome allows that error without
    // requiring it.
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : BossOpened"}};
    ReservingViews views;
    const std::string toast = "toast " + framework::TextManager::Get("BossOpened");
    // Of these three clears only the one from 98 to 99 opens the boss; its neighbours on either
    // side add no toast.
    for (const int32_t from : {97, 98, 99}) {
        SetFloor(from);
        DungeonModel::DungeonCleared();
    }
    EXPECT_EQ(views.Count(toast), 1);

    // Away from the main screen the toast is handed over as an action, so the count stays at 1
    // until that action is run.
    views.screen = ScreenStage::WorldBattle;
    SetFloor(98);
    DungeonModel::DungeonCleared();
    EXPECT_EQ(views.Count(toast), 1);
    ASSERT_EQ(views.reserved.size(), 1u);
    views.reserved.front()();
    EXPECT_EQ(views.Count(toast), 2);
}

// The packaged floors, read through the game's own reader: every floor has a monster of the
// monster table, fights within 64-bit values, and grows stronger over each ten floors.
TEST(DungeonTableTest, ThePackagedFloorsAreReadWholeAndStayWithinTheirRanges) {
    const int32_t floors = DungeonModel::MaxFloor();
    ASSERT_GE(floors, 2500);
    int64_t hpTenBefore = 0;
    for (int32_t floor = 0; floor < floors; ++floor) {
        const std::shared_ptr<const DungeonDataRow> row = DungeonModel::GetDungeonData(floor);
        ASSERT_NE(row, nullptr) << floor;
        const MonsterDataRow* monster = row->GetMonster();
        ASSERT_NE(monster, nullptr) << floor;
        ASSERT_GT(row->ATTManip.Numerator(), 0) << floor;
        ASSERT_GT(row->HPManip.Numerator(), 0) << floor;
        // The boss's half again on top of the floor still fits.
        DungeonMonsterStat boss(*row, *monster, false, true);
        ASSERT_GT(boss.HP(), 0) << floor;
        ASSERT_GT(boss.Damage(), 0) << floor;
        DungeonMonsterStat normal(*row, *monster, false, false);
        // Only every tenth floor is compared, with the one ten before it, so a dip in between goes
        // unchecked. Starting from 0 lets floor 0 pass with any positive HP.
        if (floor % 10 == 0) {
            EXPECT_GT(normal.HP(), hpTenBefore) << floor;
            hpTenBefore = normal.HP();
        }
    }
}

}  // namespace
}  // namespace game
