// The director's sign-up from a desktop against the real server on loopback: the desktop says at
// once that it has no push token, so a new device signs up with its country without waiting out
// the token's wait; a token the push service hands over later still reaches the server, under the
// same device id.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/session/social_manager.h"
#include "framework/util/util.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "server/storage/database.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_game_servers.h"

namespace {

using testing_support::FramesUntil;

constexpr float kFrame = 1.0f / 30.0f;

// A column of the server's record of the device; "-" without one.
std::string DeviceColumn(const testing_support::TestServer& server, const std::string& uuid,
                         const char* column) {
    server::Database db(server.DatabasePath());
    server::Statement query = db.Prepare(std::string("SELECT ") + column + " FROM devices WHERE uuid = ?1");
    query.Bind(1, uuid);
    return query.Step() ? query.Text(0) : "-";
}

TEST(DirectorSignUp, ADesktopSignsUpWithoutWaitingForATokenAndALateTokenStillReachesTheServer) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    known_save_state::ResetAll();
    // Signed out of the game services: the sign-up waits for no check-in either.
    framework::SocialManager::SignedIn = false;
    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    testing_support::ScopedGameServers servers(
        framework::DesktopNativeBridge::Options{env.folder.Path(), {{"LANG", "ko_KR.UTF-8"}}, {}},
        server.BaseUrl());
    engine::Runtime runtime;
    {
        game::GameRoot game;
        ASSERT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
        game.StartMainScene();
        game::Director* director = game.MainDirector();
        ASSERT_NE(director, nullptr);
        // The bridge answers on its own thread; a frame hands its answers to the director.
        for (int frame = 0; frame < 5 && !director->SignUpRequested(); ++frame) {
            testing_support::Frame(runtime, kFrame);
            servers.Bridge().Drain();
        }
        EXPECT_TRUE(director->SignUpRequested())
            << "the sign-up waits for no token (its wait is " << game::Director::kSignUpWait << " s)";
        ASSERT_TRUE(FramesUntil(
            runtime, [] { return framework::Util::HasUniqueID(); }, kFrame));
        const std::string uuid = framework::Util::GetUniqueID();
        EXPECT_EQ(DeviceColumn(server, uuid, "push_token"), "");
        EXPECT_EQ(DeviceColumn(server, uuid, "country"), "KR");

        engine::LogCapture log;
        director->GcmTokenCallback("late-token");
        EXPECT_TRUE(FramesUntil(
            runtime, [&] { return DeviceColumn(server, uuid, "push_token") == "late-token"; }, kFrame));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "late-token")) << "the token is never logged";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GCM Token Request Result : received"));
        EXPECT_EQ(framework::Util::GetUniqueID(), uuid);
        runtime.SetApplicationPause(true);
    }
    known_save_state::ResetAll();
}

}  // namespace
