#pragma once
// The advertisements and the offerwall in the game: the ad services (the desktop stand-ins
// unless the composition root is given others), the rewarded-video, interstitial and banner
// managers made with the main scene, the services stepped once a frame on the director, and the
// director's offerwall start. What it installed goes when it goes, and the offerwall forgets its
// state.

#include <memory>

#include "engine/scene/object.h"
#include "framework/hooks/hook_handle.h"
#include "framework/native/ad_services.h"
#include "game/progression/ads/ads_config.h"

namespace game {

class AdsManager;
class Director;
class InterstitialManager;

class AdsSession {
public:
    // The desktop stand-ins, each source as its HEROTOWN_ADS_<SOURCE> setting says.
    static std::shared_ptr<framework::AdServices> DesktopServices();

    explicit AdsSession(std::shared_ptr<framework::AdServices> services);
    ~AdsSession();
    AdsSession(const AdsSession&) = delete;
    AdsSession& operator=(const AdsSession&) = delete;

    // Makes the managers and steps the services on the director.
    void StartOn(Director& director);

    framework::AdServices& Services() const { return *m_services; }

private:
    std::shared_ptr<framework::AdServices> m_services;
    AdsConfig m_config;
    framework::HookHandles m_installed;
};

}  // namespace game
