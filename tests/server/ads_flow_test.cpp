// Free generators, rewarded videos and the offerwall through the composition root against the
// real server on loopback, over the desktop stand-ins: a video generator pays after a filled
// video and not after a skipped one, no video shows when every source fails, the sixth take of a
// day waits for midnight, and gems credited with the server's command are granted once, with their
// toast, when the offerwall is closed.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "framework/native/desktop_ad_stand_ins.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/ads/zr_offerwall.h"
#include "game/progression/economy/free_generate_model.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_holder.h"
#include "server/commands/offerwall_command.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/play_fixture.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_game_servers.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using framework::DesktopAdStandIns;
using framework::SubServer;
using testing_support::Frame;
using testing_support::FramesUntil;
using Mode = DesktopAdStandIns::Mode;
using Source = DesktopAdStandIns::Source;

// The length of one simulated frame; Play(7.5f) is therefore about 225 frames.
constexpr float kFrame = 1.0f / 30.0f;

class AdsFlowTest : public ::testing::Test {
protected:
    // State left by an earlier test is dropped before the servers are set up. They are held in an
    // optional so that this order, and the one in TearDown, can be chosen by hand.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        testing_support::ForgetTheRun();
        servers.emplace(env.folder.Path(), server.BaseUrl());
    }
    void TearDown() override {
        // Taken down in reverse: the game goes while its servers are still set, and the run is
        // forgotten last, when no game is left to change that state again.
        game.reset();
        servers.reset();
        testing_support::ForgetTheRun();
    }

    // The main scene loaded and signed up and in, the tutorial counted as done.
    void Start(DesktopAdStandIns::Options ads = {}) {
        // The fixture and the game share the same object, so a test can switch the mode of a
        // source while the game is running.
        stand_ins = std::make_shared<DesktopAdStandIns>(ads);
        GameRoot::Options options;
        options.ads = stand_ins;
        game.emplace(options);
        // A fatal failure inside a helper leaves only that helper. This macro makes Start return
        // too, and the tests wrap Start in it for the same reason.
        ASSERT_NO_FATAL_FAILURE(
            testing_support::StartPlay(*game, runtime, {.signedIn = true, .tutorialDone = true}));
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        Play(2.0f);
    }
    void Play(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += kFrame) {
            // Simulated frames pass much faster than real time. Without a short real wait while a
            // request is running, seconds of play could be over before the loopback server has
            // answered.
            if (engine::HttpClient::Shared().Running() > 0) {
                engine::HttpClient::Shared().WaitForActivity(20);
            }
            Frame(runtime, kFrame);
        }
    }
    // As the free-generator popup takes a video kind: a rewarded video first, the reward on success.
    std::optional<bool> TakeWithVideo(FreeGenerateModel::Types kind) {
        // Stays empty when no video can be shown or no answer comes in the time played. False
        // means a video that was not rewarded or a reward that was refused, and true means paid.
        std::optional<bool> paid;
        AdsManager* ads = AdsManager::Instance();
        if (ads == nullptr || !ads->CanShowAd()) {
            return std::nullopt;
        }
        // For a skipped video the && stops before TakeReward, so the generator is not asked at
        // all.
        EXPECT_TRUE(ads->ShowAd(ADProducts::DontCare, [&paid, kind](bool rewarded) {
            paid = rewarded && FreeGenerateModel::Get(kind)->TakeReward().has_value();
        }));
        // The callback writes to the local paid, so the video has to be played out before this
        // function returns.
        Play(7.5f);
        return paid;
    }
    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }

    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    engine::Runtime runtime;
    std::optional<testing_support::ScopedGameServers> servers;
    std::shared_ptr<DesktopAdStandIns> stand_ins;
    testing_views::RecordingViews views;
    std::optional<GameRoot> game;
};

