// The achievements: levels received one at a time against their tables, rewards, the
// game-services reports and the guide mission that counts received levels.
#include "game/progression/achievement_model.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/session/social_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

using testsupport::TableBytes;

// A second report under the same id replaces the first in the map, so the size of reported counts
// ids and not calls. Authenticate answers yes before it returns.
struct RecordingGameServices : framework::GameServicesClient {
    void Authenticate(std::function<void(bool)> callback) override { callback(true); }
    std::string LocalUserId() const override { return "player"; }
    void ReportAchievement(const std::string& id, double progress) override { reported[id] = progress; }
    std::map<std::string, double> reported;
};

// One row of a table. The condition is the value to reach, and a platform of "-" means that the
// level has no game-services id.
struct Level {
    int32_t rewardType;
    int32_t amount;
    int32_t condition;
    const char* platform;
};

// The row count goes first, then the columns of each row: index, reward type, amount, title,
// condition, platform id. The index is the position in the list, so the list has to be in level
// order.
std::vector<uint8_t> AchievementTable(const std::vector<Level>& levels) {
    TableBytes bytes(static_cast<int32_t>(levels.size()));
    int32_t index = 0;
    for (const Level& level : levels) {
        bytes.Int(index++).Int(level.rewardType).Int(level.amount).Str("AchievementTitle03");
        bytes.Int(level.condition).Str(level.platform);
    }
    return bytes.Bytes();
}

// One guide mission that counts achievement rewards.
std::vector<uint8_t> GuideTable() {
    TableBytes bytes(1);
    bytes.Int(0).Byte(5).Int(100).Byte(0).Int(1);
    return bytes.Bytes();
}

// The model and the statuses are singletons that outlive a test, so the state is reset on both
// sides of it and the tables are loaded anew each time.
class AchievementModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        framework::SocialManager::UseClient(services);
        // Piece upgrades: gems at 5, soul stones at 10, gold at 20; every other type one level.
        const auto pieceUpgrade =
            AchievementTable({{0, 30, 5, "ach.piece.1"}, {1, 40, 10, "-"}, {7, 5000, 20, "ach.piece.3"}});
        const auto single = AchievementTable({{0, 1, 1, "-"}});
        // The path picks the table: Achievement03 gets three rows, and any other path gets one row
        // with target 1. Both tables are captured by reference and last as long as SetUp, so the
        // loader is for use during this call.
        model.LoadTables([&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            if (path == "Data/Achievement03") {
                return pieceUpgrade;
            }
            return single;
        });
        const auto guide = GuideTable();
        GuideMissionModel::Instance().LoadTables(
            [guide](const std::string&) -> std::optional<std::vector<uint8_t>> { return guide; });
    }
    void TearDown() override {
        // Takes the recorder out of the SocialManager, so later tests do not report to it.
        framework::SocialManager::UseClient(nullptr);
        known_save_state::ResetAll();
    }

    AchievementModel& model = AchievementModel::Instance();
    std::shared_ptr<RecordingGameServices> services = std::make_shared<RecordingGameServices>();
};

