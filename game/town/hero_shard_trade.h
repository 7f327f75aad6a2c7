#pragma once
// The hero-piece exchange: pieces of one hero traded, for gold, for fewer pieces of another hero.
// A same-tier trade gives 5 x m pieces and the tier's gold x m for 4 x m pieces of one of the
// twelve other heroes of that tier; a higher-tier trade gives 3 x m pieces for 2 x m pieces of a
// random hero of the next tier, the own type as likely as any (none from tier SS). m is the
// step's multiplier (1, 5 or 20). The exchange popup shows the rows and the answers.

#include <cstdint>
#include <optional>

#include "game/balance/balance_types.h"
#include "game/core/zr_resource.h"

namespace game {

// One trade of one row: what is given (the row hero's pieces and gold) and how many pieces come.
struct PieceTrade {
    ZrResource pieces;
    ZrResource gold;
    int32_t received = 0;
};

class PieceExchange {
public:
    static PieceTrade SameTier(int32_t type, int32_t tier, ExchangeStep step);
    // None for a hero of tier SS.
    static std::optional<PieceTrade> HigherTier(int32_t type, int32_t tier, ExchangeStep step);
    // Both the gold and the pieces of the trade are held.
    static bool CanPay(PieceTrade trade);

    // The trades: pay, then earn the drawn hero's pieces and give them; none (nothing changes)
    // when the trade cannot be paid or, for the higher tier, from tier SS.
    static std::optional<ZrResource> ExchangeSameTier(int32_t type, int32_t tier, ExchangeStep step);
    static std::optional<ZrResource> ExchangeHigherTier(int32_t type, int32_t tier, ExchangeStep step);
};

}  // namespace game
