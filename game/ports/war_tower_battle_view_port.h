#pragma once
// The war tower's battle view: its camera, its two HP gauges, its effect panel, the floating
// damage numbers and the result panels, and where its monsters stand. Headless: nothing shows
// and the camera stays.

#include <cstdint>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class UnitViewPort;
class WarTowerDataRow;
enum class PetAttackType : int32_t;

// Where the monsters of a war-tower floor stand: slot index of count monsters.
class ZombieFormation {
public:
    virtual ~ZombieFormation() = default;
    virtual engine::Vector3 GetZombiePosition(int32_t count, int32_t index) = 0;
    // What the monsters' views are parented to; none headless.
    virtual engine::Transform* Parent() = 0;
};

class WarTowerBattleViewPort : public framework::Port<WarTowerBattleViewPort> {
public:
    // The layer missiles and numbers fly in. Headless: none.
    virtual engine::Transform* EffectPanel() { return nullptr; }
    virtual void RefreshHeroHP() {}
    virtual void RefreshEnemyHP() {}
    // The camera back to its start, and onto a unit's figure.
    virtual void ResetCamera() {}
    virtual void SetNewPos(UnitViewPort& /*target*/) {}
    // A floating number of the HP a hit took, at the target's view, inside the effect panel.
    virtual void ShowDamage(int64_t /*shown*/, bool /*isCritical*/, bool /*fromEnemy*/, UnitViewPort* /*at*/,
                            engine::Transform* /*panel*/, PetAttackType /*pet*/) {}
    // The result panels, with what the battle has already paid.
    virtual void Win(const WarTowerDataRow& /*row*/, bool /*isFirstClear*/, int32_t /*reward*/) {}
    virtual void Lose(const WarTowerDataRow& /*row*/, bool /*isCurrentFloor*/) {}
};

}  // namespace game
