// The guide missions: typed counting, running totals, completion and its rewards, the modes the
// twelfth and twenty-third missions open, and the finished guide.
#include "game/progression/guide_mission_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/buff_status.h"
#include "game/progression/guide_mission_status.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

using testsupport::TableBytes;
using T = GuideMissionType;

struct Mission {
    GuideMissionType type;
    int32_t condition;
    int32_t rewardType;
    int32_t amount;
};

class GuideMissionModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
    }
    void TearDown() override { known_save_state::ResetAll(); }

    static void Load(const std::vector<Mission>& missions) {
        TableBytes bytes(static_cast<int32_t>(missions.size()));
        int32_t index = 0;
        for (const Mission& m : missions) {
            bytes.Int(index++).Byte(static_cast<uint8_t>(m.type)).Int(m.condition);
            bytes.Byte(static_cast<uint8_t>(m.rewardType)).Int(m.amount);
        }
        std::vector<uint8_t> table = bytes.Bytes();
        GuideMissionModel::Instance().LoadTables(
            [table](const std::string&) -> std::optional<std::vector<uint8_t>> { return table; });
    }
    static int32_t Current() { return GuideMissionModel::CurrentMission(); }
    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }

    testing_views::RecordingViews views;
};

TEST_F(GuideMissionModelTest, OnlyTheCurrentMissionsTypeCountsWhileRunningTotalsAlwaysCount) {
    Load({{T::GoldUpgrade, 3, 0, 10},
          {T::DungeonTouch, 2, 0, 10},
          {T::DungeonTouch, 2, 0, 10},
          {T::PieceGotcha, 2, 0, 10}});
    GuideMissionModel::IncreaseProgress(T::DungeonTouch, 5);  // not the current type
    GuideMissionModel::IncreaseProgress(T::PieceGotcha, 1);
    GuideMissionModel::IncreaseProgress(T::PieceUpgrade, 4);
    GuideMissionModel::IncreaseProgress(T::GoldUpgrade, 2);
    EXPECT_EQ(GuideMissionModel::Progress(), 2);
    EXPECT_FALSE(GuideMissionModel::CompleteCurrentMission());
    GuideMissionModel::IncreaseProgress(T::GoldUpgrade, 2);  // past the target
    const int64_t gems = Gems();
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_EQ(Gems() - gems, 10);

    EXPECT_EQ(GuideMissionModel::Progress(), 0) << "the earlier taps were not counted";
    GuideMissionModel::IncreaseProgress(T::DungeonTouch, 2);
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_EQ(GuideMissionModel::Progress(), 0) << "the same type starts again at 0";
    GuideMissionModel::IncreaseProgress(T::DungeonTouch, 2);
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());

    GuideMissionModel::IncreaseProgress(T::PieceGotcha, 1);
    EXPECT_EQ(GuideMissionModel::Progress(), 2) << "draws counted from the first mission on";
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_TRUE(GuideMissionModel::IsFinished());
    EXPECT_EQ(GuideMissionModel::CurrentData(), nullptr);

    GuideMissionModel::IncreaseProgress(T::PieceUpgrade, 3);
    EXPECT_EQ(GuideMissionStatus::Instance().PieceUpgrade.Value(), 4) << "a finished guide counts nothing";
    EXPECT_FALSE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_EQ(Current(), 4);
}

TEST_F(GuideMissionModelTest, MissionsOnValuesKeptElsewhereCompleteAtOnceWhenAlreadyMet) {
    Load({{T::TowerFloor, 3, 1, 5}, {T::RaidTry, 2, 5, 7}, {T::HeroStoreBuild, 1, 0, 1}});
    CommonStatus::Instance().TowerFloor.SetValue(3);
    AchievementStatus::Instance().RaidCount.SetValue(2);
    const int64_t souls = ZrResource::Value(ZrResourceTypes::SoulStone);
    const int64_t keys = ZrResource::Value(ZrResourceTypes::TowerKey);
    EXPECT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::SoulStone) - souls, 5);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::TowerKey) - keys, 7);
    EXPECT_FALSE(GuideMissionModel::CompleteCurrentMission()) << "no hero store is built";
}

TEST_F(GuideMissionModelTest, TheTwelfthAndTwentyThirdMissionsOpenTheTowerAndTheRaidOnce) {
    // Rewards of auto touch (type 3 and beyond 10) go straight into the buff, past its limit.
    framework::TextManager::Instance().Reset();  // the packaged "Data/Scripts"
    framework::TextManager::LoadScript(1.0f);
    std::vector<Mission> missions(25, Mission{T::DungeonTouch, 1, 3, 60000});
    missions[24].rewardType = 12;
    Load(missions);
    const int64_t keys = ZrResource::Value(ZrResourceTypes::TowerKey);
    const int64_t tickets = ZrResource::Value(ZrResourceTypes::RaidTicket);
    for (int32_t i = 0; i < 25; ++i) {
        GuideMissionModel::IncreaseProgress(T::DungeonTouch, 1);
        ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission()) << i;
        if (i == 11) {
            EXPECT_EQ(ZrResource::Value(ZrResourceTypes::TowerKey) - keys, 50);
        }
    }
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::TowerKey) - keys, 50);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::RaidTicket) - tickets, 50);
    EXPECT_EQ(views.Count("toast " + framework::TextManager::Get("TowerOpened")), 1);
    EXPECT_EQ(views.Count("toast " + framework::TextManager::Get("RaidOpened")), 1);
    EXPECT_DOUBLE_EQ(BuffStatus::Instance().RemainTime(BuffTypes::AutoTouch).Value(), 25 * 60000.0);
}

TEST(GuideMissionTables, ThePackagedListOpensBothModesAndPaysKnownRewards) {
    GuideMissionModel::Instance().LoadTables();
    ASSERT_GT(GuideMissionModel::NumberOfMissions(), 23);
    GuideMissionData data([](const std::string& path) { return engine::Resources::Load(path); });
    for (int32_t i = 0; i < GuideMissionModel::NumberOfMissions(); ++i) {
        const GuideMissionDataRow* row = data.Get(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_LT(static_cast<int32_t>(row->Type()), static_cast<int32_t>(T::NumberOfTypes)) << i;
        EXPECT_LE(row->RewardType(), 10) << i;
    }
}

}  // namespace
}  // namespace game
