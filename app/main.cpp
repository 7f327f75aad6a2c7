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
#include <cstdio>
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

// What --help prints: every option of the program.
constexpr const char* kUsage = R"(usage: herotown [option...]
Without options the game starts in a window (bash scripts/play also starts the local servers).
  --help                  this list
  --software              the window draws with the software renderer
  --screenshot PATH       saves a picture of the window after a second, then ends
  --headless              the game without a window, until it quits
  --seconds N             with --headless: ends after N seconds of real time
  --startup-shots FOLDER  plays the start to the main screen, saves a picture of each screen, ends
  --gallery               the skeleton gallery (every stand-in figure in turn, with sound)
  --gallery-page N        the gallery from its page N (counted from 1)
  --popups [ko|ja|en]     the popup showcase in that language (English without one)
  --popup-shots FOLDER    saves a picture of every dialog there, headless, and ends
  --unit-shots FOLDER     saves pictures of every battle figure in each motion there, and ends
  --demo                  the widget toolkit's demo screen
)";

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
        const char* option = argv[i];
        const bool hasValue = i + 1 < argc;
        auto is = [option](const char* name) { return std::strcmp(option, name) == 0; };
        auto valued = [&](const char* name) {
            if (!is(name)) {
                return false;
            }
            if (!hasValue) {
                std::fprintf(stderr, "herotown: %s needs a value (see --help)\n", name);
                std::exit(2);
            }
            return true;
        };
        if (is("--help") || is("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (is("--gallery")) {
            gallery = true;
        } else if (valued("--gallery-page")) {
            gallery = true;
            galleryPage = std::max(0, std::atoi(argv[++i]) - 1);
        } else if (is("--popups")) {
            popups = true;
            if (hasValue && argv[i + 1][0] != '-') {
                popupLanguage = LanguageOf(argv[++i]);
            }
        } else if (valued("--unit-shots")) {
            return devtools::SaveUnitShots(argv[i + 1]) > 0 ? 0 : 1;
        } else if (valued("--popup-shots")) {
            return SavePopupShots(argv[i + 1]);
        } else if (valued("--startup-shots")) {
            startupShots = argv[++i];
        } else if (is("--demo")) {
            demo = true;
        } else if (is("--headless")) {
            headless = true;
        } else if (valued("--seconds")) {
            seconds = static_cast<float>(std::atof(argv[++i]));
        } else if (is("--software")) {
            settings.window.software = true;
        } else if (valued("--screenshot")) {
            settings.screenshotPath = std::string(argv[++i]);
        } else {
            std::fprintf(stderr, "herotown: unknown option %s (see --help)\n", option);
            return 2;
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
