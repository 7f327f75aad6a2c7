// The game's start-up without a screen against the real server, built through the composition
// root: the data manager loads the save and checks it in, the director signs the device up, the
// session signs in and starts the server clock; a second start-up reads the same save back, signs
// in again, and a report of it carries the game's own facts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/http/http_client.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/report/webhook_reporter.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_holder.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"
#include "server/commands/coupon_command.h"
#include "server/storage/database.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/expected_errors.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_env.h"

namespace {

using framework::SubServer;
using testing_support::FramesUntil;

int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

server::ServerSettings WithLogChannel() {
    server::ServerSettings settings;
    settings.logRequests = false;
    settings.secrets.Set("log_webhook", "/T01/B02/log-channel");
    return settings;
}

struct StartUp {
    std::optional<SubServer::ActionResult> signIn;
};

// One run of the app, built through the composition root: the title scene's game-services
// sign-in, then the main scene's data manager and director, and the loader's session sign-in once
// the save has loaded and the device has an id; then `play` runs.
StartUp RunStartUp(const testing_support::TestServer& server, const std::filesystem::path& dataFolder,
                   const std::function<void(engine::Runtime&)>& play) {
    StartUp run;
    engine::Runtime runtime;
    auto bridge = std::make_shared<framework::DesktopNativeBridge>(
        framework::DesktopNativeBridge::Options{dataFolder, {}, {}});
    framework::ZrUtil::UseBridge(bridge);
    framework::ZrUtil::Init();
    testing_support::ScopedEnv webhooks("HEROTOWN_WEBHOOK_BASE", server.BaseUrl() + "/hooks");
    game::GameRoot game;
    SubServer::ServerURL = server.BaseUrl();
    game::Director::Server = server.BaseUrl();
    SubServer::IsCheckedIn = false;

    // The title scene: the native plug-in has answered and the game services are signed in.
    EXPECT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
    framework::SocialManager::SignIn();
    EXPECT_TRUE(FramesUntil(runtime, [] { return framework::SocialManager::SignInRequestFinished.load(); }));
    EXPECT_TRUE(framework::SocialManager::SignedIn);
    game.StartMainScene();
    game::DataManager* data = game.Data();
    // Short frames while the check-in talks to the server, then long ones for the sign-up's wait.
    EXPECT_TRUE(FramesUntil(runtime, [] { return SubServer::IsCheckedIn; }));
    EXPECT_TRUE(FramesUntil(
        runtime, [&] { return data->IsLoadCompleted() && framework::Util::HasUniqueID(); }, 0.1f));

    SubServer::Instance()->SignIn([&run](SubServer::ActionResult result) { run.signIn = result; });
    EXPECT_TRUE(FramesUntil(
        runtime, [&] { return run.signIn.has_value(); }, 0.1f));
    SubServer* sub = SubServer::Instance();
    EXPECT_TRUE(sub->IsAuthorized());
    EXPECT_NE(sub->Time(), nullptr);
    if (sub->Time() != nullptr) {
        EXPECT_NEAR(static_cast<double>(sub->Time()->CurrentSecond()), static_cast<double>(UnixNow()), 60.0);
    }
    play(runtime);
    // The app goes to the background: the page is saved.
    runtime.SetApplicationPause(true);
    bridge->Drain();
    framework::ZrUtil::UseBridge(nullptr);
    game::Director::Server = game::Director::DefaultServer();
    return run;
}

// The summary lines of the log channel's posts, as the server stored them.
std::vector<std::string> LogSummaries(const testing_support::TestServer& server) {
    server::Database db(server.DatabasePath());
    server::Statement query = db.Prepare("SELECT body FROM webhook_posts ORDER BY id");
    std::vector<std::string> summaries;
    while (query.Step()) {
        summaries.push_back(nlohmann::json::parse(query.Text(0))["attachments"][0]["text"]);
    }
    return summaries;
}

TEST(HeadlessStartUp, SignsInWithTheServerClockAndASecondStartReadsTheSameSaveBackAndReportsIt) {
    testing_support::SaveTestEnv env;
    testing_support::TestServer server(WithLogChannel());
    known_save_state::ResetAll();
    framework::Util::SetUUID("unknown");

    StartUp first = RunStartUp(server, env.folder.Path(), [](engine::Runtime& runtime) {
        game::CommonStatus::Instance().Gold.Earn(500);
        std::optional<bool> named;
        SubServer::Instance()->SetNickName("Ada \"Runes\"", [&named](bool done) { named = done; });
        EXPECT_TRUE(FramesUntil(
            runtime, [&] { return named.has_value(); }, 0.1f));
        EXPECT_EQ(named, true);
        // A rune of level 2 on the first hero.
        const int32_t hero = game::UnitModel::Instance().GetData(0, 0)->Index;
        game::RuneStatus::Instance().GetDeck(hero)->EquipSlot(0, game::RuneModel::Make(0, 2));
    });
    EXPECT_EQ(first.signIn, SubServer::ActionResult::Success);
    const std::string uuid = framework::Util::GetUniqueID();
    const std::string token = SubServer::Token();
    EXPECT_EQ(token.size(), 64u);
    const int64_t gold = game::CommonStatus::CurrGold();
    const int32_t actions = game::CommonStatus::Instance().ActionCount.Value();
    EXPECT_EQ(actions, 1);

    // A new process: nothing in memory, the preferences read back from their file.
    known_save_state::ResetAll();
    game::HeroHolder::Reset();
    game::RuneStatus::UUIDPool.Restart();
    framework::Util::SetUUID("unknown");
    env.ReopenPreferences();

    StartUp second = RunStartUp(server, env.folder.Path(), [](engine::Runtime& runtime) {
        game::CommonStatus::Instance().Gold.Earn(500);
        framework::Slack::PushLog("Dungeon 1F Clear");
        EXPECT_TRUE(FramesUntil(runtime, [] { return engine::HttpClient::Shared().Running() == 0; }));
    });
    EXPECT_EQ(second.signIn, SubServer::ActionResult::Success);
    EXPECT_EQ(framework::Util::GetUniqueID(), uuid);
    EXPECT_EQ(SubServer::Token(), token);
    EXPECT_EQ(game::CommonStatus::CurrGold(), gold + 500) << "the first run's gold, and this run's";
    EXPECT_EQ(game::CommonStatus::Instance().ActionCount.Value(), actions + 2) << "a check-in and a sign-in";

    const std::vector<std::string> summaries = LogSummaries(server);
    ASSERT_EQ(summaries.size(), 1u);
    const std::string& summary = summaries.front();
    // The captain and the first hero: one rune of level 2 in two opened slots, no equipment.
    for (const char* line :
         {"`[Nick]` : Ada \"Runes\"\n", "`[EquipLevel]` : 0.00\n", "`[RuneLevel]` : `AVG`:1.50 `N`:1\n",
          "`[Rune]` : `Get`:1 `Combine`:0\n", "`[OpenHeros]` : `C`:1 `B`:0 `A`:0 `S`:0 `SS`:0 \n",
          "`[HeroBattle]` : 0\n", "`[ActionCount]` : 3\n"}) {
        EXPECT_NE(summary.find(line), std::string::npos) << line << " in\n" << summary;
    }
    framework::Util::SetUUID("unknown");
}

TEST(HeadlessStartUp, ACouponMadeOnTheServerIsRedeemedOnceGrantedAndListedLineByLine) {
    testing_support::ExpectedErrors expected{
        testing_support::ExpectedErrors::MayCome{},
        {"Unknown Text Key : CouponGemAmount", "Unknown Text Key : HeroName17"}};
    testing_support::SaveTestEnv env;
    testing_support::TestServer server(WithLogChannel());
    known_save_state::ResetAll();
    framework::Util::SetUUID("unknown");
    server::ServerSettings settings;
    settings.databasePath = server.DatabasePath();
    std::string output;
    ASSERT_EQ(
        server::RunCouponCommand({"add", "spring-7", R"({"gem_add": 100, "hero_3_2": 1})"}, settings, output),
        0)
        << output;

    StartUp run = RunStartUp(server, env.folder.Path(), [](engine::Runtime& runtime) {
        auto* director = dynamic_cast<game::Director*>(framework::DirectorBase::Instance());
        ASSERT_NE(director, nullptr);
        // As the coupon popup does: the reply is applied only when its "result" is 1.
        std::vector<std::optional<std::string>> messages;
        auto redeem = [&] {
            director->Coupon("spring-7", [&messages](framework::ZrJson reply) {
                messages.push_back(reply.GetInt32("result") == 1
                                       ? std::optional(game::Director::Hooks().applyCoupon(reply))
                                       : std::nullopt);
            });
        };
        redeem();
        EXPECT_TRUE(FramesUntil(
            runtime, [&] { return messages.size() == 1; }, 0.1f));
        redeem();
        EXPECT_TRUE(FramesUntil(
            runtime, [&] { return messages.size() == 2; }, 0.1f));
        ASSERT_EQ(messages.size(), 2u);
        ASSERT_TRUE(messages[0].has_value());
        EXPECT_EQ(std::count(messages[0]->begin(), messages[0]->end(), '\n'), 1)
            << "a gem line and a hero line";
        EXPECT_FALSE(messages[1].has_value()) << "the second redemption is refused";
    });
    EXPECT_EQ(run.signIn, SubServer::ActionResult::Success);
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), 100);
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(3, 2));
    framework::Util::SetUUID("unknown");
}

}  // namespace
