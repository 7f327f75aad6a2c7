/*
 * Maps an effect type to its name and to its template path through one table indexed by the enum's
 * value. Both lookups first pass the value through Known, so a value outside the table gives an
 * empty string instead of a read past its end. The path is the name behind a fixed prefix, except
 * for one type whose path is spelled differently.
 */
#include "battleview/effects/effect_type.h"

#include <array>

namespace battleview {
namespace {

// The position in the table is the enum value, so the names must stand in the order of EffectType:
// slot 0 is "GotchaResultRune" and slot 9 is "Stun". A name too many does not compile, but one too
// few leaves a null pointer in the last slot, which must not reach std::string.
constexpr std::array<const char*, kNumberOfEffects> kNames = {"GotchaResultRune",
                                                              "GotchaResultEquipment",
                                                              "GotchaResultPet",
                                                              "TowerEnemyAura",
                                                              "SecondWorldEnemyAura",
                                                              "MonsterHit",
                                                              "GemThrow",
                                                              "VariousThrow",
                                                              "WorldBattleRewardIncrease",
                                                              "Stun",
                                                              "PetEffect",
                                                              "TowerPhaseEnemy",
                                                              "TowerPhaseHero",
                                                              "HeartPop",
                                                              "Emergency",
                                                              "Heal",
                                                              "HPDeco",
                                                              "TwinsDeco",
                                                              "CatReinforce",
                                                              "ConfettiBlast",
                                                              "Cloud",
                                                              "FishUpgrade",
                                                              "FishUpgradeFake",
                                                              "TouchGold",
                                                              "CriticalHit",
                                                              "CatSlowDown",
                                                              "CatSleep1",
                                                              "CatSleep2",
                                                              "HeroBattleUpgrade",
                                                              "LeafResearchFailed"};

// NumberOfEffects is itself a value of the enum and counts as unknown, as does any negative value.
bool Known(EffectType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kNumberOfEffects;
}

}  // namespace

std::string EffectName(EffectType type) {
    return Known(type) ? kNames[static_cast<size_t>(type)] : "";
}

std::string EffectPath(EffectType type) {
    if (!Known(type)) {
        return "";
    }
    // Only the path has this spelling; EffectName still gives "Emergency". Changing one to match
    // the other would break either the template lookup or the search in the effect list.
    if (type == EffectType::Emergency) {
        return "Prefab/Effect/Emercency";
    }
    return std::string("Prefab/Effect/") + kNames[static_cast<size_t>(type)];
}

}  // namespace battleview
