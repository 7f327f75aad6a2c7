// The main scene's loading against the real server, one start of the app after another on the
// same device: each answer the operators set with `herotown-server operate` (abnormal play, a
// blocked player, a soft and a forced client update, maintenance, an unreachable server) is
// answered by its notice and what closing it does, and a plain sign-in reaches the main screen
// with the server's notice board shown once.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "framework/hooks/hook_handle.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/web_opener.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "server/commands/operate_command.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/closed_port.h"
#include "tests/support/expected_errors.h"
#include "tests/support/save_test_env.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/notice_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace {

using Result = framework::SubServer::ActionResult;
using framework::SubServer;
using testing_support::FramesUntil;

// Records the pages asked to open.
struct Pages : framework::WebOpener {
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// What one start of the app saw.
struct AppStart {
    std::optional<Result> signIn;
    std::optional<std::string> notice;  // the blocking notice's text
    bool noticeBoard = false;           // a notice of the server's board opened
    bool mainScreen = false;            // the loading screen went and the main screen shows
    int quits = 0;
    std::vector<std::string> opened;
    std::string device;
};

void Frames(engine::Runtime& runtime, int count, float delta) {
    for (int i = 0; i < count; ++i) {
        testing_support::Frame(runtime, delta);
    }
}

class MainSceneSignInTest : public ::testing::Test {
protected:
    MainSceneSignInTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
    }
    ~MainSceneSignInTest() override {
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        SubServer::ServerURL = SubServer::DefaultServerURL();
        known_save_state::ResetAll();
    }

    void Operate(const std::vector<std::string>& words) {
        server::ServerSettings settings;
        settings.databasePath = server.DatabasePath();
        std::string output;
        ASSERT_EQ(server::RunOperateCommand(words, settings, output), 0) << output;
    }

    static std::optional<std::string> BlockingNotice() {
        for (engine::GameObject* popup : ui::PopupManager::Instance()->Popups()) {
            if (auto* notice =
                    popup != nullptr ? popup->GetComponent<ui::LoadingNotificationPopup>() : nullptr) {
                return notice->Message->Text();
            }
        }
        return std::nullopt;
    }

    // One start of the app: the UI root, the main scene built through the composition root, the
    // loading until the sign-in's answer; then its notice is closed and the start goes on as far
    // as it may. The app goes to the background at the end (the page is saved).
    AppStart Start(const std::string& sessionUrl) {
        AppStart run;
        framework::HookHandle opener = framework::WebOpener::Install(pages);
        pages.opened.clear();
        {
            engine::Runtime runtime;
            auto bridge = std::make_shared<framework::DesktopNativeBridge>(
                framework::DesktopNativeBridge::Options{env.folder.Path(), {}, [&run] { ++run.quits; }});
            testing_support::StartClientUnderUi(bridge);
            game::GameRoot game;
            testing_support::PointClientAt(sessionUrl, server.BaseUrl());
            EXPECT_TRUE(FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); }));
            framework::SocialManager::SignIn();
            EXPECT_TRUE(
                FramesUntil(runtime, [] { return framework::SocialManager::SignInRequestFinished.load(); }));
            screens::MainScene scene = screens::BuildMainScene(game);
            engine::Ref<screens::MainSceneLoading> loading(scene.loading);
            // Short frames while the check-in talks to the server, then longer ones for the
            // sign-up's wait; the result is taken as it comes (the loader may go soon after).
            const auto signedIn = [&] {
                if (loading && loading->SignInResult()) {
                    run.signIn = loading->SignInResult();
                }
                if (!loading && !run.signIn) {
                    // It goes by itself in the frame of the answer only after a success.
                    run.signIn = SubServer::Instance()->IsAuthorized() ? Result::Success : Result::Unknown;
                }
                return run.signIn.has_value();
            };
            FramesUntil(runtime, [&] {
                return signedIn() || (game.Data() != nullptr && game.Data()->IsLoadCompleted());
            });
            EXPECT_TRUE(FramesUntil(runtime, signedIn, 0.02f));
            Frames(runtime, 20, 0.05f);
            run.notice = BlockingNotice();
            if (run.notice) {
                ui::PopupManager::Instance()->AndroidBackKeyPopupCheck();
            }
            run.mainScreen = FramesUntil(
                runtime, [&] { return !loading; }, 0.05f, 3000);
            for (engine::GameObject* popup : ui::PopupManager::Instance()->Popups()) {
                run.noticeBoard =
                    run.noticeBoard || (popup != nullptr && popup->GetComponent<ui::NoticePopup>());
            }
            if (run.signIn == Result::Success) {
                // Later starts show the board: the tutorial is over by then.
                game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
            }
            run.device = framework::Util::GetUniqueID();
            engine::Time::SetTimeScale(1.0f);
            runtime.SetApplicationPause(true);
            bridge->Drain();
            framework::ZrUtil::UseBridge(nullptr);
        }
        run.opened = pages.opened;
        // A new process: nothing in memory, the preferences read back from their file.
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
        env.ReopenPreferences();
        return run;
    }

    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    Pages pages;
};