TEST_F(AdsFlowTest, AVideoGeneratorPaysAfterAFilledVideoNotAfterASkippedOneAndWaitsForMidnightAfterFive) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A reference to the live record: moving LastTime back below changes what the generator sees
    // at its next take.
    FreeGenerateDataSet& set = CommonStatus::Instance().FreeGenerateDatas[4];
    const int64_t gems = Gems();
    ASSERT_EQ(TakeWithVideo(FreeGenerateModel::Types::GemVideo), true);
    EXPECT_EQ(Gems() - gems, 5);
    EXPECT_EQ(AdsManager::TodayCount(), 1);

    // All three sources are switched, so the outcome does not depend on which one the manager
    // picks.
    for (Source source : {Source::Primary, Source::Secondary, Source::Engine}) {
        stand_ins->SetMode(source, Mode::Skip);
    }
    // With the wait between takes already passed, the false below can only come from the skipped
    // video.
    set.LastTime.Sub(600);
    EXPECT_EQ(TakeWithVideo(FreeGenerateModel::Types::GemVideo), false);
    EXPECT_EQ(Gems() - gems, 5) << "a skipped video pays nothing";
    EXPECT_EQ(AdsManager::TodayCount(), 1);

    for (Source source : {Source::Primary, Source::Secondary, Source::Engine}) {
        stand_ins->SetMode(source, Mode::Fill);
    }
    // Takes two to five bring the total to five times 5 gems, the 25 checked below.
    for (int take = 2; take <= 5; ++take) {
        set.LastTime.Sub(600);  // the wait between two takes, passed
        ASSERT_EQ(TakeWithVideo(FreeGenerateModel::Types::GemVideo), true) << take;
    }
    EXPECT_EQ(Gems() - gems, 25);
    // The short wait is passed once more, so the time still to wait comes from the day's limit.
    set.LastTime.Sub(600);
    FreeGenerateModel sixth = *FreeGenerateModel::Get(FreeGenerateModel::Types::GemVideo);
    const int64_t now = *framework::SessionClock::Current()->CurrentSecond();
    const auto local = framework::LocalDateTimeOf(now);
    // Rounds the local time down to the day, adds one day and subtracts the time itself. At
    // 22:30:00 that leaves 5400 seconds. The tolerance of 2 covers seconds that pass between the
    // two clock readings.
    const auto toMidnight = std::chrono::floor<std::chrono::days>(local) + std::chrono::days{1} - local;
    EXPECT_NEAR(sixth.NeedTimeToSeeAds(), toMidnight.count(), 2) << "the sixth take waits for midnight";
    // False and not empty: a video is still shown, and it is the generator that refuses the sixth
    // reward.
    EXPECT_EQ(TakeWithVideo(FreeGenerateModel::Types::GemVideo), false);
    EXPECT_EQ(Gems() - gems, 25);
}

TEST_F(AdsFlowTest, NoVideoShowsWhenEverySourceFails) {
    DesktopAdStandIns::Options failing;
    failing.modes = {Mode::Fail, Mode::Fail, Mode::Fail, Mode::Fill};
    ASSERT_NO_FATAL_FAILURE(Start(failing));
    ASSERT_NE(AdsManager::Instance(), nullptr);
    Play(31.0f);
    EXPECT_FALSE(AdsManager::Instance()->CanShowAd());
    // ShowAd has to report false and also leave its callback alone; a call with either value would
    // fail the test.
    EXPECT_FALSE(AdsManager::Instance()->ShowAd(ADProducts::DontCare, [](bool) { FAIL() << "no show"; }));
}

TEST_F(AdsFlowTest, GemsCreditedByTheServersCommandAreGrantedOnceWithTheirToastWhenTheOfferwallCloses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_FALSE(ZrOfferwall::ClaimUrl().empty()) << "the sign-up started the offerwall";
    Play(1.0f);
    server::ServerSettings settings;
    // The command opens the database file of the running server, so the credit lands where the
    // game's next claim looks for it.
    settings.databasePath = server.DatabasePath();
    std::string output;
    ASSERT_EQ(
        server::RunOfferwallCommand({"credit", framework::Util::GetUniqueID(), "120"}, settings, output), 0)
        << output;

    const int64_t gems = Gems();
    // Words told during the start are dropped, so the toast counted below belongs to this
    // offerwall visit.
    views.told.clear();
    ZrOfferwall::ShowOfferwallContent();
    // After half a second the offerwall is still open; the two seconds that follow take it past
    // its closing.
    Play(0.5f);
    EXPECT_EQ(Gems(), gems) << "nothing before the offerwall is closed";
    Play(2.0f);
    EXPECT_EQ(Gems() - gems, 120);
    int toasts = 0;
    for (const std::string& word : views.told) {
        // Searching backwards from position 0 can match only at the very start, so this counts the
        // words that begin with "toast ".
        toasts += word.rfind("toast ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(toasts, 1);

    // A second visit of the same 2.5 seconds: a credit that was not marked as taken would bring
    // the difference to 240.
    ZrOfferwall::ShowOfferwallContent();
    Play(2.5f);
    EXPECT_EQ(Gems() - gems, 120) << "the credit was taken once";
}

}  // namespace
}  // namespace game
