#pragma once
// The battle views of the challenge and the hard tower: their gauges, phase panel, effect panel,
// repeat and auto boxes, enemy auras, damage numbers and result panels. Headless: nothing shows,
// and the result panel's part of a win (earning the challenge tower's reward) is done at once.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class ChallengeTowerDataRow;
class HardTowerDataRow;
class HeroSkillBook;
class UnitViewPort;
class ZrResource;
enum class PetAttackType : int32_t;

enum class TowerMode : int32_t { Challenge = 0, Hard = 1 };

// Where the units of one side stand: rows by attack range, slots within a row.
class TowerFormation {
public:
    virtual ~TowerFormation() = default;
    // The local position of slot index of a row holding count units.
    virtual engine::Vector3 GetPosition(int32_t row, int32_t count, int32_t index) = 0;
    // What the units' views are parented to; none headless.
    virtual engine::Transform* Parent() = 0;
};

// An effect object the battle removes again (an enemy's aura).
class TowerEffectObject {
public:
    virtual ~TowerEffectObject() = default;
    virtual void Destroy() = 0;
};

class TowerBattleViewPort : public framework::Port<TowerBattleViewPort> {
public:
    // The layer missiles and numbers fly in. Headless: none.
    virtual engine::Transform* EffectPanel(TowerMode /*mode*/) { return nullptr; }
    virtual void RefreshPhase(TowerMode /*mode*/) {}
    virtual void RefreshHeroHP(TowerMode /*mode*/) {}
    virtual void RefreshEnemyHP(TowerMode /*mode*/) {}
    // The battle has ended: the repeat and auto boxes go.
    virtual void HideRepeatAndAuto(TowerMode /*mode*/) {}
    // The aura under an enemy's view. Headless: none.
    virtual std::shared_ptr<TowerEffectObject> MakeEnemyAura(UnitViewPort* /*enemy*/) { return nullptr; }
    // A floating number of the HP a hit took, at the target's view, inside the effect panel.
    virtual void ShowDamage(int64_t /*shown*/, bool /*isCritical*/, bool /*fromEnemy*/, UnitViewPort* /*at*/,
                            engine::Transform* /*panel*/, PetAttackType /*pet*/) {}
    // The challenge tower's result panel on a win; it calls earnReward (the gems of a first
    // clear, else the soul stones) once. Headless: earned at once.
    virtual void ChallengeWin(const ChallengeTowerDataRow& /*row*/, bool /*isFirstClear*/, int32_t /*runes*/,
                              std::function<void()> earnReward) {
        if (earnReward) {
            earnReward();
        }
    }
    // The hard tower's result panel on a win, with what the battle has already paid.
    virtual void HardWin(const HardTowerDataRow& /*row*/, bool /*isFirstClear*/,
                         const HeroSkillBook& /*book*/, const ZrResource& /*reward*/) {}
    virtual void Lose(TowerMode /*mode*/, bool /*isFirstTime*/) {}
};

}  // namespace game
