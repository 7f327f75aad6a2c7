#pragma once
// The war tower's hero states, the tower states (tower_unit_states.h) over the war tower's base:
// only the player's heroes and captain run them, against the war tower's monsters. The find-target
// state walks to the closest monster (the attack distance shrinks with the figure's scale), the
// fighting state attacks it at the row's attack speed every frame it lives (no distance keeping,
// no floor rules): the damage is fixed as the motion hits, landing at once within 100 along x,
// else when the missile arrives. A separate mode base: not a challenge-tower state.

#include <memory>

#include "game/battle/towers/tower_unit_states.h"
#include "game/battle/towers/war_tower_battle.h"

namespace game {

class UnitStateWarTower : public TowerHeroState {
public:
    static constexpr TowerStateRules kRules{.screen = ScreenStage::WarTower,
                                            .motionStage = BattleStage::WarTower,
                                            .landingOffsetEnd = 60,
                                            .floorRules = false,
                                            .keepsDistance = false,
                                            .scaledReach = true,
                                            .damageAtImpact = true,
                                            .petEffectAlways = true};

    // The side is always the player's.
    explicit UnitStateWarTower(bool isEnemy) : IsEnemy(isEnemy) {}

    WarTowerBattle& Battle() const { return WarTowerBattle::Current(); }
    engine::Transform* EffectPanel() override { return Battle().EffectPanel(); }
    IHeroSkillApplier& SkillApplier() override { return Battle(); }
    bool OnTargetedScreen() const override;
    // The closest living monster; none when there is none (or the battle finds no monster).
    std::shared_ptr<Unit> FindOpponent(bool isEnemy);

    bool IsEnemy = false;
};

extern template class TowerFindTargetState<UnitStateWarTower>;
extern template class TowerFightingState<UnitStateWarTower>;

using UnitStateWarTowerFindTarget = TowerFindTargetState<UnitStateWarTower>;
using UnitStateWarTowerFighting = TowerFightingState<UnitStateWarTower>;

}  // namespace game
