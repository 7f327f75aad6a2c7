#pragma once
// The main scene built through the composition root over the UI root, from a fresh save with the
// tutorial counted as done and a device id, against servers that answer nothing (a closed port)
// and without the loading screen: the village, the main menu and the guide mission banner as the
// player sees them.

#include <optional>
#include <string>

#include "engine/scene/scene_manager.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/game_root.h"
#include "screens/changer/screen_changer.h"
#include "screens/main/main_scene.h"
#include "screens/menu/main_menu.h"
#include "screens/startup/scene_names.h"
#include "screens/village/village_view.h"
#include "tests/game/session/fresh_play.h"
#include "tests/screens/screens_fixture.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_device_id.h"
#include "ui/popup/popup_manager.h"
#include "ui/widgets/startup_object.h"

namespace screenstest {

class MainScreenFixture : public ScreensFixture {
protected:
    MainScreenFixture() {
        game::fresh_play::Reset();
        // The save environment brings its own small text table; the screens read the game's.
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
    }
    ~MainScreenFixture() override {
        game.reset();
        game::fresh_play::Restore();
    }

    // Builds the main scene and frames until the page has loaded and the menu has prepared.
    void Start(bool tutorialFinished = true) {
        game.emplace(game::GameRoot::Options{.session = false});
        if (loadByName) {
            engine::SceneManager::Register(screens::kMainScene,
                                           [this] { scene = screens::BuildMainScene(*game); });
            engine::SceneManager::LoadSceneAsync(screens::kMainScene);
            ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == screens::kMainScene; }));
        } else {
            scene = screens::BuildMainScene(*game);
        }
        // No session to sign in to: the loading screen goes before its network notice would
        // cover the screen.
        engine::Destroy(scene.loading->gameObject());
        ASSERT_TRUE(
            Until([this] { return game->Data() != nullptr && game->Data()->IsLoadCompleted(); }, 10.0f));
        if (tutorialFinished) {
            game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        }
        ASSERT_TRUE(Until([] { return Menu() != nullptr && Menu()->IsPrepared(); }, 5.0f));
        ASSERT_TRUE(Until([] { return Village() != nullptr && Village()->IsReadyForUpdate(); }, 5.0f));
    }

    // Saves, then starts the game again from its saved page as a new process would (the director
    // lives on, as it does across scenes).
    void Restart() {
        // The popups live on the UI root, which outlives the game: they go with the game they show.
        if (ui::PopupManager* popups = ui::PopupManager::Instance()) {
            popups->CloseAllPopup();
            Seconds(1.0f);
        }
        ASSERT_TRUE(game->Data()->SaveData(true));
        engine::Destroy(game->Data()->gameObject());
        Frame();
        game.reset();
        engine::Destroy(scene.root);
        Frame();
        game::fresh_play::Reset();
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        ui::StartupObject::ResetRegistry();
        screens::ScreenChanger::ResetClassState();
        env.ReopenPreferences();
        ASSERT_NO_FATAL_FAILURE(Start()) << (env.quitNotices.empty() ? "" : env.quitNotices.front());
    }

    static screens::MainMenu* Menu() { return screens::MainMenu::Instance(); }
    static screens::VillageViewController* Village() { return screens::VillageViewController::Instance(); }

    // The object at the path under the component's, failing the test when there is none.
    static engine::GameObject* Find(engine::Component* from, const std::string& path) {
        engine::Transform* found = from->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // A tap, then long enough for a popup it opens to be placed.
    void TapAndSettle(engine::GameObject* object) {
        Tap(object);
        Seconds(0.4f);
    }

    // Start loads the main scene by name, as the title does: its objects wake only once the whole
    // scene is built.
    bool loadByName = false;
    testing_support::SaveTestEnv env;
    testing_support::ScopedDeviceId device{"main-screen-test-device"};
    std::optional<game::GameRoot> game;
    screens::MainScene scene;
};

}  // namespace screenstest
