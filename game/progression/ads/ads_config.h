#pragma once
// The build's values for the ad and offer services: placement ids, the ad unit, the engine's game
// id and the offerwall key. Each is a setting (HEROTOWN_ADS_PLACEMENT, HEROTOWN_ADS_INTERSTITIAL,
// HEROTOWN_ADS_AD_UNIT, HEROTOWN_ADS_GAME_ID, HEROTOWN_OFFERWALL_KEY) with the build's default.

#include <string>

namespace game {

struct AdsConfig {
    std::string rewardedPlacement;
    std::string interstitialPlacement;
    std::string adUnit;
    std::string gameId;
    std::string offerwallKey;

    static AdsConfig FromSettings();
};

}  // namespace game
