#pragma once
// The dungeon's place in the game, for as long as this lives: heroes ask the fight whether the
// captain is in it, each novice a store produces sets off into the village, the dungeon
// decorations act on the fight, and tap gold is priced for the decorations, the balance
// constants and the gold shrine and told when the touch-gold buff changes it. Part of the
// composition root (GameRoot), which also starts the dungeon's routine on the director.

#include "framework/hooks/hook_handle.h"

namespace framework {
class DirectorBase;
}

namespace game {

class DungeonLinks {
public:
    DungeonLinks();
    ~DungeonLinks();
    DungeonLinks(const DungeonLinks&) = delete;
    DungeonLinks& operator=(const DungeonLinks&) = delete;

    // Starts the dungeon's endless routine on the director.
    static void StartOn(framework::DirectorBase& director);

private:
    framework::HookHandles m_installed;
};

}  // namespace game
