#pragma once
// The store-upgrade battle view: the heroes' and the enemy's gauges, the layer effects show in,
// the damage numbers, the soul stones earned at the enemy and the result. Headless: nothing shows
// and there is no effect layer.

#include <cstdint>

#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class StoreUpgradeBattlePort : public framework::Port<StoreUpgradeBattlePort> {
public:
    // The gauges: current and maximum HP of the heroes together, and of the enemy.
    virtual void RefreshHeroGauge(int64_t /*hp*/, int64_t /*maxHP*/) {}
    virtual void RefreshEnemyGauge(int64_t /*hp*/, int64_t /*maxHP*/) {}
    virtual engine::Transform* EffectPanel() { return nullptr; }
    // A damage number at a transform (none: at the hit unit); petAttackType as the pets count it.
    virtual void ShowDamage(int64_t /*damage*/, bool /*isCritical*/, bool /*fromEnemy*/,
                            engine::Transform* /*at*/, int32_t /*petAttackType*/) {}
    virtual void ShowSoulEarn(engine::Transform* /*at*/, int64_t /*amount*/) {}
    // The battle is over: the soul stones it paid.
    virtual void ShowResult(int32_t /*soulStones*/) {}
};

}  // namespace game
