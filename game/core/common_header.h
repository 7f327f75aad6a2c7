#pragma once

#include "game/core/common_header_challenge_tower.h"
#include "game/core/common_header_products.h"

namespace game {

// The compiled-in balance constants, one object per feature, built together on first use and
// never changed afterwards.
class CommonHeader {
public:
    static const CommonHeader_ChallengeTower& Tower();
    static const CommonHeader_Products& Products();

private:
    struct Objects;
    static const Objects& Built();
};

}  // namespace game
