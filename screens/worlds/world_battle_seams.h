#pragma once
// The two world maps and their battle screens in the main scene: built under the scene's root,
// and behind the screen changes' seams while they live: the menu's world button opens the map
// shown last, which the changes show, close and swap; a map's battle entered prepares the stage and shows
// its screen with the units placed, the map shown again hides it, its leftovers go before each new battle and
// after the last, and the map's reward throw waits for the change that shows the map.

#include "battleview/worlds/world_battle_layout.h"
#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace screens {

class SecondWorldViewController;
class WorldViewController;

class WorldBattleSeams : public engine::Behaviour {
public:
    // Builds the screens under parent and installs the seams while parent lives.
    static WorldBattleSeams* Build(engine::GameObject* parent);

    const battleview::WorldBattleScreens& Screens() const { return m_screens; }
    WorldViewController* FirstMap() const { return m_firstMap; }
    SecondWorldViewController* SecondMap() const { return m_secondMap; }

protected:
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    void Install();

    battleview::WorldBattleScreens m_screens;
    WorldViewController* m_firstMap = nullptr;
    SecondWorldViewController* m_secondMap = nullptr;
    framework::HookHandles m_installed;
};

}  // namespace screens
