#pragma once
// The first scene: the studio's logo fades in. It holds the frame rate at 60 and the time scale
// at 1, keeps the screen awake and asks the native plug-in for the device's country; once the
// logo has shown it reads the whole text table and loads the title scene, which appears 1.5 s
// later.

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/tween.h"

namespace screens {

class LogoScene : public engine::Behaviour {
public:
    static constexpr float kTitleDelay = 1.5f;

    // The logo's fade-in, set in the scene; its end calls TweenFinished.
    engine::Ref<engine::TweenAlpha> tween;

    void TweenFinished();
    bool IsInit() const { return isInit; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine LoadGameScene();

    bool isInit = false;
};

}  // namespace screens
