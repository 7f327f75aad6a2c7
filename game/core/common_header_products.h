#pragma once

#include <vector>

#include "framework/values/sec_value_int32.h"

namespace game {

// Shop constants.
class CommonHeader_Products {
public:
    CommonHeader_Products();

    // Capacity of raid tickets, tower keys and hard-tower keys at capacity level 0..15.
    std::vector<framework::SecValueInt32> MaxTicketAmounts;
    std::vector<framework::SecValueInt32> MaxKeyAmounts;
    std::vector<framework::SecValueInt32> MaxHardKeyAmounts;
    // Gem price of the capacity level-up from each level 0..14.
    std::vector<framework::SecValueInt32> MaxTicketPrices;
    std::vector<framework::SecValueInt32> MaxKeyPrices;
    std::vector<framework::SecValueInt32> MaxHardKeyPrices;
};

}  // namespace game
