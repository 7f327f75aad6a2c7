/*
 * Drives the game from its logo to its main screen without a player and writes timing and memory
 * lines to the log. Start puts the component on an object that outlives scene changes and starts
 * two independent routines: one walks through the scenes, the other logs the heap until the object
 * goes. The walk hands over to a frame hook through a shared flag: the hook sets it once the main
 * screen is drawn, and only then may the popups be opened.
 */
#include "devtools/measure/window_measure.h"

#include <memory>

#include "devtools/popups/popup_showcase.h"
#include "devtools/startup/start_scenes.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/memory_use.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/find.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_camera.h"
#include "screens/loading/main_scene_loading.h"
#include "screens/startup/logo_scene.h"
#include "screens/startup/scene_names.h"
#include "screens/startup/title_scene.h"
#include "ui/popup/popup_registry.h"

namespace devtools {

namespace {

constexpr float kLongestWait = 60.0f;
constexpr float kPopupsAfter = 5.0f;
constexpr float kPopupShows = 0.3f;
constexpr float kHeapEvery = 1.0f;
constexpr size_t kKilobyte = 1024;

}  // namespace

WindowMeasure* WindowMeasure::Start(bool openPopups) {
    // A returning player's start: the story has been seen.
    engine::Preferences::SetInt(screens::kStoryShownPreference, 1);
    auto* object = engine::GameObject::Create("WindowMeasure");
    object->DontDestroyOnLoad();
    auto* measure = object->AddComponent<WindowMeasure>();
    measure->m_openPopups = openPopups;
    measure->StartRoutine(measure->PlayTheStart());
    measure->StartRoutine(measure->LogHeap());
    return measure;
}

engine::Routine WindowMeasure::PlayTheStart() {
    co_await engine::WaitUntil{[] { return Shows(screens::kLogoScene); }};
    // Adds up the waits built into the start, not time measured here. The logo's tween is read
    // now, while its scene shows; without a tween its share is left out.
    float waited = screens::LogoScene::kTitleDelay + screens::TitleScene::kFadeSeconds +
                   screens::TitleScene::kMinimumWait;
    if (auto* logo = Controller<screens::LogoScene>(screens::kLogoScene); logo != nullptr && logo->tween) {
        waited += logo->tween->delay + logo->tween->duration;
    }
    // The scene showing is not enough: the tap waits until the title also reports that it can go
    // on.
    co_await engine::WaitUntil{[] {
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        return Shows(screens::kTitleScene) && title != nullptr && title->CanNext();
    }};
    engine::UICamera::TapPath("TitleScene/TapArea");
    co_await engine::WaitUntil{[] { return Shows(screens::kMainScene); }};
    co_await engine::NextFrame{};
    engine::Log::Info("measure: main scene's next frame");
    // Shared because the hook keeps its own copy, so the flag stays valid however long the hook
    // remains registered.
    auto drawn = std::make_shared<bool>(false);
    LogOnceTheMainScreenIsDrawn(waited, drawn);
    co_await engine::WaitUntil{[&drawn] { return *drawn; }};
    if (m_openPopups) {
        StartRoutine(OpenEveryPopup());
    }
}

// Without a current runtime no hook is added and the flag stays false, so PlayTheStart waits on.
void WindowMeasure::LogOnceTheMainScreenIsDrawn(float waited, std::shared_ptr<bool> drawn) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    // After the window's own drawing: the first frame presented without the loading is the
    // main screen's first, and its time is taken as it leaves.
    const double started = engine::Time::RealtimeSinceStartup();
    runtime->AddLoopHook(engine::Runtime::LoopHook::AfterFrame, [waited, drawn, started] {
        // The hook runs after later frames too; the flag keeps the line to one.
        if (*drawn) {
            return;
        }
        // Loading gone after 3 s logs at that frame; loading still there after 60 s logs as well,
        // so the wait is bounded.
        if (engine::FindObjectOfType<screens::MainSceneLoading>() != nullptr &&
            engine::Time::RealtimeSinceStartup() - started <= kLongestWait) {
            return;
        }
        *drawn = true;
        engine::Log::Info("measure: main screen drawn, {:.3f} s waited by design", waited);
    });
}

// Popups are closed before the next opens, so they never pile up. A sample takes about 0.6 s: ten
// need some 6 s after the first 5 s.
engine::Routine WindowMeasure::OpenEveryPopup() {
    co_await engine::WaitForSecondsRealtime{kPopupsAfter};
    for (const ui::PopupEntry& entry : ui::PopupRegistry::All()) {
        for (const ui::PopupSample& sample : entry.samples) {
            sample.open();
            co_await engine::WaitForSecondsRealtime{kPopupShows};
            PopupShowcase::CloseEverything();
            co_await engine::WaitForSecondsRealtime{kPopupShows};
        }
    }
    engine::Log::Info("measure: popups opened");
}

engine::Routine WindowMeasure::LogHeap() {
    for (;;) {
        engine::Log::Info("measure: heap {} KB", engine::MemoryUse::Now().heapBytes / kKilobyte);
        co_await engine::WaitForSecondsRealtime{kHeapEvery};
    }
}

}  // namespace devtools
