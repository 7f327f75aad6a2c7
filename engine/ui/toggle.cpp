/*
 * Keeps a shared list of enabled toggles, through which switching one on finds the others of its
 * group. A click passes through OnClick to Set, which stores the value, switches the others off,
 * updates the sprite and last runs the handlers.
 */
#include "engine/ui/toggle.h"

#include <algorithm>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

namespace {

std::vector<Toggle*>& Live() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

Toggle* g_current = nullptr;

}  // namespace

Toggle::~Toggle() {
    // Erasing an absent entry does nothing, so this is harmless after OnDisable and otherwise
    // prevents a dangling pointer.
    std::erase(Live(), this);
}

Toggle* Toggle::Current() {
    return g_current;
}

Toggle* Toggle::GetActiveToggle(int group) {
    for (Toggle* t : Live()) {
        if (t->group == group && t->m_value) {
            return t;
        }
    }
    return nullptr;
}

void Toggle::Awake() {
    // Written directly: no handlers run and the group is not touched.
    m_value = startsActive;
    Show();
}

void Toggle::OnEnable() {
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) {
        Live().push_back(this);
    }
}

void Toggle::OnDisable() {
    std::erase(Live(), this);
}

void Toggle::Show() {
    if (Widget* w = activeSprite.Get()) {
        w->SetAlpha(m_value ? 1.0f : 0.0f);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_value) {
        Show();
        return;
    }
    m_value = on;
    if (on && group != 0) {
        // A copy, because handlers run by the nested Set may enable or disable toggles and so
        // change the list.
        std::vector<Toggle*> others = Live();
        for (Toggle* other : others) {
            if (other != this && other->group == group && other->m_value) {
                other->Set(false, notify);
            }
        }
    }
    Show();
    if (notify) {
        // Restored afterwards, since a handler may set another toggle.
        Toggle* previous = g_current;
        g_current = this;
        onChange.Invoke();
        g_current = previous;
    }
}

void Toggle::OnClick() {
    if (!Enabled()) {
        return;
    }
    if (group != 0 && m_value && !optionCanBeNone) {
        return;
    }
    Set(!m_value);
}

}  // namespace engine
