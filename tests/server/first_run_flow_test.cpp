// A first run against the real server, played by injected clicks as a player plays it: the main
// scene's loading signs in and only then hands the screen to the tutorial, without waiting out
// the sign-up's wait for a push token; each message is
// tapped and each highlighted target clicked where it shows on screen (the store purchase, the
// decoration shop and its three picks, each decoration set down on the village slot the tutorial
// highlights, the second store) until the tutorial ends; then fifteen quick clicks in the
// dungeon, each pressed and released within one frame, are every one paid. A picture of each
// tutorial step is saved in the folder HEROTOWN_FIRST_RUN_SHOTS names (by default
// "first_run_shots" in the working folder).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/core/zr_resource.h"
#include "game/progression/achievement_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/progression/tutorial/tutorial_step.h"
#include "game/progression/tutorial/tutorial_user_action.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/clicks.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/save_test_env.h"
#include "ui/root/ui_root.h"
#include "ui/units/hero_store_purchase_popup.h"
#include "ui/widgets/startup_object.h"

namespace {

using framework::SubServer;
using game::TutorialTarget;
using testing_support::FramesUntil;

constexpr float kFrame = 1.0f / 30.0f;

class FirstRunFlowTest : public ::testing::Test {
protected:
    FirstRunFlowTest() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        framework::Util::SetUUID("unknown");
        game::BattleModel::Dungeon().Reset();
        const char* named = std::getenv("HEROTOWN_FIRST_RUN_SHOTS");
        folder = named != nullptr && *named != '\0' ? named : "first_run_shots";
        std::filesystem::create_directories(folder);
    }
    ~FirstRunFlowTest() override {
        game::BattleModel::Dungeon().Reset();
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        SubServer::ServerURL = SubServer::DefaultServerURL();
        known_save_state::ResetAll();
        engine::Time::SetTimeScale(1.0f);
    }

    void Frame() {
        testing_support::Frame(*runtime, kFrame);
        engine::Input::EndFrame();
    }
    // A press, a frame, the release and a frame at the widget's place on screen, as a finger does.
    void Click(engine::GameObject* object) { testing_support::ClickOn(*runtime, object, kFrame); }
    void Picture(const std::string& name) {
        engine::UICamera::RenderAll(*renderer);
        EXPECT_TRUE(
            renderer->ReadPixels().SavePng((std::filesystem::path(folder) / (name + ".png")).string()));
    }
    // What the player clicks for the action highlighted now; none while nothing is.
    static engine::GameObject* ClickTarget(TutorialTarget target) {
        screens::TutorialViewController* views = screens::TutorialViewController::Instance();
        if (views == nullptr || !views->UserAction->gameObject()->ActiveSelf() ||
            !views->UserAction->BG->gameObject()->ActiveSelf()) {
            return nullptr;
        }
        engine::Widget* widget = screens::TutorialViewController::Resolve(target);
        if (widget == nullptr || !widget->gameObject()->ActiveInHierarchy()) {
            return nullptr;
        }
        if (target == TutorialTarget::HeroStorePopupFirstCell) {
            // The cell's purchase button builds the store.
            auto* cell = widget->gameObject()->GetComponent<ui::HeroStorePurchasePopupCell>();
            return cell != nullptr ? cell->PurchaseButton.Get() : nullptr;
        }
        return widget->gameObject();
    }

    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    engine::Runtime* runtime = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    std::string folder;
};

