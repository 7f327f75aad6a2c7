#pragma once
// The world maps' battle screens in the main scene: built under the scene's root, and behind the
// screen changes' seams while they live: a map's battle entered prepares the stage and shows its
// screen with the units placed, the map shown again hides it, its leftovers go before each new
// battle and after the last, and the map's reward throw waits for the change that shows the map.

#include "battleview/worlds/world_battle_layout.h"
#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"

namespace screens {

class WorldBattleSeams : public engine::Behaviour {
public:
    // Builds the screens under parent and installs the seams while parent lives.
    static WorldBattleSeams* Build(engine::GameObject* parent);

    const battleview::WorldBattleScreens& Screens() const { return m_screens; }

protected:
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    void Install();

    battleview::WorldBattleScreens m_screens;
    framework::HookHandles m_installed;
};

}  // namespace screens
