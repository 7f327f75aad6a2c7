#pragma once

#include <functional>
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
    bool DropWithoutMonster(UnitMissileViewPort* missile) const;
    // Starts the attack motion; false when the view refused it.
    bool PlayAttack(bool critical, std::function<void(UnitMissileViewPort*)> impact);
    // The motion's hit: with a missile it flies to the hit point, else the hit lands now.
    void Shoot(UnitMissileViewPort* missile, bool critical, const engine::Vector3& offset);
    // A critical attack's effect, on the dungeon screen.
    bool RollCritical();
    void HandlePet(int64_t originDamage, const std::shared_ptr<Monster>& target, UnitMissileViewPort* guide);

    // A callback from a view's or a missile's own frame, where nothing holds this hero: a hit
    // that clears the floor dismisses the heroes, this one and this state with them, while the
    // hit is still being dealt. The hero and its state are held until the callback is done; a
    // hero that is gone by then gets no call.
    template <typename... Args>
    std::function<void(Args...)> HoldingHero(std::function<void(Args...)> callback) {
        std::weak_ptr<Unit> self = Parent()->weak_from_this();
        return [self, callback = std::move(callback)](Args... args) {
            const std::shared_ptr<Unit> unit = self.lock();
            const std::shared_ptr<UnitStateBase> state = unit ? unit->State() : nullptr;
            if (unit && callback) {
                callback(args...);
            }
        };
    }

    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;

private:
    void Land(UnitMissileViewPort* missile, bool critical);
};

}  // namespace game
