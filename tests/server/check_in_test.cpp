/*
 * Runs the check-in and the cloud save of the client over loopback HTTP, stepping frames until a
 * task or callback has finished. CheckInTest scripts the server's replies and counts the requests,
 * so it can prove that one was or was not sent. CloudSaveTest talks to the real server and plays
 * several devices by changing the device id and the account folder. Both fixtures need the native
 * bridge initialized before anything else. The session, sign-in and bridge state is static, so the
 * order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/http/http_client.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/desktop_game_services.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/scripted_routes.h"
#include "tests/server/harness/test_server.h"
#include "tests/server/session_fixture.h"
#include "tests/support/expected_errors.h"

namespace {

using framework::CloudSaveManager;
using framework::CloudSaveResult;
using framework::SubServer;
using testing_support::FramesUntil;

// Holds one check-in: handed collects the answers passed on for loading, and stays empty when the
// server's copy is not taken. The task's own result is separate and can be true in both cases.
struct CheckInRun {
    std::vector<SubServer::Answer> handed;
    engine::Task<bool> task;
};

void Start(CheckInRun& run, bool hasSaveFile) {
    // The callback keeps a reference to run, so run must stay in place until its task has
    // completed.
    run.task =
        SubServer::CheckIn(hasSaveFile, [&run](SubServer::Answer json) { run.handed.push_back(json); });
}

class CheckInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(server.Start(), 0);
        framework::ZrUtil::UseBridge(bridge);
        framework::ZrUtil::Init();
        // Initialization is answered over later frames. Waiting here means that a check-in finds
        // the device code ready.
        ASSERT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
    }
    void TearDown() override {
        routes.Release();
        server.Stop();
        // The bridge is set statically; clearing it keeps the next test from using the one of this
        // fixture.
        framework::ZrUtil::UseBridge(nullptr);
    }
    bool Finish(CheckInRun& run) {
        return FramesUntil(runtime, [&] { return run.task.IsCompleted(); });
    }

    engine::Runtime runtime;
    testing_support::LoopbackServer server;
    testing_support::ScriptedRoutes routes{server};
    // This address is only a placeholder for building the session: the scripted server gets its
    // own in SetUp, and each test then points ServerURL at it.
    testing_support::SessionFixture session{"http://127.0.0.1:1"};
    // Uses the session's folder, so it has to be declared after session.
    std::shared_ptr<framework::DesktopNativeBridge> bridge = std::make_shared<framework::DesktopNativeBridge>(
        framework::DesktopNativeBridge::Options{session.folder.Path(), {}, {}});
};

TEST_F(CheckInTest, SignedOutSendsNothingAndHandsOverNothing) {
    SubServer::ServerURL = server.Url("");
    // The scripted reply says result 1, while the answer handed over has result 0: it was made by
    // the client, as the hit count of 0 confirms.
    routes.Add("/sign/checkin", {{200, R"({"result":1})"}});
    CheckInRun run;
    Start(run, true);
    ASSERT_TRUE(Finish(run));
    EXPECT_TRUE(run.task.Result());
    ASSERT_EQ(run.handed.size(), 1u);
    EXPECT_EQ(run.handed[0]->GetInt32("result"), 0);
    EXPECT_TRUE(SubServer::IsCheckedIn);
    EXPECT_EQ(routes.Hits("/sign/checkin"), 0);
}

TEST_F(CheckInTest, WithTheDeviceCodeThereTheRequestIsOnItsWayAtOnce) {
    SubServer::ServerURL = server.Url("");
    framework::SocialManager::SignedIn = true;
    routes.Add("/sign/checkin", {{200, R"({"result":0})"}});
    CheckInRun run;
    Start(run, true);
    // Checked before any frame has run, so the request must have been sent within Start itself.
    EXPECT_EQ(engine::HttpClient::Shared().Running(), 1u) << "no frame was waited for the device code";
    ASSERT_TRUE(Finish(run));
    EXPECT_TRUE(run.task.Result());
    EXPECT_EQ(routes.Hits("/sign/checkin"), 1);
}

TEST_F(CheckInTest, TheServerCopyIsTakenOnlyWhenItHasMorePlayTimeAndIsWanted) {
    // The overwrite question looks up a text that is not loaded here. The error is allowed but not
    // required.
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{},
                                             {"Unknown Text Key : AskSaveDataOverwrite"}};
    SubServer::ServerURL = server.Url("");
    framework::SocialManager::SignedIn = true;
    const std::string copy = R"({"result":1,"date":"x","playtime":500,"savedate":0,"bytes":"QUJD",)"
                             R"("token":"server-token","action_count":9,"zrtoken":"z1"})";
    // Three check-ins follow but only two replies are scripted; the last one serves the second and
    // the third.
    routes.Add("/sign/checkin",
               {{200, R"({"result":0,"token":"T1","action_count":7,"zrtoken":"z0"})"}, {200, copy}});
    routes.Add("/profiles/action", {{200, R"({"result":0})"}});
    // Ten against the 500 of the server's copy, so play time alone would favour the copy in both
    // later runs.
    session.playTime = 10;

    // A reply without a saved page: nothing is handed over, and the check-in itself stores the
    // token and the action count.
    CheckInRun noDate;
    Start(noDate, true);
    ASSERT_TRUE(Finish(noDate));
    EXPECT_TRUE(noDate.task.Result());
    EXPECT_TRUE(noDate.handed.empty());
    EXPECT_EQ(SubServer::Token(), "T1");
    EXPECT_EQ(session.actionCounts, std::vector<int32_t>{7});
    EXPECT_FALSE(SubServer::SaveDataWarning);
    EXPECT_EQ(routes.Hits("/profiles/action"), 1);

    // Without a local save there is nothing to lose, so the copy is handed over and no question is
    // asked.
    CheckInRun noLocalSave;
    Start(noLocalSave, false);
    ASSERT_TRUE(Finish(noLocalSave));
    ASSERT_EQ(noLocalSave.handed.size(), 1u);
    EXPECT_EQ(noLocalSave.handed[0]->GetString("bytes"), "QUJD");
    EXPECT_TRUE(session.questions.empty());
    EXPECT_EQ(SubServer::Token(), "T1") << "a taken answer's session is the data manager's to store";
    EXPECT_TRUE(SubServer::SaveDataWarning);

    // With a local save the player is asked. The answer here is no, so the copy is dropped, but
    // its token is stored and its play time is kept for the warning.
    CheckInRun declined;
    Start(declined, true);
    ASSERT_TRUE(Finish(declined));
    EXPECT_TRUE(declined.handed.empty());
    EXPECT_EQ(session.questions.size(), 1u);
    EXPECT_EQ(SubServer::Token(), "server-token");
    EXPECT_EQ(SubServer::SaveDataWarningPlayTime, 500);
    // One action request for each of the three check-ins, whichever way it ended.
    EXPECT_EQ(routes.Hits("/profiles/action"), 3);
}

// Cloud save against the real server, with the desktop's game services: each "device" is a
// device id with a session of its own; a device's account is the account file in its settings
// folder.
class CloudSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::ZrUtil::UseBridge(bridge);
        framework::ZrUtil::Init();
        ASSERT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
    }
    void TearDown() override { framework::ZrUtil::UseBridge(nullptr); }

    std::filesystem::path Settings(const std::string& device) const { return session.folder.Path() / device; }

    // Signs the game services in with the account kept in folder; true when signed in.
    bool SignInToAccount(const std::filesystem::path& folder) {
        // The account file belongs to folder, one for each device, while the data folder is shared
        // by all devices of a test.
        framework::SocialManager::UseClient(
            std::make_shared<framework::DesktopGameServices>(folder, session.folder.Path()));
        framework::SocialManager::SignIn();
        // The finished flag says only that the attempt is over; SignedIn says whether it
        // succeeded, so both are needed.
        return FramesUntil(runtime, [] { return framework::SocialManager::SignInRequestFinished.load(); }) &&
               framework::SocialManager::SignedIn;
    }
    // Becomes the device uuid and signs its session in.
    bool SignInAs(const std::string& uuid) {
        framework::Util::SetUUID(uuid);
        // The token belongs to the device before; without clearing it, the new device id would
        // sign in with another device's session.
        SubServer::SetToken("");
        bool signedIn = false;
        SubServer::Instance()->SignIn([&](SubServer::ActionResult) { signedIn = true; });
        return FramesUntil(runtime, [&] { return signedIn; });
    }
    // Empty when the request was refused at once or when no result came in time, so comparing with
    // SaveSuccess fails in both cases.
    std::optional<CloudSaveResult> Save(const engine::Bytes& page) {
        std::optional<CloudSaveResult> saved;
        if (CloudSaveManager::SaveRequest(page, [&](CloudSaveResult r) { saved = r; })) {
            FramesUntil(runtime, [&] { return saved.has_value(); });
        }
        return saved;
    }

    engine::Runtime runtime;
    testing_support::TestServer server;
    testing_support::SessionFixture session{server.BaseUrl()};
    std::shared_ptr<framework::DesktopNativeBridge> bridge = std::make_shared<framework::DesktopNativeBridge>(
        framework::DesktopNativeBridge::Options{session.folder.Path(), {}, {}});
};

TEST_F(CloudSaveTest, AnUploadComesBackFromTheServerForTheSameAccount) {
    // The shift binds tighter than the bar, so this is 4294967296 + 77. The upper half is lost in
    // 32 bits and 77 remains.
    session.playTime = int64_t{1} << 32 | 77;
    EXPECT_EQ(CloudSaveManager::getTotalPlayTime(), 77) << "cut to 32 bits";
    EXPECT_EQ(CloudSaveManager::GetAccessId(), "");
    // Signed out there is no access id, so the request returns false and its callback must not
    // run.
    EXPECT_FALSE(CloudSaveManager::SaveRequest({1, 2, 3}, [](CloudSaveResult) { FAIL(); }));

    // An earlier version kept the account id alone in the data folder: it stays the account.
    const std::string earlierId(32, 'e');
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // sign-in reads it. The line break written after the id must not become part of it.
    std::ofstream(session.folder.Path() / "game-services-account") << earlierId << "\n";
    ASSERT_TRUE(SignInToAccount(Settings("first")));
    EXPECT_EQ(framework::SocialManager::PlayerId(), earlierId);
    std::string accessId = CloudSaveManager::GetAccessId();
    EXPECT_EQ(accessId.size(), 40u);
    ASSERT_TRUE(SignInToAccount(Settings("first")));
    EXPECT_EQ(CloudSaveManager::GetAccessId(), accessId) << "one account per user";
    // Only the owner may read or write the account file. The mask leaves out the special mode
    // bits, which do not matter here.
    const auto mode = std::filesystem::status(Settings("first") / "game-services-account").permissions();
    EXPECT_EQ(mode & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ASSERT_TRUE(SignInAs(testing_support::kSessionDevice));
    std::vector<CloudSaveResult> saves;
    ASSERT_TRUE(CloudSaveManager::SaveRequest({1, 2, 3}, [&](CloudSaveResult r) { saves.push_back(r); }));
    // The first save is still under way, so this one returns false, yet its callback is told
    // StillWorking. That answer comes before the first save's success, which gives the order
    // checked below.
    EXPECT_FALSE(CloudSaveManager::SaveRequest({4}, [&](CloudSaveResult r) { saves.push_back(r); }));
    ASSERT_TRUE(FramesUntil(runtime, [&] { return saves.size() == 2; }));
    EXPECT_EQ(saves,
              (std::vector<CloudSaveResult>{CloudSaveResult::StillWorking, CloudSaveResult::SaveSuccess}));

    std::optional<CloudSaveResult> loaded;
    std::optional<engine::Bytes> bytes;
    // The result and the bytes are set in the same callback, so waiting for loaded is enough for
    // both.
    ASSERT_TRUE(CloudSaveManager::LoadRequest([&](CloudSaveResult r, std::optional<engine::Bytes> b) {
        loaded = r;
        bytes = std::move(b);
    }));
    ASSERT_TRUE(FramesUntil(runtime, [&] { return loaded.has_value(); }));
    EXPECT_EQ(*loaded, CloudSaveResult::LoadSuccess);
    EXPECT_EQ(bytes, (engine::Bytes{1, 2, 3}));
    EXPECT_EQ(engine::Preferences::GetInt("ac"), 2);
}

TEST_F(CloudSaveTest, ASecondDeviceOfTheAccountRestoresThePageThroughTheCheckInAndAnotherAccountGetsNothing) {
    ASSERT_TRUE(SignInToAccount(Settings("first")));
    ASSERT_TRUE(SignInAs(testing_support::kSessionDevice));
    // Set before the save, because this play time is stored with the page and comes back in the
    // check-in below.
    session.playTime = 500;
    ASSERT_EQ(Save({1, 2, 3}), CloudSaveResult::SaveSuccess);

    // The same account signed in on a second device.
    std::filesystem::create_directories(Settings("second"));
    std::filesystem::copy_file(Settings("first") / "game-services-account",
                               Settings("second") / "game-services-account");
    ASSERT_TRUE(SignInToAccount(Settings("second")));
    ASSERT_TRUE(SignInAs("2c8b9e5c-3f40-4b72-8cbd-2e3f4a5b6c7d"));
    // Less than the 500 saved with the page, so the server's copy is the one further on.
    session.playTime = 10;
    CheckInRun restored;
    Start(restored, false);
    ASSERT_TRUE(FramesUntil(runtime, [&] { return restored.task.IsCompleted(); }));
    ASSERT_EQ(restored.handed.size(), 1u);
    // The page travels as Base64: the bytes 1, 2, 3 are 00000001 00000010 00000011, which cut into
    // groups of six bits give 0, 16, 8, 3, or AQID.
    EXPECT_EQ(restored.handed[0]->GetString("bytes"), "AQID");
    EXPECT_EQ(restored.handed[0]->GetInt64("playtime"), 500);

    // A device of another account: nothing to restore (the refusal of another account's access
    // id is the server's, tested with its endpoints).
    ASSERT_TRUE(SignInToAccount(Settings("third")));
    ASSERT_TRUE(SignInAs("3d9caf6d-4051-4c83-9dce-3f4a5b6c7d8e"));
    CheckInRun refused;
    Start(refused, false);
    ASSERT_TRUE(FramesUntil(runtime, [&] { return refused.task.IsCompleted(); }));
    EXPECT_TRUE(refused.handed.empty());
}

}  // namespace
