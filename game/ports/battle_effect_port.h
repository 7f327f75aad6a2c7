#pragma once
// The effects of the battle presentation that fight rules start.

#include <cstdint>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class HeroSkill;
class UnitMissileViewPort;
class UnitViewPort;
enum class PetAttackType : int32_t;

// The effects the presentation makes from its templates, by their number in its list.
enum class EffectType : int32_t {
    GotchaResultRune = 0,
    GotchaResultEquipment = 1,
    GotchaResultPet = 2,
    TowerEnemyAura = 3,
    SecondWorldEnemyAura = 4,
    MonsterHit = 5,
    GemThrow = 6,
    VariousThrow = 7,
    WorldBattleRewardIncrease = 8,
    Stun = 9,
    PetEffect = 10,
    TowerPhaseEnemy = 11,
    TowerPhaseHero = 12,
    HeartPop = 13,
    Emergency = 14,
    Heal = 15,
    HPDeco = 16,
    TwinsDeco = 17,
    CatReinforce = 18,
    ConfettiBlast = 19,
    Cloud = 20,
    FishUpgrade = 21,
    FishUpgradeFake = 22,
    TouchGold = 23,
    CriticalHit = 24,
    CatSlowDown = 25,
    CatSleep1 = 26,
    CatSleep2 = 27,
    HeroBattleUpgrade = 28,
    LeafResearchFailed = 29,
    NumberOfEffects = 30,
};

class BattleEffectPort : public framework::Port<BattleEffectPort> {
public:
    // The notice of a hero's skill (its type and tier) at offset from the hero's view, under
    // parent, following the view. Headless: nothing shows.
    virtual void ShowSkillNotifier(const HeroSkill& /*skill*/, UnitViewPort* /*from*/,
                                   const engine::Vector3& /*offset*/, engine::Transform* /*parent*/) {}
    // An effect at a local position under a parent. Headless: nothing shows.
    virtual void MakeEffect(EffectType /*type*/, const engine::Vector3& /*position*/,
                            engine::Transform* /*parent*/) {}
    // A floating damage number of the dungeon at a guide (a missile's figure; none: the monster),
    // red for the monster's hits, with the kind of pet strike that dealt it. Headless: nothing.
    virtual void ShowDungeonDamage(int64_t /*damage*/, bool /*isCritical*/, bool /*fromEnemy*/,
                                   UnitMissileViewPort* /*guide*/, PetAttackType /*pet*/) {}
    // A pet's strike at offset from a hero's view, under parent. Headless: nothing shows.
    virtual void ShowPetEffect(UnitViewPort* /*from*/, const engine::Vector3& /*offset*/,
                               engine::Transform* /*parent*/, PetAttackType /*kind*/) {}
    // A gold amount rising from a unit's view (the store profit a hero takes along). Headless:
    // nothing shows.
    virtual void ShowGoldEarn(UnitViewPort* /*at*/, int64_t /*amount*/) {}
    // Whether a soul stone drops now, and dropping one near a unit's view. Headless: none drops,
    // as there is no screen to pick it up from.
    virtual bool CheckSoulDrop() { return false; }
    // Near none: anywhere on the dungeon's floor.
    virtual void DropSoul(UnitViewPort* /*near*/) {}
    // Whether as many soul stones lie in the dungeon as may lie there at once. Headless: false,
    // none lies there.
    virtual bool SoulDropMaxExceeded() { return false; }
    // A dropped hero piece (its resource type and amount) falling in the dungeon. Headless:
    // nothing shows.
    virtual void ShowHeroPieceDrop(int32_t /*pieceType*/, int64_t /*amount*/) {}
    // A tower key or a raid ticket rising from a unit's view. Headless: nothing shows.
    virtual void ShowTowerKeyDrop(UnitViewPort* /*from*/) {}
    virtual void ShowRaidTicketEarn(UnitViewPort* /*from*/) {}
};

}  // namespace game
