// The game's start-up without a screen against the real server: the data manager loads the
// save and checks it in, the director signs the device up, the session signs in and starts the
// server clock; a second start-up reads the same save back and signs in again.

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_holder.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"

namespace {

using framework::SubServer;
using testing_support::FramesUntil;

int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

struct StartUp {
    std::optional<SubServer::ActionResult> signIn;
};

// One run of the app, built through the composition root: the title scene's game-services
// sign-in, then the main scene's data manager and director, and the loader's session sign-in once
// the save has loaded and the device has an id.
StartUp RunStartUp(const testing_support::TestServer& server, const std::filesystem::path& dataFolder) {
    StartUp run;
    engine::Runtime runtime;
    auto bridge = std::make_shared<framework::DesktopNativeBridge>(
        framework::DesktopNativeBridge::Options{dataFolder, {}, {}});
    framework::ZrUtil::UseBridge(bridge);
    framework::ZrUtil::Init();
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
    game::CommonStatus::Instance().Gold.Earn(500);
    // The app goes to the background: the page is saved.
    runtime.SetApplicationPause(true);
    bridge->Drain();
    framework::ZrUtil::UseBridge(nullptr);
    game::Director::Server = game::Director::DefaultServer();
    return run;
}

TEST(HeadlessStartUp, SignsInWithTheServerClockAndASecondStartReadsTheSameSaveBack) {
    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    known_save_state::ResetAll();
    framework::Util::SetUUID("unknown");

    StartUp first = RunStartUp(server, env.folder.Path());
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
    framework::Util::SetUUID("unknown");
    env.ReopenPreferences();

    StartUp second = RunStartUp(server, env.folder.Path());
    EXPECT_EQ(second.signIn, SubServer::ActionResult::Success);
    EXPECT_EQ(framework::Util::GetUniqueID(), uuid);
    EXPECT_EQ(SubServer::Token(), token);
    EXPECT_EQ(game::CommonStatus::CurrGold(), gold + 500) << "the first run's gold, and this run's";
    EXPECT_EQ(game::CommonStatus::Instance().ActionCount.Value(), actions + 2) << "a check-in and a sign-in";
    framework::Util::SetUUID("unknown");
}

}  // namespace
