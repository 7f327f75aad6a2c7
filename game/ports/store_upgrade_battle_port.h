#pragma once
// The store-upgrade battle view: the heroes' and the enemy's gauges, the layer effects show in,
// the damage numbers, the soul stones earned at the enemy and the result. Headless: nothing shows
// and there is no effect layer.

#include <cstdint>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class Hero;
class UnitMissileViewPort;
class UnitViewPort;
enum class PetAttackType : int32_t;

// Where the battle view stands the store's heroes.
class StoreUpgradeHeroPlaces {
public:
    virtual ~StoreUpgradeHeroPlaces() = default;
    // The local position of the index-th of count heroes.
    virtual engine::Vector3 GetPosition(const Hero& hero, int32_t index, int32_t count) = 0;
    // The battle area the heroes' views are parented to; none headless.
    virtual engine::Transform* BattleArea() = 0;
};

class StoreUpgradeBattlePort : public framework::Port<StoreUpgradeBattlePort> {
public:
    // The gauges: current and maximum HP of the heroes together, and of the enemy.
    virtual void RefreshHeroGauge(int64_t /*hp*/, int64_t /*maxHP*/) {}
    virtual void RefreshEnemyGauge(int64_t /*hp*/, int64_t /*maxHP*/) {}
    virtual engine::Transform* EffectPanel() { return nullptr; }
    // A damage number: a hero's or pet's hit at its missile (none: at the enemy's figure), the
    // enemy's hit at the hero's figure; pet is the kind of pet strike that dealt it.
    virtual void ShowDamage(int64_t /*damage*/, bool /*isCritical*/, bool /*fromEnemy*/,
                            UnitMissileViewPort* /*missile*/, UnitViewPort* /*at*/, PetAttackType /*pet*/) {}
    // Soul stones earned, rising at the enemy's guide.
    virtual void ShowSoulEarn(engine::Transform* /*at*/, int64_t /*amount*/) {}
    // The battle is over: the soul stones it paid.
    virtual void ShowResult(int32_t /*soulStones*/) {}
};

}  // namespace game
