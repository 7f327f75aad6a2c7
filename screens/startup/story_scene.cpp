/*
 * Drives the story as a small state machine over a slide index and two flags, canNext and
 * loadingScene. A fade's end opens the way for a tap, and a tap closes it again and starts the
 * next fade or the load of the main scene. The back key goes straight to that load.
 */
#include "screens/startup/story_scene.h"

#include "engine/platform/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/input.h"
#include "screens/startup/scene_names.h"

namespace screens {

void StoryScene::Start() {
    canNext = false;
    loadingScene = false;
    engine::Preferences::SetInt(kStoryShownPreference, 1);
    engine::Preferences::Save();
    m_currentSpriteIndex = 0;
    if (NextLabel) {
        NextLabel->SetActive(false);
    }
    PlayFadeIn();
}

void StoryScene::PlayFadeIn() {
    if (!StoryFadeIn) {
        // Without a tween the end is reported within this call, so canNext must already be cleared
        // by the caller, or the clearing would undo it.
        TweenFinished();
        return;
    }
    StoryFadeIn->onFinished.Set([this] { TweenFinished(); }, "TweenFinished");
    StoryFadeIn->ResetToBeginning();
    StoryFadeIn->PlayForward();
}

void StoryScene::TweenFinished() {
    // A fade can end after the load has begun; the hint must not come back then.
    if (loadingScene) {
        return;
    }
    canNext = true;
    if (NextLabel) {
        NextLabel->SetActive(true);
    }
}

void StoryScene::btnNext() {
    if (!canNext) {
        return;
    }
    // Cleared first: the next fade's end allows the next tap.
    if (NextLabel) {
        NextLabel->SetActive(false);
    }
    canNext = false;
    ++m_currentSpriteIndex;
    // With four slides, taps one to three show indices 1 to 3, and the fourth makes the index 4
    // and loads the main scene.
    if (m_currentSpriteIndex < static_cast<int>(StorySprites.size())) {
        if (StoryImage) {
            StoryImage->SetSpriteName(StorySprites[static_cast<size_t>(m_currentSpriteIndex)]);
        }
        PlayFadeIn();
    } else {
        // Also stops Update from starting a second load on the back key.
        loadingScene = true;
        engine::SceneManager::LoadSceneAsync(kMainScene);
    }
}

void StoryScene::Update() {
    if (!loadingScene && engine::Input::BackKeyReleased()) {
        StartRoutine(nextScene());
    }
}

engine::Routine StoryScene::nextScene() {
    if (loadingScene) {
        co_return;
    }
    loadingScene = true;
    if (NextLabel) {
        NextLabel->SetActive(false);
    }
    co_await engine::SceneManager::LoadSceneAsync(kMainScene);
}

}  // namespace screens
