// The rankings' reading of server replies: the player's entries, the top rankers, the raid
// ranking, the rank-change banners and the scores the sign-in sends.
#include "game/battle/common/ranking_model.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "framework/session/social_manager.h"
#include "game/core/common_status.h"
#include "game/ports/ranking_port.h"
#include "game/ports/screen_port.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

// Stands in for both the ranking and the screen port, so a test chooses the screen and reads back
// which banners were asked for. It installs itself in the constructor's body, once its members are
// built.
struct RecordingBanners : RankingPort, ScreenPort {
    RecordingBanners() {
        installed += RankingPort::Install(*this);
        installed += ScreenPort::Install(*this);
    }
    void ShowDungeonRankingUpdate(int32_t rank, int32_t diff) override { shown.push_back({rank, diff}); }
    void KeepTowerRankingUpdate(int32_t rank, int32_t diff) override { kept.push_back({rank, diff}); }
    ScreenStage CurrentScreen() override { return screen; }

    ScreenStage screen = ScreenStage::Dungeon;
    std::vector<std::pair<int32_t, int32_t>> shown;
    std::vector<std::pair<int32_t, int32_t>> kept;
    framework::HookHandles installed;
};

// A text that does not parse is reported but does not stop the test, and the null pointer is still
// returned. Callers use the result at once, so the texts given here must be valid JSON.
std::shared_ptr<const framework::ZrJson> Json(const char* text) {
    auto json = framework::ZrJson::ParseJson(text);
    EXPECT_TRUE(json) << text;
    return json;
}

// The ranking model and the saved state are static and outlive a test, so both are reset before
// and after each one. The signed-in flag is static too and is put back to false at the end.
class RankingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        RankingModel::ResetRun();
        framework::SocialManager::SignedIn = true;
    }
    void TearDown() override {
        framework::SocialManager::SignedIn = false;
        RankingModel::ResetRun();
        known_save_state::ResetAll();
    }

    // A new one is built for each test before SetUp runs, so the recorded lists start empty.
    RecordingBanners banners;
};

// Three replies in turn bring the dungeon rank from nothing to 120, then 100, then 90. The first
// makes no banner, the second makes one, and the third is taken over silently because another
// screen shows.
TEST_F(RankingModelTest, EntriesShowTheLocalFloorsAndTheServersRaidScore) {
    CommonStatus::Instance().DungeonFloor.SetValue(20);
    auto reply = Json(R"({"result":0,"ranking":{"dungeon":{"score":5,"rank":120,"ratio":"3.1"},
        "raid":{"score":98765,"rank":7,"ratio":"0.2"}}})");
    bool told = false;
    RankingModel::HandleScoreResult(reply.get(), [&](bool ok) { told = ok; });
    EXPECT_TRUE(told);
    const auto& dungeon = RankingModel::MyRanking(RankingType::Dungeon);
    ASSERT_TRUE(dungeon);
    EXPECT_EQ(dungeon->m_score, 21) << "the local floor + 1, whatever the server says";
    EXPECT_EQ(dungeon->Ranking, 120);
    EXPECT_EQ(dungeon->Ratio, "3.1");
    EXPECT_EQ(RankingModel::MyRanking(RankingType::Raid)->m_score, 98765);
    EXPECT_FALSE(RankingModel::MyRanking(RankingType::ChallengeTower));
    EXPECT_TRUE(banners.shown.empty()) << "no banner for a first entry";

    // The difference is the old rank minus the new one, 120 - 100 = 20, so a climb is positive. No
    // callback is needed, and the parsed reply lives until the call returns because the temporary
    // lasts for the whole statement.
    RankingModel::HandleScoreResult(Json(R"({"ranking":{"dungeon":{"rank":100}}})").get(), nullptr);
    EXPECT_EQ(banners.shown, (std::vector<std::pair<int32_t, int32_t>>{{100, 20}}));
    banners.screen = ScreenStage::WorldRaid;
    RankingModel::HandleScoreResult(Json(R"({"ranking":{"dungeon":{"rank":90}}})").get(), nullptr);
    EXPECT_EQ(banners.shown.size(), 1u) << "the dungeon banner shows on the dungeon screen only";

    bool unanswered = true;
    // The callback is not called with false here, it is not called at all, and the rank of 90 from
    // the reply before stays.
    RankingModel::HandleScoreResult(Json(R"({"result":0})").get(), [&](bool) { unanswered = false; });
    EXPECT_TRUE(unanswered) << "a reply without \"ranking\" accepts nothing";
    EXPECT_EQ(RankingModel::MyRanking(RankingType::Dungeon)->Ranking, 90);
}

