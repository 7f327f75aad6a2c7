#pragma once
// How a hero is identified: its type and tier, its evolution step, how it attacks and what kind
// of damage it deals. Saved records and tables store these numbers, so the values never change.

#include <cstdint>

#include "game/units/hero_status.h"

namespace game {

enum class HeroType : int32_t {
    Type1 = 0,
    Type2 = 1,
    Type3 = 2,
    Type4 = 3,
    Type5 = 4,
    Type6 = 5,
    Type7 = 6,
    Type8 = 7,
    Type9 = 8,
    Type10 = 9,
    Type11 = 10,
    Type12 = 11,
    Type13 = 12,
    NumberOfTypes = 13,
    Captain = 100,
};

enum class HeroTier : int32_t {
    TierC = 0,
    TierB = 1,
    TierA = 2,
    TierS = 3,
    TierSS = 4,
    NumberOfTiers = 5,
    Captain = 100,
};

enum class HeroEvolution : int32_t { Step0 = 0, Step1 = 1, NumberOfSteps = 2 };
enum class HeroAttackType : int32_t { Melee = 0, Range = 1, NumberOfTypes = 2 };
enum class HeroDamageType : int32_t { Physical = 0, Magical = 1, NumberOfType = 2 };

inline constexpr int32_t NumberOfHeroTypes = HeroIdentity::NumberOfTypes;
inline constexpr int32_t NumberOfHeroTiers = HeroIdentity::NumberOfTiers;
inline constexpr int32_t NumberOfHeros = HeroIdentity::NumberOfHeros;
inline constexpr int32_t CaptainTypeValue = HeroIdentity::Captain;
// The hero index of the captain (the heroes have 0..64).
inline constexpr int32_t CaptainDataIndex = HeroIdentity::CaptainIndex;

constexpr int32_t ToInt(HeroType type) {
    return static_cast<int32_t>(type);
}
constexpr int32_t ToInt(HeroTier tier) {
    return static_cast<int32_t>(tier);
}
constexpr HeroType ToHeroType(int32_t value) {
    return static_cast<HeroType>(value);
}
constexpr HeroTier ToHeroTier(int32_t value) {
    return static_cast<HeroTier>(value);
}
// True for the 13 hero types and the 5 tiers (not the captain).
constexpr bool IsHeroType(int32_t type) {
    return type >= 0 && type < NumberOfHeroTypes;
}
constexpr bool IsHeroTier(int32_t tier) {
    return tier >= 0 && tier < NumberOfHeroTiers;
}

}  // namespace game
