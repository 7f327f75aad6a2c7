#pragma once
// The raid lobby and its battle screen in the main scene, tied to the screen changer's seams while
// they live: the menu's raid button enters the lobby, which shows with the raid's state over the
// hidden village; the raid-enter change hides the lobby's group, shows the battle screen and
// prepares the battle on it, then starts it; the exit change shows the lobby again; the battle's
// leftovers go before each new battle and after the last; leaving for the village hides all.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace battleview {
class WorldRaidBattleViewController;
}

namespace screens {

class WorldRaidViewController;

class RaidScreenLinks : public engine::Behaviour {
public:
    // Builds the screen under parent and installs the seams while parent lives.
    static RaidScreenLinks* Build(engine::GameObject* parent);

    battleview::WorldRaidBattleViewController* BattleScreen() const { return m_battle; }
    WorldRaidViewController* Lobby() const { return m_lobby; }

protected:
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    void Install();

    battleview::WorldRaidBattleViewController* m_battle = nullptr;
    WorldRaidViewController* m_lobby = nullptr;
    framework::HookHandles m_installed;
};

}  // namespace screens
