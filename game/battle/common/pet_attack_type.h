#pragma once

#include <cstdint>

namespace game {

// The kind of a pet's follow-up strike.
enum class PetAttackType : int32_t { None = 0, DoubleAttack = 1, TripleAttack = 2 };

}  // namespace game
