// The option popup's cloud save over the main screen against the server on loopback: with the
// save-data warning, answering no uploads nothing; yes uploads the page, and the success clears
// the warning.
#include <gtest/gtest.h>

#include <memory>

#include "engine/http/http_client.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "server/storage/database.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/clicks.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/signed_in_flow_state.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/option_popup.h"

namespace {

using framework::SubServer;

// Plays the option popup's cloud save by clicks on a signed-in main screen, and judges the outcome
// from both ends: the client's toast and warning flag, and the rows in the server's database.
// Clicks and waits advance the runtime by frames, which is how popups open and requests get
// answered. The popup helpers look at the top of the shared popup stack, so a step must let the
// previous one finish before it asks what is showing.
class OptionCloudSave : public ::testing::Test {
protected:
    // The warning lives in statics that outlast the fixture; left set, it would reach later tests
    // in the same process.
    ~OptionCloudSave() override {
        SubServer::SaveDataWarning = false;
        SubServer::SaveDataWarningDate.clear();
    }

    void Tap(engine::Runtime& runtime, engine::GameObject* object) {
        testing_support::ClickOn(runtime, object, 1.0f / 60.0f);
    }
    // Passes game time, not clock time: half a second is about ten frames of 0.05.
    void Wait(engine::Runtime& runtime, float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            testing_support::Frame(runtime, 0.05f);
        }
    }
    static engine::GameObject* Child(engine::GameObject* popup, const char* path) {
        engine::Transform* found = popup->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Null both when the stack is empty and when the popup on top is of another type.
    static ui::YesOrNoPopup* Question() {
        const auto popups = ui::PopupManager::Instance()->Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<ui::YesOrNoPopup>();
    }
    // Reads the server's file through a connection of its own and counts the copies of all
    // players, so the test compares against an earlier count.
    int CloudCopies() {
        server::Database db(server.DatabasePath());
        server::Statement query = db.Prepare("SELECT COUNT(*) FROM cloud_saves");
        return query.Step() ? static_cast<int>(query.Integer(0)) : -1;
    }

    // Members are destroyed in reverse order, so the save environment outlives the server and the
    // flow state.
    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    testing_support::SignedInFlowState flowState;
};

TEST_F(OptionCloudSave, WithTheWarningNoUploadsNothingAndASuccessClearsIt) {
    // The runtime stands outside the inner block so that the screen built on it is torn down
    // first.
    engine::Runtime runtime;
    {
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        // A reference to the screen's own handle, not a copy: the wait below ends when that handle
        // becomes empty.
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(screen.Build(runtime));
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        ASSERT_TRUE(testing_support::FramesUntil(
            runtime, [&] { return !loading; }, 0.05f));
        ASSERT_TRUE(framework::SocialManager::SignedIn.load());
        const int before = CloudCopies();

        // Set by hand once loading has gone, so the first tap on save has to ask before
        // overwriting.
        SubServer::SaveDataWarning = true;
        SubServer::SaveDataWarningDate = "December 29, 2026. 9:00:00 +00:00";
        ui::OptionPopup* popup = ui::OptionPopup::Show();
        ASSERT_NE(popup, nullptr);
        Wait(runtime, 0.5f);
        Tap(runtime, Child(popup->gameObject(), "Window/AOSArea/SaveButton"));
        Wait(runtime, 0.5f);
        ASSERT_NE(Question(), nullptr) << "the overwrite question";
        Tap(runtime, Child(Question()->gameObject(), "Window/NoButton"));
        Wait(runtime, 1.0f);
        // The one-second wait before this gives an upload started by mistake time to show itself,
        // in the toast or as a new row.
        EXPECT_NE(ui::ToastPopup::LastMessage(), "Saving to the cloud.") << "no upload started";
        EXPECT_EQ(CloudCopies(), before) << "no uploads nothing";
        EXPECT_TRUE(SubServer::SaveDataWarning);

        // The same popup pointer is used again, which relies on "no" closing the question and
        // leaving the options open.
        Tap(runtime, Child(popup->gameObject(), "Window/AOSArea/SaveButton"));
        Wait(runtime, 0.5f);
        ASSERT_NE(Question(), nullptr);
        Tap(runtime, Child(Question()->gameObject(), "Window/YesButton"));
        // The success toast marks the end of the request; checked any earlier, the flag and the
        // row count could still be the old ones. The text is compared in English, so the test
        // depends on the game running in that language.
        ASSERT_TRUE(testing_support::FramesUntil(
            runtime, [] { return ui::ToastPopup::LastMessage() == "Saved to the cloud."; }, 0.05f));
        EXPECT_FALSE(SubServer::SaveDataWarning);
        EXPECT_EQ(CloudCopies(), before + 1);
        // Passes whether the question has left the stack or is still on it but inactive.
        EXPECT_FALSE(Question() != nullptr && Question()->gameObject()->ActiveInHierarchy());
        runtime.SetApplicationPause(true);
    }
}

}  // namespace
