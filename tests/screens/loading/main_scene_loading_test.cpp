// The main scene's loading: its progress label, its answer to every sign-in outcome (the notice,
// the stopped time and what closing the notice does), and a model that cannot load stopping it
// with the model's message.

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/hooks/hook_handle.h"
#include "framework/native/web_opener.h"
#include "framework/native/zr_util.h"
#include "framework/savepage/save_services.h"
#include "framework/session/sub_server.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/loading/sign_in_reaction.h"
#include "screens/main/main_scene.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/closed_port.h"
#include "tests/support/expected_errors.h"
#include "tests/support/resources_without.h"
#include "tests/support/save_test_env.h"
#include "tests/ui/quit_recorder.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/voc_popup.h"

namespace {

using Result = framework::SubServer::ActionResult;
using screens::MainSceneLoading;

TEST(MainSceneLoadingText, TheLabelShowsOneLessThanTheLoadersProgressAndNeverBelowZero) {
    const std::vector<std::pair<int32_t, std::string>> cases = {{0, "Loading...0%"},
                                                                {1, "Loading...0%"},
                                                                {2, "Loading...1%"},
                                                                {50, "Loading...49%"},
                                                                {100, "Loading...99%"}};
    for (const auto& [progress, text] : cases) {
        EXPECT_EQ(MainSceneLoading::ProgressText(progress), text);
    }
}

class MainSceneLoadingTest : public screenstest::ScreensFixture {
protected:
    MainSceneLoadingTest() {
        // The recorder takes the place of the platform bridge before the loader exists, so a quit
        // the loader asks for is counted in place of reaching the platform.
        framework::ZrUtil::UseBridge(quits);
        auto* object = engine::GameObject::Create("MainSceneLoading");
        loading = object->AddComponent<MainSceneLoading>();
        opener = framework::WebOpener::Install(pages);
        Frame();
    }
    ~MainSceneLoadingTest() override { framework::ZrUtil::UseBridge(nullptr); }

    // Records the pages asked to open.
    struct Pages : framework::WebOpener {
        void Open(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };

    // The message of the blocking notice on top, if one shows.
    std::optional<std::string> Notice() {
        // Walks from the newest popup to the oldest, skipping null entries and popups of other
        // kinds. With no notice showing the result is empty, which never equals an expected text,
        // so a missing notice fails the comparison.
        const std::vector<engine::GameObject*> list = ui::PopupManager::Instance()->Popups();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            engine::GameObject* popup = *it;
            if (auto* notice =
                    popup != nullptr ? popup->GetComponent<ui::LoadingNotificationPopup>() : nullptr) {
                return notice->Message->Text();
            }
        }
        return std::nullopt;
    }
    void CloseTop() {
        // Closes through the back key check, the path a player's key press takes, then runs 30
        // frames so that the closing and whatever it triggers are done before the next check.
        ui::PopupManager::Instance()->AndroidBackKeyPopupCheck();
        Frames(30);
    }