TEST_F(MainSceneSignInTest, EachOutcomeTheOperatorsSetIsAnsweredByItsNoticeAndWhatClosingItDoes) {
    testing_support::ExpectedErrors expected{"the game-services account was not registered"};
    const AppStart first = Start(server.BaseUrl());
    ASSERT_EQ(first.signIn, Result::Success);
    EXPECT_FALSE(first.notice.has_value());
    EXPECT_TRUE(first.mainScreen);
    const std::string device = first.device;

    Operate({"notice", "add", "The raid season begins on Friday."});
    const AppStart withBoard = Start(server.BaseUrl());
    EXPECT_EQ(withBoard.signIn, Result::Success);
    EXPECT_TRUE(withBoard.mainScreen);
    EXPECT_TRUE(withBoard.noticeBoard) << "the server's notices once the tutorial is over";
    Operate({"notice", "clear"});

    struct Case {
        const char* name;
        std::vector<std::string> set;
        std::vector<std::string> unset;
        Result result;
        const char* notice;
        bool mainScreen;
        int quits;
        bool storePage;
    };
    const std::string closed =
        "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort(SOCK_STREAM));
    const std::vector<Case> cases = {
        {"abnormal play",
         {"player", "abnormal", device},
         {},
         Result::ACMissmatch,
         "AbnormalBehaviour",
         true,
         0,
         false},
        {"soft update",
         {"client-version", "latest", "99.0"},
         {"client-version", "clear"},
         Result::ClientUpdateSoft,
         "ClientUpdate",
         true,
         0,
         false},
        {"forced update",
         {"client-version", "required", "99.0"},
         {"client-version", "clear"},
         Result::ClientUpdateForce,
         "ClientUpdateForce",
         false,
         0,
         true},
        {"blocked",
         {"player", "block", device},
         {"player", "unblock", device},
         Result::Blocked,
         "BlockedUser",
         false,
         0,
         false},
        {"maintenance",
         {"maintenance", "on"},
         {"maintenance", "off"},
         Result::ServerMaintain,
         "ErrorServerMaintain",
         false,
         1,
         false},
        {"no server", {}, {}, Result::NetworkError, "NetworkError", false, 1, false},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        if (!run.set.empty()) {
            Operate(run.set);
        }
        const bool unreachable = run.result == Result::NetworkError;
        const AppStart seen = Start(unreachable ? closed : server.BaseUrl());
        EXPECT_EQ(seen.signIn, run.result);
        // Without a server the notice names the address it tried and how the local one starts.
        const std::string expected = unreachable
                                         ? framework::TextManager::Get(run.notice) + "\n" +
                                               framework::TextManager::Get("NetworkErrorServer", closed)
                                         : framework::TextManager::Get(run.notice);
        EXPECT_EQ(seen.notice, expected);
        EXPECT_EQ(seen.mainScreen, run.mainScreen);
        EXPECT_EQ(seen.quits, run.quits);
        EXPECT_EQ(seen.opened, run.storePage
                                   ? std::vector<std::string>{framework::WebOpener::StorePageAddress()}
                                   : std::vector<std::string>{});
        if (!run.unset.empty()) {
            Operate(run.unset);
        }
    }
    EXPECT_EQ(Start(server.BaseUrl()).signIn, Result::Success) << "the abnormal-play answer comes once";
}

}  // namespace
