#pragma once
// The title: the game's title picture in the player's language and the title music (unless the
// preference "BGM" switches music off). Once the title has shown, the next scene loads in the
// background with its activation held: the main scene, or the story on the first run (until the
// preference "StoryShown" exists). Past 80 % of that load the game services are signed in to,
// and at the earliest 1.5 s after the load began the touch message shows; a tap after that lets
// the next scene appear. Earlier taps do nothing.

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "framework/text/supported_languages.h"

namespace screens {

class TitleScene : public engine::Behaviour {
public:
    // The titles fade in over kFadeSeconds; then the loading begins, shown at least kMinimumWait.
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kMinimumWait = 1.5f;
    static constexpr float kSignInProgress = 0.8f;

    // Set in the scene.
    engine::Ref<engine::GameObject> TouchMessage;
    engine::Ref<engine::GameObject> TitleKor;
    engine::Ref<engine::GameObject> TitleEn;
    engine::Ref<engine::GameObject> TitleJP;
    engine::Ref<engine::GameObject> TitleTW;
    std::unique_ptr<engine::AudioSource> BGM;

    // The title picture of a text language (both Chinese scripts share one).
    static const char* TitleSprite(framework::SupportedLanguages language);

    // Starts loading the next scene (bound to the end of the title's appearance).
    void ShowNextLabel();
    // The player's tap.
    void BtnNext();

    bool CanNext() const { return canNext; }
    const engine::AsyncOperation& NextScene() const { return nextScene; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadGameScene();

    engine::AsyncOperation nextScene;
    bool canNext = false;
    bool m_loading = false;
};

}  // namespace screens
