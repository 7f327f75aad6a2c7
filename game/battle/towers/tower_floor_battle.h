#pragma once
// What the challenge and the hard tower's battles add to TowerBattleBase alike: the floor's row of
// their table (Row) and the mode's unit states (ModeBase, tower_unit_states.h), whose side flag
// tells the enemies.

#include <memory>

#include "game/battle/towers/tower_battle_base.h"
#include "game/battle/towers/tower_unit_states.h"
#include "game/battle/unit.h"

namespace game {

template <typename Row, typename ModeBase>
class TowerFloorBattle : public TowerBattleBase {
public:
    // The floor's row of the battle prepared last; none before.
    const Row* FloorData() const { return m_floorData; }

protected:
    using TowerBattleBase::TowerBattleBase;

    std::shared_ptr<UnitStateBase> MakeFindTarget(bool isEnemy) const override {
        return std::make_shared<TowerFindTargetState<ModeBase>>(isEnemy);
    }
    bool IsEnemyUnit(const Unit& unit) const override {
        const auto* state = dynamic_cast<const ModeBase*>(unit.State().get());
        return state != nullptr && state->IsEnemy;
    }

    Row* m_floorData = nullptr;
};

}  // namespace game
