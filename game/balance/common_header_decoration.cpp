/*
 * Prices a road in gold from the current gold per tap.
 */
#include "game/balance/common_header_decoration.h"

#include "game/balance/common_header.h"

namespace game {

ZrResource CommonHeader_Decoration::RoadPrice() const {
    // At 15 gold per tap: 15 x 1200 + 100000 = 118000.
    const float gold = CommonHeader::Inputs().CurrentTouchGoldPure() *
                           static_cast<float>(RoadPriceBasedGoldPerSecond.Value()) +
                       static_cast<float>(RoadPriceInitialGold.Value());
    return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(gold));
}

}  // namespace game
