#pragma once
// The game's button: the toolkit's button with a press and click animation and the click sound.
// Pressed, it shrinks from 1 to 0.93 in 0.05 s; released, it snaps back; a click grows it from
// where it stands to 1.05 in 0.08 s and back to 1 in 0.05 s, with the click sound at its start.
// The animation runs on unscaled time, so it also plays while the game's time scale is 0. A click
// handler that throws is logged and leaves the button usable (no sound or animation then). Its
// tint never changes on hover or press.

#include <cstdint>

#include "engine/routines/routine.h"
#include "engine/ui/button.h"

namespace ui {

class ZrButton : public engine::Button {
public:
    enum class eButtonState { None = 0, Press = 1, DragOut = 2, DragOver = 3, Click = 4, Max = 5 };
    enum class eFade { None = 0, FadeIn = 1, FadeOut = 2 };

    static constexpr float kPressTime = 0.05f;
    static constexpr float kPressedScale = 0.93f;
    static constexpr float kGrowTime = 0.08f;
    static constexpr float kGrownScale = 1.05f;
    static constexpr float kShrinkTime = 0.05f;

    void ResetState();
    void SetEnable(bool isEnable);

    eButtonState State() const { return eState; }
    eFade FadeState() const { return eFadeState; }
    int32_t RoutineCount() const { return Count; }

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragOver() override;
    void OnDragOut() override;

protected:
    void OnInit() override;
    void OnEnable() override;

private:
    engine::Routine ButtonProcess();
    void SetScale(float s);

    eButtonState eState = eButtonState::None;
    eFade eFadeState = eFade::None;
    bool ButtonProcessFlag = false;
    engine::Transform* buttonTransform = nullptr;
    float m_fAnimationTime = 0.0f;
    float m_fBackupButtonSize = 1.0f;
    int32_t Count = 0;
};

}  // namespace ui
