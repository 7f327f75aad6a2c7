#pragma once
// What a rune raises. A rune type 0..15 names a base attribute (type / 8) and an extra attribute
// (type mod 8). Base ATT and HP are the same effects as extra ATT and HP, so type 0 raises ATT
// twice and type 9 raises HP twice. Saved records store these numbers, so they never change.

#include <cstdint>

namespace game {

enum class RuneBaseAttribute : int32_t { ATT = 0, HP = 1, NumberOfAttributes = 2 };

enum class RuneExtraAttribute : int32_t {
    ATT = 0,
    HP = 1,
    CriticalRate = 2,
    CriticalPower = 3,
    Evade = 4,
    AttackSpeed = 5,
    MoveSpeed = 6,
    // Shortens a hero's generation time and the captain's revive time.
    Visit = 7,
    NumberOfAttributes = 8,
};

enum class RuneType : int32_t { Start = 0, End = 16 };

inline constexpr int32_t NumberOfRuneEffects = static_cast<int32_t>(RuneExtraAttribute::NumberOfAttributes);

// The effect a base attribute feeds (base ATT is effect ATT, base HP effect HP).
constexpr RuneExtraAttribute EffectOf(RuneBaseAttribute base) {
    return static_cast<RuneExtraAttribute>(static_cast<int32_t>(base));
}

}  // namespace game
