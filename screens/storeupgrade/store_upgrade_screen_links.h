#pragma once
// The store-upgrade battle's screen in the main scene, tied to the screen changer's seams while
// it lives: the change into the battle prepares and starts it on this screen, the change back
// hides it, and the hero-battle popup hears when the battle it opened is over.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace battleview {
class StoreUpgradeBattleViewController;
}

namespace screens {

class StoreUpgradeScreenLinks : public engine::Behaviour {
public:
    // Builds the screen under parent and installs the seams while parent lives.
    static StoreUpgradeScreenLinks* Build(engine::GameObject* parent);

    battleview::StoreUpgradeBattleViewController* Screen() const { return m_screen; }

protected:
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    void Install();

    battleview::StoreUpgradeBattleViewController* m_screen = nullptr;
    framework::HookHandles m_installed;
};

}  // namespace screens
