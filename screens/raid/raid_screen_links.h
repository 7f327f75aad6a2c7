#pragma once
// The raid's battle screen in the main scene, tied to the screen changer's seams while it lives:
// the raid-enter change shows it and prepares the battle on it, then starts it; the exit change
// hides it; its leftovers go before each new battle and after the last.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace battleview {
class WorldRaidBattleViewController;
}

namespace screens {

class RaidScreenLinks : public engine::Behaviour {
public:
    // Builds the screen under parent and installs the seams while parent lives.
    static RaidScreenLinks* Build(engine::GameObject* parent);

    battleview::WorldRaidBattleViewController* BattleScreen() const { return m_battle; }

protected:
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    void Install();

    battleview::WorldRaidBattleViewController* m_battle = nullptr;
    framework::HookHandles m_installed;
};

}  // namespace screens
