#pragma once
// The towers' battle screens in the main scene: built under the scene's root, and behind the
// screen changes' seams while they live: a battle entered shows its screen (switches, full
// gauges), the units stand in its formations, a battle left hides it, and its leftovers go
// before each new battle and after the last.

#include "battleview/towers/tower_battle_layout.h"
#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "screens/changer/mode_screens.h"

namespace screens {

class TowerBattleSeams : public engine::Behaviour {
public:
    // Builds the screens under parent and installs the seams while parent lives.
    static TowerBattleSeams* Build(engine::GameObject* parent);

    const battleview::TowerBattleScreens& Screens() const { return m_screens; }

private:
    void Install();

    battleview::TowerBattleScreens m_screens;
    framework::HookHandles m_installed;
};

}  // namespace screens
