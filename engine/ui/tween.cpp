/*
 * Moves a progress factor between 0 and 1 by frame time and lets each subclass write the resulting
 * value to its object. Update advances m_factor, Sample eases it, and OnUpdate applies it.
 * m_started and m_playFrame decide whether a run's first update advances or only shows the start.
 * The typed Begin functions restart the component through Tweener::Begin before filling in from
 * and to.
 */
#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {
Tweener* g_current = nullptr;
}

Tweener* Tweener::Current() {
    return g_current;
}

// m_amountPerDelta gives only the sign; the speed comes from duration, so 0.5 seconds means 2 per
// second.
float Tweener::AmountPerDelta() const {
    float magnitude = duration > 0 ? 1.0f / duration : 1000.0f;
    return m_amountPerDelta < 0 ? -magnitude : magnitude;
}

void Tweener::SetTweenFactor(float factor) {
    m_factor = std::clamp(factor, 0.0f, 1.0f);
    Sample(m_factor, false);
}

// The factor is kept: a run reversed at 0.3 goes back from 0.3, and one already started does not
// wait out its delay again.
void Tweener::Play(bool forward) {
    m_amountPerDelta = forward ? 1.0f : -1.0f;
    if (!m_started) {
        m_playFrame = PlayFrame();
    }
    if (!Enabled()) {
        SetEnabled(true);
    }
    if (!m_started) {
        Sample(m_factor, false);  // shows the start value in the frame it was asked to play
    }
}

void Tweener::ResetToBeginning() {
    m_started = false;
    m_playFrame = PlayFrame();
    m_factor = m_amountPerDelta < 0 ? 1.0f : 0.0f;
    Sample(m_factor, false);
}

void Tweener::Toggle() {
    // At factor 0 there is nothing to go back over, so the direction becomes forward whatever it
    // was; elsewhere it flips.
    m_amountPerDelta = m_factor > 0 ? -m_amountPerDelta : std::fabs(m_amountPerDelta);
    SetEnabled(true);
}

void Tweener::OnEnable() {
    // A tween disabled in mid-run carries on when enabled, without a new start frame.
    if (!m_started) {
        m_playFrame = PlayFrame();
    }
}

void Tweener::Sample(float factor, bool isFinished) {
    // Only the input is clamped. A curve may return values outside 0..1, and the position,
    // rotation and scale tweens pass such an overshoot on through LerpUnclamped.
    float v = std::clamp(factor, 0.0f, 1.0f);
    v = Ease(method, v);
    if (!animationCurve.Empty()) {
        v = animationCurve.Evaluate(v);
    }
    OnUpdate(v, isFinished);
}

void Tweener::Update() {
    if (!Enabled()) {
        return;
    }
    float delta = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!m_started) {
        // The first update starts the delay. In the frame the tween was played in it does not
        // advance: that frame shows the start. In a later frame the run has lasted that frame.
        m_started = true;
        m_delayLeft = delay;
        if (Time::FrameCount() == m_playFrame) {
            if (m_delayLeft > 0) {
                return;
            }
            Sample(m_factor, false);
            // Going on instead of returning lets a run of zero duration finish in this same frame.
            delta = 0;
        }
    }
    if (m_delayLeft > 0) {
        m_delayLeft -= delta;
        if (m_delayLeft > 0) {
            return;
        }
        // With 0.010 left and a frame of 0.016, the run itself advances by 0.006.
        delta = -m_delayLeft;  // what is left of the frame after the delay
        m_delayLeft = 0;
    }
    float amount = AmountPerDelta();
    m_factor += amount * delta;
    if (style == Style::Loop) {
        if (m_factor > 1.0f || m_factor < 0.0f) {
            // Wraps either way: 1.2 becomes 0.2, and -0.2 becomes 0.8.
            m_factor -= std::floor(m_factor);
        }
    } else if (style == Style::PingPong) {
        if (m_factor > 1.0f) {
            // Reflects at the end, so 1.2 becomes 0.8 and heads back; below, -0.2 becomes 0.2 and
            // heads forward.
            m_factor = 1.0f - (m_factor - std::floor(m_factor));
            m_amountPerDelta = -m_amountPerDelta;
        } else if (m_factor < 0.0f) {
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_amountPerDelta = -m_amountPerDelta;
        }
    }
    // A run's frames summed in single precision may fall a hair short of its end.
    constexpr float kEndSlack = 1e-5f;
    // Only the Once style finishes; a forward run counts as complete from 0.99999.
    bool finished = style == Style::Once && (duration <= 0 || (amount > 0 && m_factor >= 1.0f - kEndSlack) ||
                                             (amount < 0 && m_factor <= kEndSlack));
    if (!finished) {
        Sample(m_factor, false);
        return;
    }
    m_factor = std::clamp(m_factor, 0.0f, 1.0f);
    // The factor may not have moved at all when the delta was 0, so it is put at the end the
    // direction points to.
    if (duration <= 0) {
        m_factor = amount > 0 ? 1.0f : 0.0f;
    }
    Sample(m_factor, true);
    // Disabled and reset before the finish list runs, so a handler can play this tween again
    // without being undone here.
    SetEnabled(false);
    m_started = false;
    // Saved because a handler may lead to another tween's finish list running inside this one.
    Tweener* previous = g_current;
    g_current = this;
    onFinished.Invoke();
    g_current = previous;
}

