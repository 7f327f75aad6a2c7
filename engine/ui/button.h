#pragma once
// A button: tints its target widget by state (normal, hover, pressed, disabled) and runs its
// handler lists on press, release, click, drag-out and drag-over. Subclasses (the game's own
// buttons) override the initialisation and the touch handlers and call these first.

#include "engine/render/color.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/event_list.h"
#include "engine/ui/touch_listener.h"

namespace engine {

class Widget;

class Button : public Behaviour, public TouchListener {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // The object whose widget is tinted; the button's own object when none.
    Ref<GameObject> tweenTarget;
    Color hover{0.88f, 0.88f, 0.88f, 1};
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor = Color::Gray();
    float duration = 0.2f;  // seconds a tint change takes (unscaled time)

    EventList onClick;
    EventList onPress;    // touch down
    EventList onRelease;  // touch up, clicked or not
    EventList onDragOut;
    EventList onDragOver;

    // The colour of the normal state (the target's colour when the button started).
    const Color& DefaultColor() const { return m_defaultColor; }
    void SetDefaultColor(const Color& color);

    // Enabled: the component is enabled and its collider (if any) too.
    bool IsEnabled() const;
    // Enables or disables the button and its collider and shows the state at once.
    void SetIsEnabled(bool enabled);
    State GetState() const { return m_state; }
    virtual void SetState(State state, bool immediate);

    // The button whose click handlers run right now (none otherwise).
    static Button* Current();

    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDragOver() override;
    void OnDragOut() override;

protected:
    // Finds the tint target and takes its colour; runs once, before the first touch or enable.
    virtual void OnInit();
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Widget* TargetWidget() const;

    bool m_initDone = false;
    Color m_defaultColor = Color::White();
    State m_state = State::Normal;
    bool m_pressedNow = false;
    // Tint transition.
    Color m_fromColor;
    Color m_toColor;
    float m_tintTime = 0;
    bool m_tinting = false;
};

}  // namespace engine
