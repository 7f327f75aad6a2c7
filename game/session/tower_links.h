#pragma once
// The towers' place in the game, for as long as this lives: the director's fixed step grows the
// hard-tower keys back, a challenge-tower win counts the daily mission TowerClear and a win in
// either tower posts the ranking, and the war tower's states find their battle. Part of the
// composition root (GameRoot).

#include "framework/hooks/hook_handle.h"

namespace game {

class TowerLinks {
public:
    TowerLinks();
    ~TowerLinks();
    TowerLinks(const TowerLinks&) = delete;
    TowerLinks& operator=(const TowerLinks&) = delete;

private:
    framework::HookHandles m_installed;
};

}  // namespace game
