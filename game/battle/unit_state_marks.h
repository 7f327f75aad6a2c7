#pragma once
// Marks that a mode's unit states carry and the hero unit reads: whether a tower or store-upgrade
// state drives an enemy copy of a hero, and the dungeon states' invincibility. The mode states
// derive from UnitState<...> and from the mark of their mode.

#include <cstdint>

namespace game {

// A state of the three tower modes.
class UnitStateTower {
public:
    virtual ~UnitStateTower() = default;
    // True in the states of enemy copies of heroes.
    bool IsEnemy = false;
};

// A state of the store-upgrade battle.
class UnitStateStoreUpgrade {
public:
    virtual ~UnitStateStoreUpgrade() = default;
    bool IsEnemy = false;
};

// A dungeon state's invincibility: for a time, or for a number of hits (UnitStateDungeon, the
// base of the dungeon's hero and captain states, carries it).
class DungeonInvincibility {
public:
    virtual ~DungeonInvincibility() = default;

    bool IsInvincible() const { return m_invincibleTime > 0.0f || InvincibleCount > 0; }
    // The timed invincibility left, in whole seconds.
    int32_t InvincibleTime() const { return static_cast<int32_t>(m_invincibleTime); }
    // Shows the invincibility on the hero's HP bar.
    virtual void UpdateInvincibleInfo() = 0;

    // Hits still to ignore.
    int32_t InvincibleCount = 0;

protected:
    float m_invincibleTime = 0.0f;
};

}  // namespace game
