#include "devtools/startup/startup_shots.h"

#include <filesystem>
#include <utility>

#include "devtools/startup/start_scenes.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/main_thread.h"
#include "engine/scene/find.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/story_scene.h"
#include "screens/startup/title_scene.h"

namespace devtools {

namespace {

constexpr float kLogoShows = 1.2f;
constexpr float kSettle = 0.5f;
constexpr float kLongestWait = 60.0f;

}  // namespace

StartupShots* StartupShots::Start(std::string folder) {
    engine::Preferences::DeleteKey(screens::kStoryShownPreference);
    auto* object = engine::GameObject::Create("StartupShots");
    object->DontDestroyOnLoad();
    auto* shots = object->AddComponent<StartupShots>();
    shots->m_folder = std::move(folder);
    shots->m_camera = engine::SdlRenderer::CreateOffscreen(1280, 720);
    shots->StartRoutine(shots->TakeShots());
    return shots;
}

void StartupShots::Shot(const char* name) {
    const std::string path = m_folder + "/" + name + ".png";
    engine::UICamera::RenderAll(*m_camera);
    if (m_camera->SaveScreenshot(path)) {
        engine::Log::Info("startup shots: saved {}", path);
    }
}

engine::Routine StartupShots::TakeShots() {
    std::filesystem::create_directories(m_folder);
    co_await engine::WaitUntil{[] { return Shows(screens::kLogoScene); }};
    co_await engine::WaitForSecondsRealtime{kLogoShows};
    Shot("logo");

    co_await engine::WaitUntil{[] { return Shows(screens::kTitleScene); }};
    co_await engine::WaitUntil{[] {
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        return title != nullptr && title->CanNext();
    }};
    co_await engine::WaitForSecondsRealtime{kSettle};
    Shot("title");
    engine::UICamera::TapPath("TitleScene/TapArea");

    co_await engine::WaitUntil{[] { return Shows(screens::kStoryScene) || Shows(screens::kMainScene); }};
    if (Shows(screens::kStoryScene)) {
        co_await engine::WaitUntil{[] {
            auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
            return story != nullptr && story->CanNext();
        }};
        engine::UICamera::TapPath("StoryScene/TapArea");
        co_await engine::WaitUntil{[] {
            auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
            return story != nullptr && story->CanNext();
        }};
        co_await engine::WaitForSecondsRealtime{kSettle};
        Shot("story");
        // Tapped through to the end.
        while (Shows(screens::kStoryScene)) {
            auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
            if (story != nullptr && story->CanNext()) {
                engine::UICamera::TapPath("StoryScene/TapArea");
            }
            co_await engine::NextFrame{};
        }
    }

    co_await engine::WaitUntil{[] { return Shows(screens::kMainScene); }};
    co_await engine::WaitForSecondsRealtime{0.1f};
    Shot("loading");
    const double started = engine::Time::RealtimeSinceStartup();
    co_await engine::WaitUntil{[started] {
        return engine::FindObjectOfType<screens::MainSceneLoading>() == nullptr ||
               engine::Time::RealtimeSinceStartup() - started > kLongestWait;
    }};
    co_await engine::WaitForSecondsRealtime{kSettle};
    Shot("main");
    // A few taps across the dungeon half: the coins fall and the touch effects show. Each press
    // goes in before the frame's updates, as the window's events do.
    for (int tap = 0; tap < 8; ++tap) {
        const engine::PointF at{260.0f + 70.0f * static_cast<float>(tap),
                                520.0f + 20.0f * static_cast<float>(tap % 3)};
        engine::MainThread::Post([at] { engine::Input::InjectTouch(0, at, engine::TouchPhase::Began); });
        co_await engine::WaitForSecondsRealtime{0.05f};
        engine::MainThread::Post([at] { engine::Input::InjectTouch(0, at, engine::TouchPhase::Ended); });
        co_await engine::WaitForSecondsRealtime{0.25f};
    }
    Shot("dungeon_taps");
    engine::Application::Quit();
}

}  // namespace devtools
