#pragma once

#include <memory>

#include "engine/core/vector3.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/dungeon/unit_state_dungeon.h"

namespace game {

class Monster;

// What the hero's and the captain's fights share: an attack timer without delay (the attack
// motion, played at the unit's attack speed, sets the pace), a missile from the effect layer to
// the hit point on the monster, and at its arrival a waiting power attack or the normal hit
// (critical power on a critical attack), its number and the pet's strike.
class DungeonFight : public UnitStateDungeon {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

protected:
    virtual void doAttack() = 0;
    // The motion has ended: the figure waits (a hero's only while it lives) and the timer may
    // start the next attack.
    virtual void OnMotionFinished();
    // The impact of a motion: without a monster by now the missile goes back unfired.
    bool DropWithoutMonster(UnitMissileView* missile) const;
    // Starts the attack motion; false when the view refused it.
    bool PlayAttack(bool critical, std::function<void(UnitMissileView*)> impact);
    // The motion's hit: with a missile it flies to the hit point, else the hit lands now.
    void Shoot(UnitMissileView* missile, bool critical, const engine::Vector3& offset);
    // A critical attack's effect, on the dungeon screen.
    bool RollCritical();
    void HandlePet(int64_t originDamage, const std::shared_ptr<Monster>& target, UnitMissileView* guide);

    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;

private:
    void Land(UnitMissileView* missile, bool critical);
};

}  // namespace game
