#pragma once
// Ties the store-upgrade battle's screens to the screen changer for as long as this component
// lives: the hero-battle popup hears when the battle it opened is over.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace screens {

class StoreUpgradeScreenLinks : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    framework::HookHandles m_installed;
};

}  // namespace screens
