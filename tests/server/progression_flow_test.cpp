// The progression counters through the composition root against the real server on loopback:
// a signed-in game clears dungeon floors, combines runes and builds a decoration, and the daily
// missions, the guide mission, the achievements and the dungeon ranking move with it, the rank
// read back from the server. Also the rankings' upload limits and their one periodic post.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/log.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/progression/achievement_model.h"
#include "game/progression/achievement_status.h"
#include "game/progression/daily_mission_model.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/units/hero_holder.h"
#include "server/storage/database.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/play_fixture.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scoped_game_servers.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using framework::SubServer;
using testing_support::Frame;
using testing_support::FramesUntil;

constexpr float kFrame = 1.0f / 30.0f;

server::ServerSettings WithLogChannel() {
    server::ServerSettings settings;
    settings.logRequests = false;
    settings.secrets.Set("log_webhook", "/T01/B02/log-channel");
    return settings;
}

class ProgressionFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        testing_support::ForgetTheRun();
        servers.emplace(env.folder.Path(), server.BaseUrl());
        game.emplace();
    }
    void TearDown() override {
        game.reset();
        servers.reset();
        testing_support::ForgetTheRun();
    }

    // The main scene loaded and checked in, the tutorial counted as done, signed in.
    void Start() {
        ASSERT_NO_FATAL_FAILURE(
            testing_support::StartPlay(*game, runtime, {.signedIn = true, .tutorialDone = true}));
    }
    std::optional<SubServer::ActionResult> SignIn() {
        std::optional<SubServer::ActionResult> result;
        SubServer::Instance()->SignIn([&result](SubServer::ActionResult r) { result = r; });
        EXPECT_TRUE(FramesUntil(runtime, [&] { return result.has_value(); }));
        return result;
    }
    // A frame of play; while a request runs it waits a little for the server first, so the
    // requests' time-outs, which count the frames' time, see the answers in time.
    void PlayFrame() {
        if (engine::HttpClient::Shared().Running() > 0) {
            engine::HttpClient::Shared().WaitForActivity(20);
        }
        Frame(runtime, kFrame);
    }
    // Waits until no request is running and the routines watching them have read their answers.
    void Settle() {
        EXPECT_TRUE(FramesUntil(runtime, [] { return engine::HttpClient::Shared().Running() == 0; }));
        for (int frame = 0; frame < 3; ++frame) {
            Frame(runtime, 0.001f);
        }
    }
    // The dungeon score the server keeps for this device.
    int64_t ServerDungeonScore() {
        server::Database db(server.DatabasePath());
        server::Statement query =
            db.Prepare("SELECT score FROM ranking_scores WHERE board = 'dungeon' AND uuid = ?1");
        query.Bind(1, framework::Util::GetUniqueID());
        return query.Step() ? query.Integer(0) : 0;
    }

    testing_support::SaveTestEnv env;
    testing_support::TestServer server{WithLogChannel()};
    engine::Runtime runtime;
    testing_support::ScopedEnv webhooks{"HEROTOWN_WEBHOOK_BASE", server.BaseUrl() + "/hooks"};
    std::optional<testing_support::ScopedGameServers> servers;
    std::optional<GameRoot> game;
};

