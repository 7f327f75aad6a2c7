/*
 * Runs a button's state changes, tint and handler lists. Touch handlers first check IsEnabled,
 * then set a state, which either colours the target widget at once or starts a fade that Update
 * advances each frame. Every state colour is derived from the default colour, so OnInit has to
 * capture that before the first tint.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {
Button* g_current = nullptr;
}

Button* Button::Current() {
    return g_current;
}

Widget* Button::TargetWidget() const {
    GameObject* target = tweenTarget.Get() != nullptr ? tweenTarget.Get() : gameObject();
    return target->GetComponent<Widget>();
}

void Button::OnInit() {
    // A second capture could pick up an already tinted colour as the default, so later calls do
    // nothing.
    if (m_initDone) {
        return;
    }
    m_initDone = true;
    if (Widget* w = TargetWidget()) {
        m_defaultColor = w->GetColor();
    }
}

void Button::Awake() {
    OnInit();
}

void Button::OnEnable() {
    OnInit();
    SetState(IsEnabled() ? State::Normal : State::Disabled, true);
}

void Button::SetDefaultColor(const Color& color) {
    m_defaultColor = color;
    SetState(m_state, true);
}

bool Button::IsEnabled() const {
    if (!Enabled()) {
        return false;
    }
    auto* box = GetComponent<BoxCollider>();
    // A button without a collider counts as enabled as long as the component itself is.
    return box == nullptr || box->Enabled();
}

void Button::SetIsEnabled(bool enabled) {
    if (auto* box = GetComponent<BoxCollider>()) {
        box->SetEnabled(enabled);
    }
    SetEnabled(enabled);
    SetState(enabled ? State::Normal : State::Disabled, true);
}

void Button::SetState(State state, bool immediate) {
    OnInit();
    m_state = state;
    Widget* w = TargetWidget();
    if (w == nullptr) {
        return;
    }
    // Starting from the default rather than the shown colour keeps repeated presses from darkening
    // the widget further.
    Color target = m_defaultColor;
    switch (state) {
        case State::Normal:
            break;
        case State::Hover:
            target = m_defaultColor * hover;
            break;
        case State::Pressed:
            target = m_defaultColor * pressed;
            break;
        case State::Disabled:
            target = m_defaultColor * disabledColor;
            break;
    }
    if (immediate || duration <= 0) {
        m_tinting = false;
        w->SetColor(target);
        return;
    }
    // Fading from the colour on screen lets a new state interrupt a running fade without a jump.
    m_fromColor = w->GetColor();
    m_toColor = target;
    m_tintTime = 0;
    m_tinting = true;
}

void Button::Update() {
    if (!m_tinting) {
        return;
    }
    m_tintTime += Time::UnscaledDeltaTime();
    // With a duration of 0.2, 0.05 seconds give t = 0.25. The duration is tested again because it
    // may be set to 0 during a fade.
    float t = duration > 0 ? m_tintTime / duration : 1.0f;
    if (t >= 1.0f) {
        t = 1.0f;
        m_tinting = false;
    }
    if (Widget* w = TargetWidget()) {
        w->SetColor(Color::Lerp(m_fromColor, m_toColor, t));
    }
}

void Button::OnPress(bool isPressed) {
    OnInit();
    if (!IsEnabled()) {
        return;
    }
    m_pressedNow = isPressed;
    SetState(isPressed ? State::Pressed : State::Normal, false);
    if (isPressed) {
        onPress.Invoke();
    } else {
        onRelease.Invoke();
    }
}

void Button::OnClick() {
    if (!IsEnabled()) {
        return;
    }
    // The earlier button is put back by a destructor, so Current stays right when a handler clicks
    // another button or throws.
    Button* previous = g_current;
    g_current = this;
    struct Restore {
        Button* previous;
        ~Restore() { g_current = previous; }
    } restore{previous};
    onClick.Invoke();
}

void Button::OnDragOver() {
    if (!IsEnabled()) {
        return;
    }
    SetState(State::Pressed, false);
    onDragOver.Invoke();
}

void Button::OnDragOut() {
    if (!IsEnabled()) {
        return;
    }
    SetState(State::Normal, false);
    onDragOut.Invoke();
}

}  // namespace engine
