#pragma once
// The two world maps' battle views, map screens and result panels as their battle models reach
// them. Every body is what a headless run gets: nothing shows, a job left on a map is dropped,
// and the units stand on a plain layout (heroes on the left in rows by attack range, monsters on
// the right in columns of three, the boss in front of them).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class UnitViewPort;
enum class PetAttackType : int32_t;

enum class WorldMap : int32_t { First, Second };

class WorldBattleViewPort : public framework::Port<WorldBattleViewPort> {
public:
    // The battle view's effect panel; missiles fly and numbers float in it.
    virtual engine::Transform* EffectPanel(WorldMap /*map*/) { return nullptr; }
    // Where a missile aims at a unit's figure.
    virtual engine::Transform* AimOf(UnitViewPort& /*view*/) { return nullptr; }
    // The hero or enemy gauge.
    virtual void SetHPGauge(WorldMap /*map*/, bool /*heroes*/, int64_t /*max*/, int64_t /*current*/) {}
    // A hit's number over its target.
    virtual void ShowDamage(WorldMap /*map*/, int64_t /*shown*/, bool /*isCritical*/, bool /*onMonster*/,
                            UnitViewPort* /*target*/, PetAttackType /*pet*/) {}
    // The result panel over the map: "WorldBattleSucceed" or "WorldBattleFailed".
    virtual void ShowResult(WorldMap /*map*/, bool /*win*/) {}
    // The second world's result panel counts down to the next village's battle and enters it
    // after that many seconds unless it is closed first: true when a panel took the entry;
    // headless (false) the model enters the village itself.
    virtual bool OfferNextBattle(int32_t /*stage*/, float /*seconds*/) { return false; }
    // The one-shot job the map runs after its next screen change (the cleared stage's rewards
    // flying to their views); a new one replaces the old, none clears it.
    virtual void SetScheduledJob(WorldMap /*map*/, std::function<void()> /*job*/) {}
    // The stage's flag or village shows its state anew.
    virtual void UpdateStage(WorldMap /*map*/, int32_t /*stage*/) {}
    // The cleared stage's rewards fly from its flag to their reward views (the kinds whose
    // increment is above 0), or the cleared village's pet pieces to their view.
    virtual void ThrowStageRewards(WorldMap /*map*/, int32_t /*stage*/,
                                   const std::vector<int32_t>& /*kinds*/) {}
    // A reward taken from the first world map: the toast, or for a hero piece the exchange text.
    virtual void ShowRewardTaken(int32_t /*kind*/, int32_t /*resourceType*/, int64_t /*amount*/) {}
    // The second world's boss effect over the battle.
    virtual void ShowBossEffect() {}
    // The stun effect over a hero, the aura under a second-world monster: each goes when the
    // last hold on it goes. Headless: a handle that draws nothing.
    virtual std::shared_ptr<void> MakeStunEffect(UnitViewPort* /*hero*/) { return std::make_shared<int>(0); }
    virtual std::shared_ptr<void> MakeEnemyAura(UnitViewPort* /*monster*/) {
        return std::make_shared<int>(0);
    }

    // Where heroes of an attack-range group (0..8) stand: member i of n.
    virtual engine::Vector3 HeroPosition(WorldMap map, int32_t group, int32_t n, int32_t i);
    // Where monster i of t stands; the second world's boss (i 0) stands at BossPosition.
    virtual engine::Vector3 EnemyPosition(WorldMap map, int32_t i, int32_t t);
    virtual engine::Vector3 BossPosition() { return {180.0f, 0.0f, 0.0f}; }
    // What the units stand in (positions are local to it); none: where they are.
    virtual engine::Transform* UnitParent(WorldMap /*map*/) { return nullptr; }
};

}  // namespace game