TEST_F(ProgressionFlowTest, PlayMovesTheMissionsAchievementsAndTheRankReadBackFromTheServer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CommonStatus& status = CommonStatus::Instance();
    EXPECT_NE(status.DailyMissionStamp.Value(), 0) << "the sign-in's clock started the day";
    EXPECT_GE(DailyMissionModel::GetRemainTime(), 0);

    // Three minutes in the dungeon.
    for (int frame = 0; frame < 30 * 180 && status.DungeonFloor.Value() < 3; ++frame) {
        PlayFrame();
    }
    for (int frame = 0; frame < 30 * 60; ++frame) {
        PlayFrame();
    }
    ASSERT_GE(status.DungeonFloor.Value(), 3);
    EXPECT_GT(DailyMissionModel::Progress(DailyMissionType::MonsterKill).value_or(0), 0);
    EXPECT_GE(GuideMissionModel::Progress(), 3) << "the first guide mission counts floors";
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());

    // Three runes of level 1 combined: the rune achievement and the next guide mission.
    std::vector<std::shared_ptr<Rune>> runes;
    for (int i = 0; i < 3; ++i) {
        runes.push_back(RuneModel::Make(0, 1));
        ASSERT_NE(runes.back(), nullptr);
    }
    CommonStatus::Instance().Gold.Earn(1'000'000);
    ASSERT_TRUE(RuneModel::CombineRunes(runes));
    EXPECT_EQ(AchievementStatus::Instance().RuneCombine.Value(), 1);
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());

    // A decoration built in the first free slot of the back layer.
    DecoIndexWrapper& layer = DecorationStatus::Back();
    const DecorationDataRow* row = DecorationModel::Instance().BackData().Get(0);
    ASSERT_NE(row, nullptr);
    int32_t slot = 0;
    while (slot < layer.size() && !layer.CanPlace(slot, *row)) {
        ++slot;
    }
    ASSERT_LT(slot, layer.size());
    layer.Place(slot, *row);
    EXPECT_GT(AchievementModel::GetValue(AchievementType::DecoPoint), 0);
    ASSERT_TRUE(GuideMissionModel::CompleteCurrentMission());
    EXPECT_EQ(GuideMissionModel::CurrentMission(), 3);

    // The first levels of the rune and store achievements are met; the kills count on.
    AchievementModel& achievements = AchievementModel::Instance();
    EXPECT_GT(AchievementModel::GetValue(AchievementType::DungeonMonsterKill), 0);
    EXPECT_EQ(AchievementModel::GetValue(AchievementType::DungeonFloor), status.DungeonFloor.Value() + 1);
    const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
    for (AchievementType type : {AchievementType::RuneCombine, AchievementType::HeroStoreBuild}) {
        EXPECT_TRUE(achievements.Receive(type)) << static_cast<int32_t>(type);
        EXPECT_EQ(AchievementModel::Level(type), 1);
    }
    EXPECT_GT(ZrResource::Value(ZrResourceTypes::Gem), gems);
    EXPECT_EQ(GuideMissionStatus::Instance().AchievemntComplete.Value(), 2);

    // The floor clears posted the score; the rank comes back from the server.
    Settle();
    const std::optional<MyRankingElement>& rank = RankingModel::MyRanking(RankingType::Dungeon);
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->Ranking, 1);
    EXPECT_GE(ServerDungeonScore(), 2) << "a cleared floor was uploaded";
    EXPECT_EQ(ServerDungeonScore(), status.RankingUploadedScore[0].Value());
    EXPECT_EQ(rank->m_score, ServerDungeonScore()) << "the local floor when the answer came";
}

TEST_F(ProgressionFlowTest, AnUploadSendsOnlyRisenScoresOnceAMinuteAndSignInsKeepOnePeriodicPost) {
    BattleModel::Dungeon().Reset();
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(SignIn(), SubServer::ActionResult::Success);
    EXPECT_EQ(SignIn(), SubServer::ActionResult::Success);
    EXPECT_EQ(RankingModel::RunningPeriodicPosts(), 1);
    Settle();

    // The first-play uploaded values with floor 20 and tower floor 0: only the dungeon rose.
    CommonStatus& status = CommonStatus::Instance();
    status.RankingUploadedScore[0].SetValue(9);
    status.RankingUploadedScore[1].SetValue(1);
    status.DungeonFloor.SetValue(20);
    status.TowerFloor.SetValue(0);
    bool succeeded = false;
    RankingModel::PostRanking([&] { succeeded = true; });
    EXPECT_TRUE(FramesUntil(runtime, [&] { return succeeded; }));
    EXPECT_EQ(ServerDungeonScore(), 21);
    EXPECT_EQ(status.RankingUploadedScore[0].Value(), 21);
    EXPECT_EQ(status.RankingUploadedScore[1].Value(), 1);
    EXPECT_EQ(RankingModel::MyRanking(RankingType::Dungeon)->Ranking, 1);

    // A second clear within the minute: refused, so the score waits for a later upload.
    status.DungeonFloor.SetValue(21);
    RankingModel::PostRanking();
    Settle();
    EXPECT_EQ(ServerDungeonScore(), 21);
    EXPECT_EQ(status.RankingUploadedScore[0].Value(), 21);

    // The top rankers and a ranker's heroes, as the ranking popup asks for them.
    std::optional<bool> refreshed;
    RankingModel::RequestTopRankers([&](bool ok) { refreshed = ok; });
    EXPECT_TRUE(FramesUntil(runtime, [&] { return refreshed.has_value(); }));
    std::optional<RankingModel::Rankers> rankers = RankingModel::GetRankers(RankingType::Dungeon);
    ASSERT_TRUE(rankers);
    ASSERT_EQ(rankers->size(), 1u);
    ASSERT_NE(rankers->front(), nullptr);
    EXPECT_EQ(rankers->front()->GetInt64("s"), 21);
    std::optional<std::optional<HeroSerializer>> heroes;
    RankingModel::RequestRankerStat(
        rankers->front()->GetInt32("u"),
        [&](std::optional<HeroSerializer> summary) { heroes = std::move(summary); });
    EXPECT_TRUE(FramesUntil(runtime, [&] { return heroes.has_value(); }));
    ASSERT_TRUE(heroes && *heroes);
    EXPECT_TRUE((*heroes)->HasData());
    EXPECT_FALSE((*heroes)->GetHeroIndices().empty()) << "the first hero is opened";
}

}  // namespace
}  // namespace game
