/*
 * Fills the shop tables: sixteen capacities but fifteen prices, because the last level has no
 * further step. Price index n pays for the move from capacity n to n + 1, so index 0 takes 50 to
 * 60.
 */
#include "game/core/common_header_products.h"

namespace game {

namespace {
using framework::SecValueInt32;

std::vector<SecValueInt32> Capacities() {
    return SecValueInt32::SingleArr(
        {50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200});
}

std::vector<SecValueInt32> CapacityPrices() {
    return SecValueInt32::SingleArr({50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
}
}  // namespace

CommonHeader_Products::CommonHeader_Products()
    : MaxTicketAmounts(Capacities()),
      MaxKeyAmounts(Capacities()),
      MaxHardKeyAmounts(Capacities()),
      MaxTicketPrices(CapacityPrices()),
      MaxKeyPrices(CapacityPrices()),
      MaxHardKeyPrices(CapacityPrices()) {}

}  // namespace game
