/*
 * Fixes the pace and payout of the free generators, with one daily count and a separate interval
 * and reward for every premium and video variant.
 */
#pragma once

#include "game/balance/balance_values.h"

namespace game {

// The eight free reward generators: uses per day, server seconds between uses and rewards.
class CommonHeader_FreeGenerate {
public:
    const framework::SecValueInt32 ChancePerDay = balance::Int(5);
    // Five uses with 600 seconds between them take at least 4 x 600 = 2400 seconds.
    const framework::SecValueInt32 PremiumGemInterval = balance::Int(600);
    const framework::SecValueInt32 VideoGemInterval = balance::Int(600);
    // Gem and soul rewards are complete resources, while the touch and gold rewards below are
    // plain numbers whose unit the caller has to apply.
    const ZrResource PremiumGemReward = balance::Resource(ZrResourceTypes::Gem, 5);
    const ZrResource VideoGemReward = balance::Resource(ZrResourceTypes::Gem, 5);
    const framework::SecValueInt32 PremiumSoulInterval = balance::Int(600);
    const framework::SecValueInt32 VideoSoulInterval = balance::Int(600);
    const ZrResource PremiumSoulReward = balance::Resource(ZrResourceTypes::SoulStone, 5);
    const ZrResource VideoSoulReward = balance::Resource(ZrResourceTypes::SoulStone, 5);
    const framework::SecValueInt32 PremiumTouchGoldInterval = balance::Int(600);
    const framework::SecValueInt32 VideoTouchGoldInterval = balance::Int(600);
    // Seconds of automatic touch.
    const framework::SecValueInt32 PremiumTouchGoldReward = balance::Int(1800);
    const framework::SecValueInt32 VideoTouchGoldReward = balance::Int(1800);
    const framework::SecValueInt32 PremiumGoldInterval = balance::Int(600);
    const framework::SecValueInt32 VideoGoldInterval = balance::Int(600);
    // Taps' worth of gold.
    const framework::SecValueInt32 PremiumGoldReward = balance::Int(2400);
    // At 15 gold per tap this is worth 2400 x 15 = 36000 gold.
    const framework::SecValueInt32 VideoGoldReward = balance::Int(2400);
};

}  // namespace game
