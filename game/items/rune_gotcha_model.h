#pragma once
// The rune draws: the names and tickets of the four draw kinds, and the runes of one paid draw.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/items/rune.h"

namespace game {

class RuneGotchaModel {
public:
    static std::string ToName(RuneGotchaType kind);
    static ZrResourceTypes ToTicket(int32_t kind);
    static int32_t ToGotchaType(ZrResourceTypes type);
    static bool IsGotchaTicket(ZrResourceTypes type);
    // 4 asks for any kind.
    static bool HasTicket(int32_t kind);
    // The runes of one draw of the kind, paid with gems (byGem) or a ticket, in the order made;
    // then the laboratory notice is refreshed.
    static std::vector<std::shared_ptr<Rune>> MakeReward(RuneGotchaType kind, bool byGem);
};

}  // namespace game
