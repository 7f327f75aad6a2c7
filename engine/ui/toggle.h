#pragma once
// An on/off control. Toggles of the same group (group above 0) are tabs: switching one on
// switches the others of its group off, and a click on the one that is on leaves it on unless
// the group may be left empty. Its active widget is shown while it is on.

#include "engine/scene/behaviour.h"
#include "engine/ui/event_list.h"
#include "engine/ui/touch_listener.h"

namespace engine {

class Widget;

class Toggle : public Behaviour, public TouchListener {
public:
    ~Toggle() override;

    int group = 0;
    Ref<Widget> activeSprite;  // shown (alpha 1) while on, hidden (alpha 0) while off
    bool startsActive = false;
    bool optionCanBeNone = false;
    EventList onChange;

    bool Value() const { return m_value; }
    // Sets the state; with notify the change handlers run (only when it changed).
    void Set(bool on, bool notify = true);

    // The toggle whose change handlers run right now.
    static Toggle* Current();
    // The toggle of the group that is on, or none.
    static Toggle* GetActiveToggle(int group);

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    bool m_value = false;
};

}  // namespace engine
