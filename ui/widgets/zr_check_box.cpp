/*
 * Keeps one checked flag and mirrors it onto the On and Off objects and the collider through
 * updateState. Only Touch consults the callback; SetValue and SetEnabled change the box silently.
 */
#include "ui/widgets/zr_check_box.h"

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"

namespace ui {

void ZrCheckBox::SetValue(bool value) {
    if (value != m_value) {
        m_value = value;
        updateState();
    }
}

void ZrCheckBox::SetEnabled(bool enabled) {
    m_disabled = !enabled;
    updateState();
}

void ZrCheckBox::SetLabel(const std::string& text) {
    if (engine::Label* label = Label.Get()) {
        label->SetText(text);
    }
}

void ZrCheckBox::SetCallBack(std::function<void(bool)> callback) {
    // Wrapping an empty function would give a callable one that throws on the first tap, so empty
    // clears the callback instead.
    if (!callback) {
        m_valueChanged = nullptr;
        return;
    }
    m_valueChanged = [callback = std::move(callback)](bool value) {
        callback(value);
        return value;
    };
}

void ZrCheckBox::SetCallBack(std::function<bool(bool)> callback) {
    m_valueChanged = std::move(callback);
}

void ZrCheckBox::updateState() {
    ++m_stateUpdates;
    if (m_disabled) {
        // The checked value is lost here, so enabling the box again leaves it unchecked.
        m_value = false;
    }
    if (auto* collider = GetComponent<engine::BoxCollider>()) {
        collider->SetEnabled(!m_disabled);
    }
    if (engine::GameObject* on = On.Get()) {
        on->SetActive(m_value);
    }
    if (engine::GameObject* off = Off.Get()) {
        off->SetActive(!m_value);
    }
}

void ZrCheckBox::Touch() {
    const bool old = m_value;
    m_value = !m_value;
    // The new state is shown before the callback runs, so a refused tap updates the state twice.
    updateState();
    if (m_valueChanged && m_valueChanged(m_value) != m_value) {
        m_value = old;
        updateState();
    }
}

}  // namespace ui
