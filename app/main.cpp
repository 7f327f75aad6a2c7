// The program. The window starts at the logo scene, goes through the title (and the story on the
// first run) to the main scene, which builds the game through its composition root
// (game/session/game_root.h): the save page, every model, the director and the servers' sessions.
// Instead of the game: --gallery shows the skeleton gallery (every stand-in skeleton in turn, with
// sound), --gallery-page N from its page N (counted from 1); --popups [ko|ja|en] the popup
// showcase (a question over a toast over a confirmation, to click through); --popup-shots FOLDER
// saves a picture of every dialog in Korean, Japanese and English there, headless, and ends;
// --unit-shots FOLDER saves pictures of every battle figure in each motion there, and ends;
// --demo the widget toolkit's demo screen; --startup-shots FOLDER plays the start from the logo
// to the main scene and saves a picture of each of its screens there, then ends.
// --headless runs the game without a window (the main scene's loading without its screen), until
// it quits or, with --seconds N, for N seconds of real time.
// Window options: --software (the software renderer), --screenshot PATH (saved after a second,
// then the program ends).

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devtools/demo/demo_scene.h"
#include "devtools/gallery/skeleton_gallery.h"
#include "devtools/popups/popup_showcase.h"
#include "devtools/startup/startup_shots.h"
#include "devtools/unitshots/unit_shots.h"
#include "engine/engine.h"
#include "engine/platform/paths.h"
#include "engine/render/screen.h"
#include "engine/ui/display.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/web_opener.h"
#include "framework/native/zr_util.h"
#include "game/session/game_root.h"
#include "screens/main/game_start.h"

namespace {

// The game built through its composition root over the desktop's native plug-in. In a window it
// starts at the logo scene; headless, the main scene's data manager (the save page and every
// model), director (the primary server's sign-up) and loading (the session's sign-in) start at
// once.
class Game {
public:
    // With a window, web addresses open in the system's opener; headless they are only logged.
    explicit Game(bool withWindow)
        : m_root{game::GameRoot::Options{.tutorialPlayer =
                                             withWindow ? game::GameRoot::Options::TutorialPlayer::None
                                                        : game::GameRoot::Options::TutorialPlayer::Auto}} {
        if (withWindow) {
            m_opened = framework::WebOpener::Install(m_webOpener);
        }
        framework::ZrUtil::UseBridge(m_bridge);
    }
    ~Game() {
        m_bridge->Drain();
        framework::ZrUtil::UseBridge(nullptr);
    }

    void StartWindowed() { screens::StartGame(m_root); }
    void StartHeadless() {
        framework::ZrUtil::Init();
        screens::StartHeadless(m_root);
    }

private:
    std::shared_ptr<framework::DesktopNativeBridge> m_bridge =
        std::make_shared<framework::DesktopNativeBridge>(framework::DesktopNativeBridge::Options{
            engine::Paths::PersistentDataPath(), framework::DesktopNativeBridge::ProcessEnvironment(),
            [] { engine::Application::Quit(); }});
    framework::SystemWebOpener m_webOpener;
    framework::HookHandle m_opened;
    // In a window the player follows the tutorial's views; headless a stand-in plays it through.
    game::GameRoot m_root;
};

// Ends the run after a number of seconds of real time.
class RunTimer : public engine::Behaviour {
public:
    explicit RunTimer(float seconds) : m_seconds(seconds) {}

protected:
    void Start() override { StartRoutine(End()); }

private:
    engine::Routine End() {
        co_await engine::WaitForSecondsRealtime{m_seconds};
        engine::Log::Info("herotown: {} s have passed, the headless run ends", m_seconds);
        engine::Application::Quit();
    }

    float m_seconds;
};

framework::SupportedLanguages LanguageOf(const char* code) {
    if (std::strcmp(code, "ko") == 0) {
        return framework::SupportedLanguages::Korean;
    }
    if (std::strcmp(code, "ja") == 0) {
        return framework::SupportedLanguages::Japanese;
    }
    return framework::SupportedLanguages::English;
}

int SavePopupShots(const std::string& folder) {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    engine::Screen::SetSize(1280, 720);
    devtools::PopupShowcase::Build(framework::SupportedLanguages::English)->SaveShots(folder);
    return runtime.Run();
}

int RunHeadless(float seconds) {
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    Game game(false);
    game.StartHeadless();
    if (seconds > 0.0f) {
        engine::GameObject::Create("RunTimer")->AddComponent<RunTimer>(seconds);
    }
    engine::Log::Info("herotown: running the game headless");
    return runtime.Run();
}

}  // namespace

int main(int argc, char** argv) {
    engine::DisplaySettings settings;
    settings.window.title = "herotown";
    bool gallery = false;
    int galleryPage = 0;
    bool popups = false;
    bool headless = false;
    bool demo = false;
    std::string startupShots;
    float seconds = 0.0f;
    framework::SupportedLanguages popupLanguage = framework::SupportedLanguages::English;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gallery") == 0) {
            gallery = true;
            continue;
        }
        if (std::strcmp(argv[i], "--gallery-page") == 0 && i + 1 < argc) {
            gallery = true;
            galleryPage = std::max(0, std::atoi(argv[++i]) - 1);
            continue;
        }
        if (std::strcmp(argv[i], "--popups") == 0) {
            popups = true;
            if (i + 1 < argc && argv[i + 1][0] != '-') {
                popupLanguage = LanguageOf(argv[++i]);
            }
            continue;
        }
        if (std::strcmp(argv[i], "--unit-shots") == 0 && i + 1 < argc) {
            return devtools::SaveUnitShots(argv[i + 1]) > 0 ? 0 : 1;
        }
        if (std::strcmp(argv[i], "--popup-shots") == 0 && i + 1 < argc) {
            return SavePopupShots(argv[i + 1]);
        }
        if (std::strcmp(argv[i], "--startup-shots") == 0 && i + 1 < argc) {
            startupShots = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--demo") == 0) {
            demo = true;
            continue;
        }
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
            continue;
        }
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = static_cast<float>(std::atof(argv[++i]));
            continue;
        }
        if (std::strcmp(argv[i], "--software") == 0) {
            settings.window.software = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            settings.screenshotPath = std::string(argv[++i]);
        }
    }
    if (headless) {
        return RunHeadless(seconds);
    }
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    auto display = engine::Display::Open(runtime, settings);
    if (!display) {
        engine::Log::Error("herotown: no window could be opened");
        return 1;
    }
    if (gallery) {
        devtools::SkeletonGallery::Build()->SetFirstPage(galleryPage);
        return runtime.Run();
    }
    if (popups) {
        devtools::PopupShowcase::Build(popupLanguage)->OpenStackSoon();
        return runtime.Run();
    }
    if (demo) {
        devtools::demo::BuildDemoScene(1000);
        return runtime.Run();
    }
    Game game(true);
    game.StartWindowed();
    if (!startupShots.empty()) {
        devtools::StartupShots::Start(startupShots);
    }
    return runtime.Run();
}