TEST_F(AchievementModelTest, EachTapReceivesOneLevelWithItsRewardReportAndGuideStep) {
    const AchievementType type = AchievementType::PieceUpgrade;
    // One below the first target of 5, so nothing can be received yet and Receive returns false.
    AchievementStatus::Instance().PieceUpgrade.SetValue(4);
    EXPECT_FALSE(model.CanReceive(type));
    EXPECT_FALSE(model.Receive(type));

    AchievementStatus::Instance().PieceUpgrade.SetValue(25);  // past every target
    // Balances are compared as differences, so the amounts in hand at the start do not matter.
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    const int64_t souls = ZrResource::Value(ZrResourceTypes::SoulStone);
    const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
    // 25 passes the targets 5, 10 and 20 at once, yet one call moves up one level, so three calls
    // are needed to take them all.
    ASSERT_TRUE(model.Receive(type));
    EXPECT_EQ(AchievementModel::Level(type), 1);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem) - gems, 30);
    // Without a level, Get gives the row still to be received. After one level that is row 1, with
    // target 10.
    EXPECT_EQ(model.Get(type)->Condition(), 10) << "the next target is the next row's";
    EXPECT_EQ(AchievementModel::GetValue(type), 25) << "receiving does not use the value up";
    EXPECT_EQ(services->reported, (std::map<std::string, double>{{"ach.piece.1", 100.0}}));

    ASSERT_TRUE(model.Receive(type));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::SoulStone) - souls, 40);
    EXPECT_EQ(services->reported.size(), 1u) << "a row without a game-services id reports nothing";

    ASSERT_TRUE(model.Receive(type));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gold) - gold, 5000) << "any other reward type is gold";
    EXPECT_EQ(services->reported.count("ach.piece.3"), 1u);

    // Level 3 equals the number of rows, so no row is left to receive although the value is still
    // high enough.
    EXPECT_TRUE(model.IsMaxLevel(type));
    EXPECT_FALSE(model.CanReceive(type));
    EXPECT_FALSE(model.Receive(type));
    EXPECT_EQ(AchievementModel::Level(type), 3);
    // The guide mission counts the three calls that went through; the refused ones add nothing.
    EXPECT_EQ(GuideMissionStatus::Instance().AchievemntComplete.Value(), 3);
}

TEST_F(AchievementModelTest, MeasuredValuesFollowTheirSources) {
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::DungeonFloor), 1) << "floor 0 is the first floor";
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::TowerFloor), 1);
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::HeroStoreBuild), 0);
    // Floors are stored from 0 and measured from 1, so a stored 41 counts as 42. Raid tries and
    // decoration points come back as stored.
    CommonStatus::Instance().DungeonFloor.SetValue(41);
    AchievementStatus::Instance().RaidCount.SetValue(3);
    AchievementStatus::Instance().MaxDecopoint.SetValue(70);
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::DungeonFloor), 42);
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::RaidTry), 3);
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::DecoPoint), 70);
    // The one-row table asks for 1, which 42 passes. Without a type, CanReceive answers yes when
    // some achievement can be received.
    EXPECT_TRUE(model.CanReceive(AchievementType::DungeonFloor));
    EXPECT_TRUE(model.CanReceive());
    // NumberOfTypes is the count of the types and has no value to measure, so it throws where a
    // real type returns a number.
    EXPECT_THROW(AchievementModel::GetValue(AchievementType::NumberOfTypes), std::out_of_range);
}

// Runs without the fixture, so it loads the packaged tables itself; they replace any small tables
// that an earlier test left in the singleton. The texts are loaded as well, because the names of
// the levels are checked too.
TEST(AchievementTables, ThePackagedTablesHoldLevelsForEveryType) {
    framework::TextManager::Instance().Reset();  // the packaged "Data/Scripts"
    framework::TextManager::LoadScript(1.0f);
    AchievementModel& model = AchievementModel::Instance();
    model.LoadTables();
    for (int32_t type = 0; type < AchievementModel::NumberOfTypes; ++type) {
        const auto achievement = static_cast<AchievementType>(type);
        ASSERT_GT(model.NumberOfLevels(achievement), 1) << type;
        // Starting from 0 makes the first target at least 1. Equal neighbours fail as well, since
        // the comparison is strict.
        int32_t previous = 0;
        for (int32_t level = 0; level < model.NumberOfLevels(achievement); ++level) {
            const AchievementDataRow* row = model.Get(achievement, level);
            ASSERT_NE(row, nullptr) << type << " " << level;
            EXPECT_GT(row->Condition(), previous) << "targets grow: " << type << " " << level;
            // Names are asked for with the level counted from 1, while rows are counted from 0.
            EXPECT_FALSE(row->GetName(level + 1).empty());
            previous = row->Condition();
        }
    }
}

}  // namespace
}  // namespace game
