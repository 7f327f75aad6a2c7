/*
 * Reads MaxLevel from the shared pet status afresh on each call.
 */
#include "game/units/pet_status.h"

namespace game {

int32_t HighestPetLevel() {
    return PetStatus::Instance().MaxLevel.Value();
}

}  // namespace game