// Position.
Vector3 TweenPosition::Value() const {
    return worldSpace ? transform()->Position() : transform()->LocalPosition();
}

void TweenPosition::SetValue(const Vector3& v) {
    if (worldSpace) {
        transform()->SetPosition(v);
    } else {
        transform()->SetLocalPosition(v);
    }
}

void TweenPosition::OnUpdate(float f, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, f));
}

// A reused component keeps its worldSpace setting, which decides the space of both ends.
TweenPosition* TweenPosition::Begin(GameObject* object, float duration, const Vector3& position) {
    auto* tween = Tweener::Begin<TweenPosition>(object, duration);
    // Tweener::Begin applies no value, so this still reads where the object stands.
    tween->from = tween->Value();
    tween->to = position;
    return tween;
}

// Rotation.
void TweenRotation::OnUpdate(float f, bool) {
    // Each angle is interpolated by itself, so 350 to 10 passes through 180 rather than taking the
    // short way across 0.
    transform()->SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, f));
}

TweenRotation* TweenRotation::Begin(GameObject* object, float duration, const Vector3& degrees) {
    auto* tween = Tweener::Begin<TweenRotation>(object, duration);
    tween->from = object->transform()->LocalEulerAngles();
    tween->to = degrees;
    return tween;
}

// Scale.
void TweenScale::OnUpdate(float f, bool) {
    transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, f));
}

TweenScale* TweenScale::Begin(GameObject* object, float duration, const Vector3& scale) {
    auto* tween = Tweener::Begin<TweenScale>(object, duration);
    tween->from = object->transform()->LocalScale();
    tween->to = scale;
    return tween;
}

// Alpha.
float TweenAlpha::Value() const {
    if (auto* panel = GetComponent<Panel>()) {
        return panel->Alpha();
    }
    if (auto* widget = GetComponent<Widget>()) {
        return widget->Alpha();
    }
    // With neither a panel nor a widget it reads as opaque, and SetValue changes nothing.
    return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* panel = GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
    } else if (auto* widget = GetComponent<Widget>()) {
        widget->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float f, bool) {
    SetValue(from + (to - from) * f);
}

TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
    auto* tween = Tweener::Begin<TweenAlpha>(object, duration);
    tween->from = tween->Value();
    tween->to = alpha;
    return tween;
}

// Colour.
void TweenColor::OnUpdate(float f, bool) {
    if (auto* widget = GetComponent<Widget>()) {
        widget->SetColor(Color::Lerp(from, to, f));
    }
}

TweenColor* TweenColor::Begin(GameObject* object, float duration, const Color& color) {
    auto* tween = Tweener::Begin<TweenColor>(object, duration);
    // Without a widget from keeps its earlier value, and OnUpdate has nothing to colour.
    if (auto* widget = object->GetComponent<Widget>()) {
        tween->from = widget->GetColor();
    }
    tween->to = color;
    return tween;
}

}  // namespace engine
