#pragma once
// The equipment draws: the names and tickets of the four draw kinds, and the items of one paid
// draw, each for an opened hero or the captain.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/items/equipment_status.h"

namespace game {

class EquipmentGotchaModel {
public:
    static std::string ToName(EquipmentGotchaType kind);
    static ZrResourceTypes ToTicket(int32_t kind);
    static int32_t ToGotchaType(ZrResourceTypes type);
    static bool IsGotchaTicket(ZrResourceTypes type);
    static bool HasTicket(int32_t kind);
    static std::vector<std::shared_ptr<Equipment>> MakeReward(EquipmentGotchaType kind, bool byGem);
};

}  // namespace game