    std::shared_ptr<uitest::QuitRecorder> quits = std::make_shared<uitest::QuitRecorder>();
    MainSceneLoading* loading = nullptr;
    Pages pages;
    // Declared after the recorder of pages, so it is destroyed first and the hook's handle never
    // outlives the object it was installed for.
    framework::HookHandle opener;
};

TEST_F(MainSceneLoadingTest, EverySignInOutcomeShowsItsNoticeAndClosingItGoesOnStopsOrQuits) {
    struct Case {
        Result result;
        const char* key;
        bool stopsTime;
        bool goesOn;
        int quits;
        bool storePage;
    };
    // Three endings appear here. The first three results go on after the notice, a forced update
    // opens the store page and neither goes on nor quits, and the remaining four quit once.
    // Unknown and TooFrequent share the network failure's text.
    const Case cases[] = {
        {Result::ACMissmatch, "AbnormalBehaviour", false, true, 0, false},
        {Result::TokenMissmatch, "ErrorMismatchToken", false, true, 0, false},
        {Result::ClientUpdateSoft, "ClientUpdate", false, true, 0, false},
        {Result::ClientUpdateForce, "ClientUpdateForce", true, false, 0, true},
        {Result::ServerMaintain, "ErrorServerMaintain", true, false, 1, false},
        {Result::NetworkError, "NetworkError", false, false, 1, false},
        {Result::Unknown, "NetworkError", false, false, 1, false},
        {Result::TooFrequent, "NetworkError", false, false, 1, false},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(screens::ResultName(run.result));
        // Each result gets a new loader, because a sign-in finished by one case would otherwise
        // still count as finished in the next.
        auto* object = engine::GameObject::Create("Loader");
        auto* loader = object->AddComponent<MainSceneLoading>();
        // A quitting notice may end the loader with its scene.
        const engine::Ref<MainSceneLoading> alive(loader);
        // The recorders belong to the fixture and are shared by all cases, so they start from zero
        // each time.
        quits->quits = 0;
        pages.opened.clear();
        loader->SubServerSignIn(run.result);
        Frames(30);
        // A network failure's notice names the server it tried and how the local one starts.
        const bool network = std::string_view(run.key) == "NetworkError";
        // Only the network text has a second line, with the server's address filled in; the other
        // notices must match their text exactly, with nothing added.
        const std::string expected =
            network ? framework::TextManager::Get(run.key) + "\n" +
                          framework::TextManager::Get("NetworkErrorServer", framework::SubServer::ServerURL)
                    : framework::TextManager::Get(run.key);
        EXPECT_EQ(Notice(), expected);
        EXPECT_EQ(engine::Time::TimeScale(), run.stopsTime ? 0.0f : 1.0f);
        // A loader that is already gone counts as not finished here, so the check never reads a
        // destroyed object.
        EXPECT_FALSE(alive && alive->IsSignFinished()) << "nothing goes on before the notice is closed";
        CloseTop();
        if (alive) {
            EXPECT_EQ(alive->IsSignFinished(), run.goesOn);
        }
        // Checked after the notice is closed and outside the test for a living loader, since
        // quitting may have taken the loader away.
        EXPECT_EQ(quits->quits, run.quits);
        EXPECT_EQ(pages.opened.size(), run.storePage ? 1u : 0u);
        if (run.storePage && !pages.opened.empty()) {
            EXPECT_EQ(pages.opened.front(), framework::WebOpener::StorePageAddress());
        }
        // The time scale is global. Left at 0 by the maintenance case, it could make the network
        // case after it, which expects 1, fail.
        engine::Time::SetTimeScale(1.0f);
        // The object's plain pointer may be used only while the loader lives; if it has already
        // gone there is nothing left to destroy.
        if (alive) {
            engine::Destroy(object);
        }
        Frame();
    }
}

TEST_F(MainSceneLoadingTest, ABlockedPlayerGoesNoFurtherAndANetworkFailureNeverStacksOnAShowingNotice) {
    loading->SubServerSignIn(Result::Blocked);
    Frames(30);
    EXPECT_EQ(Notice(), framework::TextManager::Get("BlockedUser"));
    // Taken with the blocked notice showing, so an unchanged count after the second result means
    // that no popup was added.
    const int32_t open = ui::PopupManager::Instance()->PopupOpenCount();
    loading->SubServerSignIn(Result::NetworkError);
    Frames(30);
    EXPECT_EQ(ui::PopupManager::Instance()->PopupOpenCount(), open) << "no second notice over the first";
    CloseTop();
    // Closing this notice neither finishes the sign-in nor quits; it leads to the feedback form
    // searched for below.
    EXPECT_FALSE(loading->IsSignFinished());
    EXPECT_EQ(quits->quits, 0);
    bool form = false;
    // Looks through the whole list, as the form need not be the last popup in it.
    for (engine::GameObject* popup : ui::PopupManager::Instance()->Popups()) {
        form = form || (popup != nullptr && popup->GetComponent<ui::VOCPopup>() != nullptr);
    }
    EXPECT_TRUE(form) << "the feedback form follows the blocked notice";
}

TEST_F(MainSceneLoadingTest, AModelThatCannotLoadStopsTheLoaderWithItsMessage) {
    // The failed load is meant to report this error, so it is announced before anything tries to
    // load.
    testing_support::ExpectedErrors expected{"Data file not found: Data/HeroResearch"};
    // The fixture's own loader goes first, leaving the one built with the main scene as the only
    // loader.
    engine::Destroy(loading->gameObject());
    Frame();
    testing_support::ResourcesWithout missing("HeroResearch");
    testing_support::ScriptedCheckIn checkIn;
    framework::SaveServices::InstallCheckIn(&checkIn);
    // Set before the game root is built, so whatever it sends goes to a loopback port where
    // nothing listens.
    game::Director::Server =
        "http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort(SOCK_STREAM));
    game::GameRoot root({.session = false, .gameServices = nullptr});
    screens::MainScene scene = screens::BuildMainScene(root);
    // Loading runs over many frames, so the test waits for the failure to appear and stops here if
    // it does not, since the checks below read its value.
    ASSERT_TRUE(Until([&] { return scene.loading->Failure().has_value(); }, 30.0f, 0.1f));
    Frames(5);
    EXPECT_NE(scene.loading->Failure()->find("Data/HeroResearch"), std::string::npos);
    // The player sees the model's own message in the progress label, in place of a percentage.
    EXPECT_EQ(scene.loading->Progress->Text(), *scene.loading->Failure());
    EXPECT_FALSE(scene.loading->SignInResult().has_value()) << "no sign-in without the data";
    bool quitNotice = false;
    for (engine::GameObject* popup : ui::PopupManager::Instance()->Popups()) {
        auto* confirm = popup != nullptr ? popup->GetComponent<ui::ConfirmPopup>() : nullptr;
        // Searches within the message, because the notice may carry more than the localized
        // sentence. The flag stays true once a match is found, whatever popups follow.
        quitNotice =
            quitNotice || (confirm != nullptr && confirm->Message->Text().find(framework::TextManager::Get(
                                                     "GameDataError")) != std::string::npos);
    }
    EXPECT_TRUE(quitNotice) << "the data manager's notice that quits";
    EXPECT_FALSE(scene.loading->IsFinished());
    // The check-in is a local object, so its pointer is withdrawn before the test ends, and the
    // server address, which is static, returns to its default for later tests.
    framework::SaveServices::InstallCheckIn(nullptr);
    game::Director::Server = game::Director::DefaultServer();
}

}  // namespace
