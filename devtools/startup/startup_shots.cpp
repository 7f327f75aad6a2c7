#include "devtools/startup/startup_shots.h"

#include <utility>

#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/main_thread.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "screens/startup/scene_names.h"

namespace devtools {

StartupShots* StartupShots::Start(std::string folder) {
    engine::Preferences::DeleteKey(screens::kStoryShownPreference);
    auto* object = engine::GameObject::Create("StartupShots");
    object->DontDestroyOnLoad();
    auto* shots = object->AddComponent<StartupShots>();
    shots->m_shots = std::make_unique<ScreenShots>(std::move(folder));
    shots->StartRoutine(shots->TakeShots());
    return shots;
}

engine::Routine StartupShots::TakeShots() {
    co_await PlayToMainScene([this](const char* name) { m_shots->Save(name); });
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
    m_shots->Save("dungeon_taps");
    engine::Application::Quit();
}

}  // namespace devtools
