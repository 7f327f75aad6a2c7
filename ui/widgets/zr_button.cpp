/*
 * Turns press, drag and click events into a scale animation played by a coroutine. The event
 * handlers set eState, eFadeState and the clock, and ButtonProcess reads them on each frame to
 * pick the curve. ButtonProcessFlag keeps the routine going, while Count tells OnClick whether one
 * is still alive, so a click right after a release carries on in the routine the press started.
 */
#include "ui/widgets/zr_button.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "game/core/sound_manager.h"

namespace ui {

void ZrButton::OnInit() {
    if (m_initDone) {
        return;
    }
    buttonTransform = transform();
    engine::Widget* widget = GetComponent<engine::Widget>();
    if (widget == nullptr) {
        widget = gameObject()->AddComponent<engine::Sprite>();
    }
    if (GetComponent<engine::BoxCollider>() == nullptr) {
        gameObject()->AddComponent<engine::BoxCollider>();
    }
    widget->autoResizeBoxCollider = true;
    widget->ResizeCollider();
    hover = engine::Color::White();
    pressed = engine::Color::White();
    engine::Button::OnInit();
}

void ZrButton::OnEnable() {
    engine::Button::OnEnable();
    ResetState();
}

void ZrButton::SetScale(float s) {
    // Fetched here as well, so a call that comes before OnInit still has a transform.
    if (buttonTransform == nullptr) {
        buttonTransform = transform();
    }
    buttonTransform->SetLocalScale({s, s, 0});
}

void ZrButton::ResetState() {
    Count = 0;
    SetScale(1.0f);
    m_fAnimationTime = 0.0f;
    ButtonProcessFlag = false;
    eState = eButtonState::None;
    eFadeState = eFade::None;
}

void ZrButton::SetEnable(bool isEnable) {
    SetEnabled(isEnable);
    SetState(isEnable ? State::Normal : State::Disabled, true);
}

void ZrButton::OnPress(bool isPressed) {
    engine::Button::OnPress(isPressed);
    if (!Enabled()) {
        return;
    }
    if (isPressed) {
        if (eState == eButtonState::None) {
            ButtonProcessFlag = true;
            m_fAnimationTime = 0.0f;
            eState = eButtonState::Press;
            ++Count;
            StartRoutine(ButtonProcess());
        }
        return;
    }
    // A release lowers the flag but leaves Count alone: the suspended routine clears it on its
    // next pass, unless a click raises the flag first.
    SetScale(1.0f);
    m_fAnimationTime = 0.0f;
    ButtonProcessFlag = false;
    eState = eButtonState::None;
    eFadeState = eFade::None;
}

void ZrButton::OnClick() {
    try {
        engine::Button::OnClick();
        // Checked after the base call, since a handler run by it may have disabled the button.
        if (!Enabled()) {
            return;
        }
        game::SoundManager::Instance().PlaySound(game::SoundType::ButtonClick);
    } catch (const std::exception& failure) {
        engine::Log::Error("button {}: {}", gameObject()->Name(), failure.what());
        return;
    }
    eState = eButtonState::Click;
    eFadeState = eFade::FadeIn;
    m_fAnimationTime = 0.0f;
    m_fBackupButtonSize = transform()->LocalScale().x;
    // With a routine still alive, raising the flag is enough; a second one would add the frame
    // time to the shared clock twice per frame.
    if (!ButtonProcessFlag && Count == 0) {
        ButtonProcessFlag = true;
        // A click can leave the button inactive; the routine is then not started, and the
        // ResetState in OnEnable clears the leftover state and Count.
        if (gameObject()->ActiveInHierarchy()) {
            StartRoutine(ButtonProcess());
        }
        ++Count;
    } else {
        ButtonProcessFlag = true;
    }
}

void ZrButton::OnDragOut() {
    engine::Button::OnDragOut();
    if (!Enabled()) {
        return;
    }
    m_fAnimationTime = 0.0f;
    // ButtonProcess has no branch for DragOut, so the routine idles at scale 1 until OnDragOver
    // restarts the shrink from time 0.
    eState = eButtonState::DragOut;
    SetScale(1.0f);
}

void ZrButton::OnDragOver() {
    engine::Button::OnDragOver();
    if (Enabled() && eState == eButtonState::DragOut) {
        eState = eButtonState::Press;
        m_fAnimationTime = 0.0f;
    }
}

engine::Routine ZrButton::ButtonProcess() {
    for (;;) {
        if (!ButtonProcessFlag) {
            ResetState();
            co_return;
        }
        m_fAnimationTime += engine::Time::UnscaledDeltaTime();
        const float t = m_fAnimationTime;
        if (eState == eButtonState::Press) {
            const float k = std::min(t / kPressTime, 1.0f);
            // Halfway, at t = 0.025, k is 0.5 and the scale is 1 - 0.07 * 0.5 = 0.965; from 0.05
            // on it holds at 0.93.
            SetScale(t >= kPressTime ? kPressedScale : 1.0f - (1.0f - kPressedScale) * k);
        } else if (eState == eButtonState::Click && eFadeState == eFade::FadeIn) {
            const float k = std::min(t / kGrowTime, 1.0f);
            SetScale(m_fBackupButtonSize + (kGrownScale - m_fBackupButtonSize) * k);
            if (t >= kGrowTime) {
                SetScale(kGrownScale);
                eFadeState = eFade::FadeOut;
                // The clock is shared by both phases, so it must restart for the shrink to begin
                // at 1.05.
                m_fAnimationTime = 0.0f;
            }
        } else if (eState == eButtonState::Click && eFadeState == eFade::FadeOut) {
            const float k = std::min(t / kShrinkTime, 1.0f);
            SetScale(kGrownScale - (kGrownScale - 1.0f) * k);
            if (t >= kShrinkTime) {
                SetScale(1.0f);
                eFadeState = eFade::None;
                m_fAnimationTime = 0.0f;
                // The routine ends on its next pass, where ResetState brings Count back to 0.
                ButtonProcessFlag = false;
                eState = eButtonState::None;
            }
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace ui
