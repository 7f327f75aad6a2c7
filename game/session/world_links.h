#pragma once
// The two world maps' place in the game, for as long as this lives: the second world's question
// reads and sets its battle's repeat switch, and once the game has loaded, and after every
// dungeon clear, the first world's idle rewards start for a player who has reached the map. Part
// of the composition root (GameRoot). Both world battles end with it.

#include "framework/hooks/hook_handle.h"

namespace framework {
class DirectorBase;
}

namespace game {

class WorldLinks {
public:
    WorldLinks();
    ~WorldLinks();
    WorldLinks(const WorldLinks&) = delete;
    WorldLinks& operator=(const WorldLinks&) = delete;

    // Waits on the director for the game to load, then starts the idle rewards if they may.
    static void StartOn(framework::DirectorBase& director);

private:
    framework::HookHandles m_installed;
};

}  // namespace game
