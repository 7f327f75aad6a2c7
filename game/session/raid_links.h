#pragma once
// The world raid's place in the game, for as long as this lives: the session's sign-in answer
// switches the raid on or off. When it goes, the raid's battle gives its units back and the
// raid's server state is forgotten. Part of the composition root (GameRoot).

#include "framework/hooks/hook_handle.h"

namespace game {

class RaidLinks {
public:
    RaidLinks();
    ~RaidLinks();
    RaidLinks(const RaidLinks&) = delete;
    RaidLinks& operator=(const RaidLinks&) = delete;

private:
    framework::HookHandles m_installed;
};

}  // namespace game
