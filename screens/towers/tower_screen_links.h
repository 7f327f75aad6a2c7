#pragma once
// The tower lobbies' part in the screen changes while they live: the main menu's tower button
// enters the challenge tower's lobby; the changes show and hide each lobby (the village and the
// menu go while a lobby shows), hide its part of the screen behind a battle and show it again
// after, and light or dim its background.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "screens/changer/mode_screens.h"

namespace screens {

class TowerLobbyBase;

class TowerScreenLinks : public engine::Behaviour {
public:
    engine::Ref<TowerLobbyBase> Training;
    engine::Ref<TowerLobbyBase> Hard;

protected:
    void Awake() override;
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    TowerLobbyBase* Lobby(ModeView view) const;

    framework::HookHandles m_installed;
};

}  // namespace screens
