#pragma once
// Puts the screen changer's starters into ui::ScreenChanges, through which the battle views and
// popups below the screens change the screen, for as long as this component lives.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace screens {

class ScreenChangeLinks : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    framework::HookHandles m_installed;
};

}  // namespace screens
