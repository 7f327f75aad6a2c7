#pragma once

#include <memory>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/monster.h"
#include "game/battle/unit_state.h"

namespace game {

// The dungeon monster's fight: one attack every AttackDelay, on every hero in the dungeon at
// once, its hit at the motion's impact; a stun cuts the running attack short.
class MonsterStateDungeon : public UnitState<Monster> {
public:
    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override;
    void Initialize() override;
    void Update(float delta) override;

    void DoStun();

private:
    void doAttack();

    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;
};

}  // namespace game
