#pragma once
// Tweens: a value of the object moved from a start to an end over a duration, along a curve,
// after a delay, once, looping or back and forth. A tween plays while its component is enabled;
// it runs on unscaled time unless told otherwise, so fades and questions still animate while
// the game's time scale is 0. When a single run ends the tween disables itself and runs its
// finish list (which can be replaced or appended to). A run's time counts from the frame it was
// played (or enabled) in: that frame shows the start, and the next frame's update advances by
// that frame's time, so a tween reaches its end its duration after the frame that first showed
// it (its delay first).

#include <cstdint>

#include "engine/core/time.h"
#include "engine/core/vector3.h"
#include "engine/render/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/easing.h"
#include "engine/ui/event_list.h"

namespace engine {

class Tweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };

    Easing method = Easing::Linear;
    Curve animationCurve;  // applied after the easing when it has keys
    Style style = Style::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    EventList onFinished;

    // Progress in 0..1 before the curve.
    float TweenFactor() const { return m_factor; }
    void SetTweenFactor(float factor);
    // +1 playing forward, -1 in reverse.
    int Direction() const { return m_amountPerDelta < 0 ? -1 : 1; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (the from value forward, the to value in
    // reverse), delay included; the value is applied at once.
    void ResetToBeginning();
    // Plays in the opposite direction from where it stands.
    void Toggle();
    // Applies the value at a factor (0..1) now.
    void Sample(float factor, bool isFinished);

    // The tween whose finish list runs right now.
    static Tweener* Current();

    // Starts a tween of type T on the object from its current value to the given one (adding the
    // component when missing), playing forward from the beginning.
    template <typename T>
    static T* Begin(GameObject* object, float duration);

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    void Update() override;
    void OnEnable() override;

private:
    // The frame that shows a run played now: this one, or the next when played between frames.
    static uint64_t PlayFrame() { return Time::InFrame() ? Time::FrameCount() : Time::FrameCount() + 1; }
    float AmountPerDelta() const;
    float m_factor = 0.0f;
    float m_amountPerDelta = 1.0f;
    float m_delayLeft = 0.0f;
    bool m_started = false;
    // The frame the run was played in; its first update advances only in a later frame.
    uint64_t m_playFrame = 0;
};

class TweenPosition : public Tweener {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    Vector3 Value() const;
    void SetValue(const Vector3& v);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }
    static TweenPosition* Begin(GameObject* object, float duration, const Vector3& position);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// Euler angles in degrees.
class TweenRotation : public Tweener {
public:
    Vector3 from;
    Vector3 to;
    static TweenRotation* Begin(GameObject* object, float duration, const Vector3& degrees);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public Tweener {
public:
    Vector3 from = Vector3::One();
    Vector3 to = Vector3::One();
    static TweenScale* Begin(GameObject* object, float duration, const Vector3& scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The alpha of the object's panel, or else of its widget.
class TweenAlpha : public Tweener {
public:
    float from = 1.0f;
    float to = 1.0f;
    float Value() const;
    void SetValue(float alpha);
    static TweenAlpha* Begin(GameObject* object, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the object's widget.
class TweenColor : public Tweener {
public:
    Color from = Color::White();
    Color to = Color::White();
    static TweenColor* Begin(GameObject* object, float duration, const Color& color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

template <typename T>
T* Tweener::Begin(GameObject* object, float duration) {
    T* tween = object->GetComponent<T>();
    if (tween == nullptr) {
        tween = object->AddComponent<T>();
    }
    tween->duration = duration;
    tween->m_factor = 0.0f;
    tween->m_amountPerDelta = 1.0f;
    tween->m_started = false;
    tween->m_playFrame = PlayFrame();
    tween->style = Style::Once;
    tween->SetEnabled(true);
    return tween;
}

}  // namespace engine
