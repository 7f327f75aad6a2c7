// The program. The window starts at the logo scene, goes through the title (and the story on the
// first run) to the main scene, which builds the game through its composition root
// (game/session/game_root.h): the save page, every model, the director and the servers' sessions.
// --headless runs the game without a window (the main scene's loading without its screen), until
// it quits or, with --seconds N, for N seconds of real time.
// Window options: --renderer auto|gl|software (the renderer the window draws with: by default
// the accelerated one unless its GL driver draws in software, where the software renderer costs
// less; --software is --renderer software), --draw-threads N (the software renderer's drawing
// threads beside the main thread; 0 draws on the main thread), --screenshot PATH (saved after a
// second, then the program ends).
// A developer build also serves the developer tools in place of the game (--gallery, --preview,
// --popup-shots ...: app/developer_options.h); the player's program refuses them.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "app/developer_options.h"
#include "engine/engine.h"
#include "engine/platform/memory_use.h"
#include "engine/platform/paths.h"
#include "engine/ui/display.h"
#include "framework/native/desktop_native_bridge.h"
#include "framework/native/web_opener.h"
#include "framework/native/zr_util.h"
#include "game/session/game_root.h"
#include "screens/main/game_start.h"
#include "screens/main/window_sound.h"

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
    game::GameRoot& Root() { return m_root; }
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

constexpr size_t kKilobyte = 1024;

// Ends the run after a number of seconds of real time, logging the heap in use.
class RunTimer : public engine::Behaviour {
public:
    explicit RunTimer(float seconds) : m_seconds(seconds) {}

protected:
    void Start() override { StartRoutine(End()); }

private:
    engine::Routine End() {
        co_await engine::WaitForSecondsRealtime{m_seconds};
        engine::Log::Info("herotown: {} s have passed, the headless run ends", m_seconds);
        engine::Log::Info("measure: heap {} KB", engine::MemoryUse::Now().heapBytes / kKilobyte);
        engine::Application::Quit();
    }

    float m_seconds;
};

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

constexpr int kMostDrawThreads = 16;

// What --help prints: every option of the program.
constexpr const char* kUsage = R"(usage: herotown [option...]
Without options the game starts in a window (bash scripts/play also starts the local servers).
  --help                  this list
  --renderer auto|gl|software
                          the renderer the window draws with (auto: the accelerated one, unless
                          its GL driver draws in software, as without a graphics processor)
  --software              the window draws with the software renderer (--renderer software)
  --draw-threads N        threads that draw the software renderer's frames beside the main
                          thread (0: the main thread draws them; by default up to 4)
  --screenshot PATH       saves a picture of the window after a second, then ends
  --headless              the game without a window, until it quits
  --seconds N             with --headless: ends after N seconds of real time
)";

int main(int argc, char** argv) {
    engine::DisplaySettings settings;
    settings.window.title = "herotown";
    bool headless = false;
    float seconds = 0.0f;
    app::DeveloperRequest tool;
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
            std::fputs(app::DeveloperUsage().c_str(), stdout);
            return 0;
        }
        if (const app::DeveloperOption* developer = app::FindDeveloperOption(option)) {
            if (!app::HasDeveloperTools()) {
                std::fprintf(stderr, "herotown: %s needs a developer build (bash scripts/play --dev %s)\n",
                             option, option);
                return 1;
            }
            if (!app::ReadDeveloperOption(*developer, argc, argv, i, tool)) {
                std::fprintf(stderr, "herotown: %s needs a value (see --help)\n", option);
                return 2;
            }
        } else if (is("--headless")) {
            headless = true;
        } else if (valued("--seconds")) {
            seconds = static_cast<float>(std::atof(argv[++i]));
        } else if (is("--software")) {
            settings.window.renderer = engine::RendererChoice::Software;
        } else if (valued("--renderer")) {
            const std::string choice = argv[++i];
            if (choice == "auto") {
                settings.window.renderer = engine::RendererChoice::Automatic;
            } else if (choice == "gl") {
                settings.window.renderer = engine::RendererChoice::Accelerated;
            } else if (choice == "software") {
                settings.window.renderer = engine::RendererChoice::Software;
            } else {
                std::fprintf(stderr, "herotown: --renderer takes auto, gl or software (see --help)\n");
                return 2;
            }
        } else if (valued("--draw-threads")) {
            const int threads = std::atoi(argv[++i]);
            if (threads < 0 || threads > kMostDrawThreads) {
                std::fprintf(stderr, "herotown: --draw-threads takes 0 to %d (see --help)\n",
                             kMostDrawThreads);
                return 2;
            }
            settings.window.drawThreads = threads;
        } else if (valued("--screenshot")) {
            settings.screenshotPath = std::string(argv[++i]);
        } else {
            std::fprintf(stderr, "herotown: unknown option %s (see --help)\n", option);
            return 2;
        }
    }
    if (const std::optional<int> done = app::RunToolWithoutWindow(tool)) {
        return *done;
    }
    if (headless) {
        return RunHeadless(seconds);
    }
    engine::Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    if (!app::ShowsToolScene(tool)) {
        // The start's pictures decode on the workers while the window opens and the logo shows.
        screens::PrepareStart();
    }
    auto display = engine::Display::Open(runtime, settings);
    if (!display) {
        engine::Log::Error("herotown: no window could be opened");
        return 1;
    }
    if (app::BuildToolScene(tool)) {
        return runtime.Run();
    }
    if (!app::PrepareGame(tool)) {
        return 1;
    }
    screens::WindowSound sound(runtime);
    Game game(true);
    game.StartWindowed();
    runtime.AddLoopHook(engine::Runtime::LoopHook::AfterFrame,
                        [&display] { screens::UploadAheadWhileTheTitleShows(display->GetRenderer()); });
    app::AfterGameStarted(tool, game.Root());
    return runtime.Run();
}
