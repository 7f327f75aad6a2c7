/*
 * Shows the title and prepares the scene after it, with the tap as the last gate. Start sets the
 * pictures, hint and music; ShowNextLabel, called from outside when the fade ends, starts the
 * loading routine. That routine keeps its load operation in nextScene and sets canNext when it is
 * done, and BtnNext reads both before it releases the scene.
 */
#include "screens/startup/title_scene.h"

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/text/locale_manager.h"
#include "screens/startup/scene_names.h"

namespace screens {

namespace {

// Accepts an unset reference, so a scene may leave out a picture.
void Show(const engine::Ref<engine::GameObject>& title, bool shown) {
    if (title) {
        title->SetActive(shown);
    }
}

}  // namespace

const char* TitleScene::TitleSprite(framework::SupportedLanguages language) {
    using framework::SupportedLanguages;
    switch (language) {
        case SupportedLanguages::Korean:
            return "title_kor";
        case SupportedLanguages::Japanese:
            return "title_jp";
        case SupportedLanguages::CN_Traditional:
        case SupportedLanguages::CN_Simplified:
            return "title_tw";
        default:
            return "title_en";
    }
}

void TitleScene::Start() {
    framework::ZrUtil::Init();
    using framework::SupportedLanguages;
    const SupportedLanguages language = framework::LocaleManager::CurrentLanguage();
    Show(TitleKor, language == SupportedLanguages::Korean);
    Show(TitleEn, language == SupportedLanguages::English);
    Show(TitleJP, language == SupportedLanguages::Japanese);
    Show(TitleTW,
         language == SupportedLanguages::CN_Traditional || language == SupportedLanguages::CN_Simplified);
    canNext = false;
    if (TouchMessage) {
        TouchMessage->SetActive(false);
    }
    if (BGM) {
        // A missing preference counts as 1, so music plays on a first run.
        if (engine::Preferences::GetInt(kBgmPreference, 1) == 1) {
            BGM->SetLoop(true);
            BGM->Play();
        } else {
            BGM->Stop();
        }
    }
}

void TitleScene::OnDestroy() {
    if (BGM) {
        BGM->Stop();
    }
}

void TitleScene::ShowNextLabel() {
    // The flag is never cleared, so one instance starts the load once even if it is called again.
    if (m_loading) {
        return;
    }
    m_loading = true;
    StartRoutine(LoadGameScene());
}

engine::Routine TitleScene::LoadGameScene() {
    const double started = engine::Time::RealtimeSinceStartup();
    nextScene = engine::SceneManager::LoadSceneAsync(
        engine::Preferences::HasKey(kStoryShownPreference) ? kMainScene : kStoryScene);
    // Held at once, so a quick load can't replace the title before the tap. The progress awaited
    // below must be reachable while activation is held.
    nextScene.SetAllowSceneActivation(false);
    while (nextScene.Progress() < kSignInProgress) {
        co_await engine::NextFrame{};
    }
    framework::SocialManager::SignIn();
    // The time already spent counts: if loading and sign-in took 0.6 s, 0.9 s are left to wait;
    // after 2 s the result is -0.5 and the wait is skipped.
    const double left = kMinimumWait - (engine::Time::RealtimeSinceStartup() - started);
    if (left > 0.0) {
        co_await engine::WaitForSeconds{static_cast<float>(left)};
    }
    if (TouchMessage) {
        TouchMessage->SetActive(true);
    }
    // Set last, since BtnNext takes it as the sign that loading, sign-in and the minimum wait are
    // over.
    canNext = true;
}

void TitleScene::BtnNext() {
    if (!canNext || !nextScene) {
        return;
    }
    if (TouchMessage) {
        TouchMessage->SetActive(false);
    }
    nextScene.SetAllowSceneActivation(true);
}

}  // namespace screens