TEST_F(FirstRunFlowTest, ATutorialPlayedByClicksThenQuickClicksInTheDungeonAreEachPaid) {
    ASSERT_NE(renderer, nullptr);
    engine::Runtime engineRun;
    runtime = &engineRun;
    {
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        game::GameRoot& game = screen.game;
        engine::Ref<screens::MainSceneLoading>& loading = screen.loading;
        ASSERT_TRUE(screen.Build(engineRun));
        // A desktop answers its push token and country at once: once checked in, the sign-up
        // waits for neither.
        game::Director* director = game.MainDirector();
        ASSERT_NE(director, nullptr);
        ASSERT_TRUE(FramesUntil(engineRun, [] { return SubServer::IsCheckedIn; }));
        for (int frame = 0; frame < 5 && !director->SignUpRequested(); ++frame) {
            testing_support::Frame(engineRun, 0.001f);
            screen.bridge->Drain();
        }
        EXPECT_TRUE(director->SignUpRequested()) << "the sign-up waits out no push token";
        // The tutorial waits for the loading cover to go.
        const double loaded = engine::Time::RealtimeSinceStartup();
        bool earlyTutorial = false;
        ASSERT_TRUE(FramesUntil(
            engineRun,
            [&] {
                earlyTutorial = earlyTutorial || (loading && game.Tutorial().IsRunning());
                return !loading;
            },
            0.05f));
        EXPECT_FALSE(earlyTutorial) << "nothing of the tutorial shows over the loading cover";
        std::printf("first run: the loading cover stayed %.2f s after the page had loaded\n",
                    engine::Time::RealtimeSinceStartup() - loaded);
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        ASSERT_TRUE(game.Tutorial().IsRunning());
        Picture("0_opening");

        int pictures = 0;
        int clicks = 0;
        std::string last;
        for (int frame = 0; frame < 20000 && !game::TutorialModel::Finished(); ++frame) {
            Frame();
            screens::TutorialViewController* views = screens::TutorialViewController::Instance();
            game::TutorialStep* step = game.Tutorial().CurrentStep();
            if (views == nullptr || step == nullptr) {
                continue;
            }
            const int state = static_cast<int>(game::TutorialModel::State());
            if (game.Tutorial().AcceptsTap() && views->Messanger->IsShowing()) {
                const std::string name = std::to_string(state) + "_message_" + std::to_string(++pictures);
                Picture(name);
                ASSERT_NO_FATAL_FAILURE(Click(views->Messanger->MessagePanel.Get()));
                ++clicks;
                continue;
            }
            if (!step->HasAction() || step->GetUserAction() == nullptr) {
                continue;
            }
            const TutorialTarget target = step->GetUserAction()->Target();
            if (engine::GameObject* object = ClickTarget(target)) {
                // Give the mask its fade, then the picture of the step as the player sees it.
                for (int i = 0; i < 15; ++i) {
                    Frame();
                }
                Picture(std::to_string(state) + "_action_" + std::to_string(++pictures) + "_target_" +
                        std::to_string(static_cast<int>(target)));
                ASSERT_NO_FATAL_FAILURE(Click(object));
                ++clicks;
            }
        }
        ASSERT_TRUE(game::TutorialModel::Finished())
            << "stopped in state " << static_cast<int>(game::TutorialModel::State()) << " after " << clicks
            << " clicks";
        EXPECT_EQ(game::HeroStoreStatus::GetOpenedTowerNumber(), 2);
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        Picture("6_tutorial_done");
        std::printf("first run: %d pictures of the tutorial in %s\n", pictures + 2, folder.c_str());

        // Quick clicks in the dungeon: each pressed and released before one frame, a third of a
        // second apart (the touch gold pays one tap a quarter second).
        int paid = 0;
        constexpr int kQuickClicks = 15;
        const int32_t taps = game::AchievementStatus::Instance().TouchGoldCount.Value();
        for (int i = 0; i < kQuickClicks; ++i) {
            const int64_t gold = game::ZrResource::Value(game::ZrResourceTypes::Gold);
            const engine::PointF at{300.0f + 20.0f * static_cast<float>(i), 560.0f};
            engine::Input::InjectTouch(0, at, engine::TouchPhase::Began);
            engine::Input::InjectTouch(0, at, engine::TouchPhase::Ended);
            Frame();
            paid += game::ZrResource::Value(game::ZrResourceTypes::Gold) > gold ? 1 : 0;
            for (int f = 0; f < 10; ++f) {
                Frame();
            }
        }
        EXPECT_EQ(paid, kQuickClicks) << "every quick click earns its gold";
        EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), taps + kQuickClicks);
        Picture("7_quick_clicks");

        runtime->SetApplicationPause(true);
    }
    framework::ZrUtil::UseBridge(nullptr);
}

}  // namespace
