/*
 * Drives the start as a coroutine: each step waits until a scene shows and, where a tap follows,
 * its controller can go on, then announces a picture moment by name or taps an area by path.
 * Scenes and controllers are looked up anew at each check, and a short real-time pause comes
 * before every picture but the loading one. The picture taking meets the road only through the
 * callback, which runs in the middle of it, so the next step starts when the callback returns.
 */
#include "devtools/startup/startup_road.h"

#include <utility>

#include "devtools/startup/start_scenes.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/scene/find.h"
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
constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

}  // namespace

ScreenShots::ScreenShots(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_camera(engine::SdlRenderer::CreateOffscreen(kShotWidth, kShotHeight)) {
    std::filesystem::create_directories(m_folder);
}

void ScreenShots::Save(const std::string& name) {
    const std::string path = (m_folder / (name + ".png")).string();
    engine::UICamera::RenderAll(*m_camera);
    if (m_camera->SaveScreenshot(path)) {
        engine::Log::Info("shots: saved {}", path);
    }
}

engine::Routine PlayToMainScene(std::function<void(const char*)> moment) {
    // The lambda holds a reference to the coroutine's own parameter, which lives in its frame
    // across the waits; an empty callback is allowed and announces nothing.
    const auto at = [&moment](const char* name) {
        if (moment) {
            moment(name);
        }
    };
    co_await engine::WaitUntil{[] { return Shows(screens::kLogoScene); }};
    co_await engine::WaitForSecondsRealtime{kLogoShows};
    at("logo");

    co_await engine::WaitUntil{[] { return Shows(screens::kTitleScene); }};
    co_await engine::WaitUntil{[] {
        auto* title = Controller<screens::TitleScene>(screens::kTitleScene);
        return title != nullptr && title->CanNext();
    }};
    co_await engine::WaitForSecondsRealtime{kSettle};
    at("title");
    engine::UICamera::TapPath("TitleScene/TapArea");

    // Either scene ends this wait, because the story may be skipped; waiting for the story alone
    // could then last forever.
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
        // The picture is of the story after one tap, once it can go on again.
        co_await engine::WaitForSecondsRealtime{kSettle};
        at("story");
        // Tapped through to the end.
        while (Shows(screens::kStoryScene)) {
            // Found again each frame, as the scene can be gone after any tap.
            auto* story = Controller<screens::StoryScene>(screens::kStoryScene);
            if (story != nullptr && story->CanNext()) {
                engine::UICamera::TapPath("StoryScene/TapArea");
            }
            co_await engine::NextFrame{};
        }
    }

    co_await engine::WaitUntil{[] { return Shows(screens::kMainScene); }};
    // The loading's first frame: it may be gone a few frames later.
    co_await engine::NextFrame{};
    at("loading");
    const double started = engine::Time::RealtimeSinceStartup();
    // Gives up after 60 seconds of real time, so a loading that stays put still leads on to the
    // last picture.
    co_await engine::WaitUntil{[started] {
        return engine::FindObjectOfType<screens::MainSceneLoading>() == nullptr ||
               engine::Time::RealtimeSinceStartup() - started > kLongestWait;
    }};
    co_await engine::WaitForSecondsRealtime{kSettle};
    at("main");
}

}  // namespace devtools
