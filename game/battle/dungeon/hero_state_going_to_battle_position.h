#pragma once

#include "game/battle/dungeon/dungeon_walk_in.h"

namespace game {

// A hero inside the dungeon walking to its battle spot. The copy decoration may send a copy of
// it along (a copy never copies again), the barrier decoration may shield it for a while, and
// the barrier buff lets it ignore its first hits; the monster's hits on it are halved.
class HeroStateGoingToBattlePosition : public DungeonWalkIn {
public:
    // needCopyDeco: the hero came from the village (a copy starts in the dungeon already).
    explicit HeroStateGoingToBattlePosition(bool needCopyDeco) : m_bNeedCopyDeco(needCopyDeco) {}

    void Initialize() override;
    void Update(float delta) override;

private:
    void tryCopyDeco();
    void tryBarrierDeco();

    bool m_bNeedCopyDeco;
};

}  // namespace game