// Before an accepted reply the list is null, which differs from an empty list. After one, a type
// the reply does not name has an empty list, and an entry that is no object keeps its place as
// null, so the indexes still match the server's order.
TEST_F(RankingModelTest, TopRankersAreBuiltOnDemandAndNonObjectsStayEmpty) {
    EXPECT_FALSE(RankingModel::GetRankers(RankingType::Dungeon));
    EXPECT_FALSE(RankingModel::HandleTopRankers(Json(R"({"result":0})").get()));
    ASSERT_TRUE(RankingModel::HandleTopRankers(
        Json(R"({"rankers":{"dungeon":[{"uid":4,"score":300},7,{"uid":9}],"top":[]}})").get()));
    auto dungeon = RankingModel::GetRankers(RankingType::Dungeon);
    ASSERT_TRUE(dungeon);
    ASSERT_EQ(dungeon->size(), 3u);
    EXPECT_EQ((*dungeon)[0]->GetInt32("uid"), 4);
    EXPECT_EQ((*dungeon)[1], nullptr);
    EXPECT_TRUE(RankingModel::GetRankers(RankingType::Raid)->empty());

    // The raid reply is flat: the player's score and rank stand beside the rankers, and the rank's
    // key is "ranking". One call fills both the player's entry and the list.
    RankingModel::HandleRaidRankingResult(
        *Json(R"({"score":1234567,"ranking":3,"ratio":"1.0","rankers":[{"uid":1},{"uid":2}]})"));
    EXPECT_EQ(RankingModel::MyRanking(RankingType::Raid)->Ranking, 3);
    EXPECT_EQ(RankingModel::GetRankers(RankingType::Raid)->size(), 2u);
}

// Building the text has a side effect: the score it sends is stored as uploaded. Floor 20 is sent
// as 21, and the uploaded value at index 0 goes from 9 to 21.
TEST_F(RankingModelTest, TheSignInSendsTheCurrentScoresAndMarksThemUploaded) {
    CommonStatus& status = CommonStatus::Instance();
    EXPECT_EQ(status.RankingUploadedScore[0].Value(), 9);
    EXPECT_EQ(status.RankingUploadedScore[1].Value(), 1);
    status.DungeonFloor.SetValue(20);
    EXPECT_EQ(RankingModel::GetScoreJsonString(), R"({"dungeon":21,"top":1})");
    EXPECT_EQ(status.RankingUploadedScore[0].Value(), 21);
}

// The clock is moved by hand: at 3599 s the summary is still there, at 3600 s it is gone.
TEST_F(RankingModelTest, RankerSummariesAreKeptForAnHourOfRealTime) {
    engine::Runtime runtime;
    double& realtime = engine::detail::CurrentTimeState()->realtime;
    RankerStatCache& cache = RankingModel::StatCache();
    cache.Set(5, "{}");
    realtime += 3599.0;
    EXPECT_EQ(cache.Get(5), "{}");
    EXPECT_FALSE(cache.Get(6));
    realtime += 1.0;
    EXPECT_FALSE(cache.Get(5));
    // Set afresh at the new time, so that its absence below comes from Clear and not from its age.
    cache.Set(5, "{}");
    cache.Clear();
    EXPECT_FALSE(cache.Get(5));
}

}  // namespace
}  // namespace game
