/*
 * Gives the balance code fixed numbers for its kinds, tiers, costumes, buffs and missions, and
 * turns them into table positions through Index. Some enums also hold counts and range bounds
 * beside the real kinds, so not every named value is a kind. Reward enums number the same reward
 * differently, which means a stored number can be read only with the enum it was written from.
 */
#pragma once
// The small enumerations the balance constants are indexed by. Saved records and tables store
// their numbers, so the values never change.

#include <cstdint>

namespace game {

enum class PieceGotchaType : int32_t { Normal = 0, Gold = 1, Dia = 2 };
enum class RuneGotchaType : int32_t { Normal = 0, Premium = 1, PremiumX10 = 2, PremiumDaily = 3 };
enum class EquipmentGotchaType : int32_t { Normal = 0, Premium = 1, PremiumX10 = 2, PremiumDaily = 3 };
enum class PetGotchaType : int32_t { Normal = 0, Premium = 1, PremiumX10 = 2, PremiumDaily = 3 };
enum class SkillBookGotchaType : int32_t { Normal = 0, Premium = 1, PremiumX10 = 2, PremiumDaily = 3 };
// How a skill book is generated.
enum class SKillBookGenType : int32_t { Drop = 0, GemGacha = 1, BlackGoldGacha = 2 };
// Multiplier steps of the hero-piece exchange.
enum class ExchangeStep : int32_t { Step1 = 0, Step5 = 1, Step20 = 2 };

// The bounds are half-open: passives run from PassiveStart 0 up to but not including PassiveEnd 6,
// actives from 6 up to but not including 12. PassiveEnd, ActiveStart and ActiveATTInc are
// therefore the same number, and a switch can't have cases for two of them.
enum class HeroSkillType : int32_t {
    PassiveATTIncHPDec = 0,
    PassiveDamageDecATTDec = 1,
    PassiveATTIncrease = 2,
    PassiveHPIncrease = 3,
    PassiveATTIncSingleEnemy = 4,
    PassiveATTIncMultiEnemy = 5,
    ActiveATTInc = 6,
    ActiveAttackSpeedInc = 7,
    ActivePowerAttack = 8,
    ActiveMultiAttack1 = 9,
    ActiveMultiAttack2 = 10,
    ActiveShield = 11,
    PassiveStart = 0,
    PassiveEnd = 6,
    ActiveStart = 6,
    ActiveEnd = 12,
    NumberOfSkills = 12,
};
// NumberOfTiers is the count, one past Tier5, and not a tier.
enum class HeroSkillTier : int32_t {
    Tier1 = 0,
    Tier2 = 1,
    Tier3 = 2,
    Tier4 = 3,
    Tier5 = 4,
    NumberOfTiers = 5
};
enum class EquipmentTier : int32_t { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3, Tier5 = 4 };
enum class PetTier : int32_t { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3, Tier5 = 4 };

// The number is also the row position in the costume table, so a new costume goes at the end, with
// NumberOfCostumes raised by one.
enum class CaptainCostumeTypes : int32_t {
    Costume1 = 0,
    Costume2 = 1,
    Costume3 = 2,
    Costume4 = 3,
    Costume5 = 4,
    Costume6 = 5,
    Costume7 = 6,
    Costume8 = 7,
    Costume9 = 8,
    Costume10 = 9,
    Costume11 = 10,
    // Where a captain row is asked for, the captain's current costume.
    NumberOfCostumes = 11,
};

enum class DungeonBossRewardType : int32_t { Gold = 0, Gem = 1, SoulStone = 2, RedStone = 3 };

enum class BuffTypes : int32_t {
    TouchGold = 0,
    AutoTouch = 1,
    HeroDamage = 2,
    Barrier = 3,
    ShopGold = 4,
    TicketKey = 5
};

// NumberOfTypes counts the values 0 to 5; TotalMission is 7, so an array sized by NumberOfTypes
// has no slot for it.
enum class DailyMissionType : int32_t {
    MonsterKill = 0,
    PlayTime = 1,
    MonsterTouch = 2,
    BossKill = 3,
    TowerClear = 4,
    RaidClear = 5,
    NumberOfTypes = 6,
    TotalMission = 7,
};
enum class DailyMissionRewardType : int32_t { Gem = 0, TouchGold = 1, Soul = 2, AutoTouch = 3 };
// Not interchangeable with DailyMissionRewardType: Soul is 1 here and 2 there, TouchGold 3 here
// and 1 there.
enum class AttendanceRewardType : int32_t {
    Gem = 0,
    Soul = 1,
    AutoTouch = 2,
    TouchGold = 3,
    NumberOfTypes = 4
};
// The reward kinds of a battle-pass step.
enum class BattlePassRewardType : int32_t {
    AutoTouch = 0,
    Gem = 1,
    Soul = 2,
    PremiumRuneGacha = 3,
    PremiumEquipGacha = 4
};
enum class PetPieceType : int32_t { Melee = 0, Range = 1, Phys = 2, Mags = 3 };

// No range check is made: counts and bounds convert like real kinds, so the caller checks the
// result before using it as a position.
template <typename E>
constexpr int32_t Index(E e) {
    return static_cast<int32_t>(e);
}

}  // namespace game
