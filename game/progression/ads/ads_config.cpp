/*
 * Builds the ad configuration from environment variables, falling back to a built-in value for
 * each one.
 */
#include "game/progression/ads/ads_config.h"

#include <cstdlib>

namespace game {
namespace {

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

AdsConfig AdsConfig::FromSettings() {
    // Values are matched to AdsConfig's members by position; being strings, two swapped lines
    // would still compile.
    return {
        Setting("HEROTOWN_ADS_PLACEMENT", "herotown_rewarded"),
        Setting("HEROTOWN_ADS_INTERSTITIAL", "herotown_interstitial"),
        Setting("HEROTOWN_ADS_AD_UNIT", "herotown-rewarded-unit"),
        Setting("HEROTOWN_ADS_GAME_ID", "1000001"),
        Setting("HEROTOWN_OFFERWALL_KEY", "HeroTownOfferwallDesktopKey00000000000000000000000000000000A"),
    };
}

}  // namespace game
