#pragma once
// Reward texts: the JSON objects that coupons, automatic rewards and the offerwall hand out. Apply
// grants everything a text names and gives the message for the coupon result, one line a reward.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/json/zr_json.h"

namespace game {

class CouponManager {
public:
    // Made runes or equipment items above this count are refused (logged): a bad text must not
    // stall the game.
    static constexpr int32_t MaxMadeItems = 1000;

    // Grants the reward text; the message, or none when nothing was granted. Main thread only.
    static std::optional<std::string> Apply(const framework::ZrJson& reward);

    // The reward keys recognised during the last Apply.
    static inline int32_t rewardCount = 0;
};

}  // namespace game
