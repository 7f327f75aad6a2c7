#pragma once
// The pet draws: the names and tickets of the four draw kinds, the pets of one paid draw (each for
// an opened hero or the captain), and the pet the second world makes from pet pieces.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/items/pet_status.h"

namespace game {

class PetGotchaModel {
public:
    static std::string ToName(PetGotchaType kind);
    static ZrResourceTypes ToTicket(int32_t kind);
    static int32_t ToGotchaType(ZrResourceTypes type);
    static bool IsGotchaTicket(ZrResourceTypes type);
    static bool HasTicket(int32_t kind);
    static std::vector<std::shared_ptr<Pet>> MakeReward(PetGotchaType kind, bool byGem);
    // A pet for an opened hero (never the captain) whose attack or damage kind fits the piece
    // type; none when no hero fits.
    static std::shared_ptr<Pet> MakePetForGenerateType(int32_t type);
};

}  // namespace game
