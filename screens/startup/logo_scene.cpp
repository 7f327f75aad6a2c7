/*
 * Runs the start of the game as a chain in which Start prepares the application, the first
 * LateUpdate plays the fade, and the fade's end loads the texts and starts the routine that brings
 * in the title.
 */
#include "screens/startup/logo_scene.h"

#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "framework/text/text_manager.h"
#include "game/session/director.h"
#include "screens/startup/scene_names.h"

namespace screens {

void LogoScene::Start() {
    isInit = false;
    engine::Time::SetTargetFrameRate(60);
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    if (tween) {
        tween->SetEnabled(false);
    }
    game::Director::LoadLocale();
}

void LogoScene::LateUpdate() {
    // Stands before the isInit check, so the time scale is put back to 1 on each frame, not just
    // the first.
    engine::Time::SetTimeScale(1.0f);
    if (isInit) {
        return;
    }
    isInit = true;
    if (tween) {
        tween->onFinished.Set([this] { TweenFinished(); }, "TweenFinished");
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        // Without a tween no callback would come, so the chain is carried on directly.
        TweenFinished();
    }
}

void LogoScene::TweenFinished() {
    framework::TextManager::LoadScript(1.0f);
    StartRoutine(LoadGameScene());
}

engine::Routine LogoScene::LoadGameScene() {
    // The title loads during the delay and appears once it is over.
    engine::AsyncOperation title = engine::SceneManager::LoadSceneAsync(kTitleScene);
    title.SetAllowSceneActivation(false);
    co_await engine::WaitForSeconds{kTitleDelay};
    title.SetAllowSceneActivation(true);
    co_await title;
}

}  // namespace screens
