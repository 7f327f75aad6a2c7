#pragma once
// The story, shown on the first run only: slide after slide, each fading in, the next one on a
// tap once the fade has ended; after the last one the main scene loads. The preference
// "StoryShown" is written as the story starts, so leaving during it skips it next time too. The
// back key skips the rest of the story.

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"

namespace screens {

class StoryScene : public engine::Behaviour {
public:
    // Set in the scene: the tap hint, the slide's fade-in, the slide widget and the slides (at
    // least one; the widget shows the first at start).
    engine::Ref<engine::GameObject> NextLabel;
    engine::Ref<engine::TweenAlpha> StoryFadeIn;
    engine::Ref<engine::Sprite> StoryImage;
    std::vector<std::string> StorySprites;

    // The end of a slide's fade-in.
    void TweenFinished();
    // The player's tap.
    void btnNext();

    bool CanNext() const { return canNext; }
    bool IsLoadingScene() const { return loadingScene; }
    int CurrentSlide() const { return m_currentSpriteIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine nextScene();
    void PlayFadeIn();

    bool canNext = false;
    bool loadingScene = false;
    int m_currentSpriteIndex = 0;
};

}  // namespace screens
