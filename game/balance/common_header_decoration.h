#pragma once

#include "game/balance/balance_values.h"

namespace game {

// Town and dungeon decoration constants.
class CommonHeader_Decoration {
public:
    // Paid taps per payout of the gold fountain.
    const framework::SecValueInt32 DungeonDecoTouchGold = balance::Int(10);
    const framework::SecValueInt32 RoadPriceInitialGold = balance::Int(100000);
    const framework::SecValueInt32 RoadPriceBasedGoldPerSecond = balance::Int(1200);
    // Seconds between the dungeon decorations' actions.
    const framework::SecValueInt32 TurretTimer = balance::Int(10);
    const framework::SecValueInt32 StunHamerTimer = balance::Int(60);
    const framework::SecValueInt32 AngelicPowerTimer = balance::Int(30);
    const framework::SecValueInt32 RescuAllTimer = balance::Int(50);
    // Seconds of automatic soul collection bought at once.
    const framework::SecValueInt32 SoulAutoCollectTime = balance::Int(86400);
    // Seconds of invincibility the barrier tower gives a hero entering the fight.
    const framework::SecValueInt32 HeroBarrierTime = balance::Int(3);

    // Gold: one tap's gold now x the per-second part + the base, in single precision, truncated.
    ZrResource RoadPrice() const;
};

}  // namespace game
