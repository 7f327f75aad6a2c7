#pragma once
// What the three item draw models share: a draw kind (Normal 0, Premium 1, PremiumX10 2,
// PremiumDaily 3) maps to one of four consecutive ticket resource types, and back.

#include <cstdint>

#include "game/core/resource_types.h"
#include "game/core/zr_resource.h"

namespace game::item_gotcha {

inline constexpr int32_t NumberOfGotcha = 4;
// The type that is no resource.
inline constexpr ZrResourceTypes NoTicket = static_cast<ZrResourceTypes>(96);

// The ticket of a kind 0..3; NoTicket for any other kind.
inline ZrResourceTypes ToTicket(ZrResourceTypes first, int32_t kind) {
    return kind >= 0 && kind < NumberOfGotcha
               ? static_cast<ZrResourceTypes>(static_cast<int32_t>(first) + kind)
               : NoTicket;
}

// The kind of one of the four tickets; NumberOfGotcha for any other type.
inline int32_t ToGotchaType(ZrResourceTypes first, ZrResourceTypes type) {
    const int32_t kind = static_cast<int32_t>(type) - static_cast<int32_t>(first);
    return kind >= 0 && kind < NumberOfGotcha ? kind : NumberOfGotcha;
}

// NumberOfGotcha asks for any of the four kinds; another kind outside 0..3 is never held.
inline bool HasTicket(ZrResourceTypes first, int32_t kind) {
    if (kind == NumberOfGotcha) {
        for (int32_t each = 0; each < NumberOfGotcha; ++each) {
            if (HasTicket(first, each)) {
                return true;
            }
        }
        return false;
    }
    if (kind < 0 || kind >= NumberOfGotcha) {
        return false;
    }
    return ZrResource::Value(ToTicket(first, kind)) > 0;
}

}  // namespace game::item_gotcha
