#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/common/pet_attack_type.h"

namespace game {

class Hero;

// The most a follow-up strike deals either way: a large share times 2 or 3 stops here rather
// than wrapping into a hit of the other sign.
inline constexpr int64_t kPetStrikeLimit = 9'000'000'000'000'000'000;

// A pet's follow-up strike on a hero's hit: its kind, how many times it strikes and the pet's
// share of the hit for one strike.
struct PetFollowUp {
    PetAttackType kind = PetAttackType::None;
    int32_t times = 0;
    int64_t share = 0;

    // share x times, held within +-kPetStrikeLimit (the raid multiplies its own way).
    int64_t Damage() const;
};

// The hero's pet rolls a triple, then (only after a lost triple roll) a double strike on a hit of
// originDamage; none without a pet or when both rolls fail.
std::optional<PetFollowUp> RollPetFollowUp(const Hero& hero, int64_t originDamage);

}  // namespace game
