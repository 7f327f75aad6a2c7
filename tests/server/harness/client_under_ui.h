#pragma once
// The game's client side made ready under the UI root, as the app does before the main scene: the
// native bridge installed and started, the English text table, fresh start-up views and screen
// changer, the touches forgotten and the UI root built; the session and the director pointed at
// a server, with no check-in done yet; and the main scene built once the game services have
// answered the sign-in.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "screens/changer/screen_changer.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/main/main_scene.h"
#include "tests/server/harness/frames.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace testing_support {

inline void StartClientUnderUi(const std::shared_ptr<framework::DesktopNativeBridge>& bridge) {
    framework::ZrUtil::UseBridge(bridge);
    framework::ZrUtil::Init();
    framework::TextManager::Instance().Reset();
    framework::LocaleManager::ForgetRunLanguage();
    framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
    ui::StartupObject::ResetRegistry();
    screens::ScreenChanger::ResetClassState();
    engine::Input::Reset();
    engine::UICamera::ResetTouches();
    ui::UIRoot::Build();
}

inline void PointClientAt(const std::string& sessionUrl, const std::string& directorUrl) {
    framework::SubServer::ServerURL = sessionUrl;
    game::Director::Server = directorUrl;
    framework::SubServer::IsCheckedIn = false;
    framework::SubServer::NoticeBoard.reset();
}

// The bridge started, the game services signed in to, then the main scene built (its loading
// screen held weakly, as it goes by itself); false when its save page and models did not load.
inline bool BuildSignedInMainScene(engine::Runtime& runtime, game::GameRoot& game, screens::MainScene& scene,
                                   engine::Ref<screens::MainSceneLoading>& loading) {
    if (!FramesUntil(runtime, [] { return framework::ZrUtil::Initialized(); })) {
        return false;
    }
    framework::SocialManager::SignIn();
    if (!FramesUntil(runtime, [] { return framework::SocialManager::SignInRequestFinished.load(); })) {
        return false;
    }
    scene = screens::BuildMainScene(game);
    loading = scene.loading;
    return FramesUntil(runtime, [&] { return game.Data() != nullptr && game.Data()->IsLoadCompleted(); });
}

// The main screen of a signed-in game over one server, as the flow tests play it: the bridge on
// the test's folder, the client made ready under the UI root, a game root pointed at the server;
// `Build` signs in and builds the main scene. The bridge's work is drained before the game goes;
// a quit the game asks for runs `quit`.
struct SignedInMainScreen {
    SignedInMainScreen(const std::filesystem::path& folder, const std::string& serverUrl,
                       std::function<void()> quit = {})
        : bridge(StartedBridge(folder, std::move(quit))) {
        PointClientAt(serverUrl, serverUrl);
    }
    ~SignedInMainScreen() { bridge->Drain(); }
    SignedInMainScreen(const SignedInMainScreen&) = delete;
    SignedInMainScreen& operator=(const SignedInMainScreen&) = delete;

    bool Build(engine::Runtime& runtime) { return BuildSignedInMainScene(runtime, game, scene, loading); }

    std::shared_ptr<framework::DesktopNativeBridge> bridge;
    game::GameRoot game;
    screens::MainScene scene;
    engine::Ref<screens::MainSceneLoading> loading;

private:
    static std::shared_ptr<framework::DesktopNativeBridge> StartedBridge(const std::filesystem::path& folder,
                                                                         std::function<void()> quit) {
        auto started = std::make_shared<framework::DesktopNativeBridge>(
            framework::DesktopNativeBridge::Options{folder, {}, std::move(quit)});
        StartClientUnderUi(started);
        return started;
    }
};

}  // namespace testing_support
