#pragma once
// An on/off box: a tap flips it, and a callback told of the change may refuse it (its result is
// the value kept, so a refused change flips straight back within the same tap). A disabled box
// shows unchecked, reads false and takes no taps.

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/touch_listener.h"

namespace engine {
class Label;
}

namespace ui {

class ZrCheckBox : public engine::Behaviour, public engine::TouchListener {
public:
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;
    engine::Ref<engine::Label> Label;

    bool Value() const { return m_value; }
    void SetValue(bool value);
    bool Enabled() const { return !m_disabled; }
    void SetEnabled(bool enabled);
    void SetLabel(const std::string& text);
    // Told of every change; it cannot refuse.
    void SetCallBack(std::function<void(bool)> callback);
    // The function's result is the value accepted.
    void SetCallBack(std::function<bool(bool)> callback);
    void Touch();
    // How many times the shown state was brought up to date.
    int StateUpdates() const { return m_stateUpdates; }

    void OnClick() override { Touch(); }

protected:
    void Start() override { updateState(); }

private:
    void updateState();

    bool m_value = false;
    bool m_disabled = false;
    std::function<bool(bool)> m_valueChanged;
    int m_stateUpdates = 0;
};

}  // namespace ui
