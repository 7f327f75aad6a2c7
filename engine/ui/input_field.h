#pragma once
// A one-line text input: a tap selects it, typed text goes into its value (up to a character
// limit), Backspace deletes, Return submits and deselects. Its label shows the value, or the
// default text while the value is empty.

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/event_list.h"
#include "engine/ui/touch_listener.h"

namespace engine {

class Label;

class InputField : public Behaviour, public TouchListener {
public:
    ~InputField() override;

    Ref<Label> label;
    std::string defaultText;
    int characterLimit = 0;  // in characters; 0 for no limit
    EventList onChange;
    EventList onSubmit;

    const std::string& Value() const { return m_value; }
    void SetValue(std::string value);
    bool IsSelected() const;
    void SetSelected(bool selected);
    static InputField* Selection();

    void OnClick() override;

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    std::string m_value;
};

}  // namespace engine
