/*
 * Translates the events and calls of three ad SDKs into the one interface the manager uses.
 * InitAds hooks up the events, IsAvailable tests for a video, TryShow starts it, and the events
 * end in Report, which passes the outcome and the source to the manager's Finished. The event
 * handlers go through Guarded, so they may arrive after the source is destroyed.
 */
#include "game/progression/ads/ads_wrapper.h"

#include "engine/core/log.h"
#include "game/progression/ads/ads_manager.h"

namespace game {

void AdsWrapper::Report(bool succeeded) {
    m_manager.Finished(succeeded, this);
}

void PrimaryAdsWrapper::MakeAd() {
    framework::FirstNetworkVideoEvents events;
    events.didLoad = Guarded([](AdsWrapper& self) { static_cast<PrimaryAdsWrapper&>(self).m_loaded = true; });
    events.complete = Guarded([](AdsWrapper& self) { static_cast<PrimaryAdsWrapper&>(self).Report(true); });
    // Closing reports failure even after a completed video. When complete came first, its report
    // has already taken the manager's callback, so the later false reaches no caller.
    events.closed = Guarded([](AdsWrapper& self) {
        auto& primary = static_cast<PrimaryAdsWrapper&>(self);
        primary.Report(false);
        // A shown ad object is spent: a new one loads the next video.
        primary.MakeAd();
        primary.m_ad->Load();
    });
    events.failed = [] { engine::Log::Info("The first network's video failed to load"); };
    m_ad = m_network.MakeVideo(m_placement, std::move(events));
}

void PrimaryAdsWrapper::InitAds(int32_t) {
    // A flag left from an earlier ad object would make the new, still empty one look ready.
    m_loaded = false;
    MakeAd();
    m_ad->Load();
}

bool PrimaryAdsWrapper::IsAvailable(ADProducts) {
    if (!m_ad) {
        return false;
    }
    if (m_loaded) {
        return true;
    }
    // Asking again is how a failed load is retried: the failed event just logs, and the manager's
    // regular readiness test leads here.
    m_ad->Load();
    return false;
}

bool PrimaryAdsWrapper::TryShow(ADProducts) {
    if (!m_ad || !m_loaded) {
        return false;
    }
    // Cleared before the show, so the spent video cannot be offered again; didLoad of a later load
    // sets it.
    m_loaded = false;
    return m_ad->Show();
}

void SecondaryAdsWrapper::InitAds(int32_t) {
    framework::SecondNetworkEvents events;
    events.rewarded = Guarded([](AdsWrapper& self) { static_cast<SecondaryAdsWrapper&>(self).Report(true); });
    events.closed = Guarded([](AdsWrapper& self) { static_cast<SecondaryAdsWrapper&>(self).Report(false); });
    // The events are in place before the first load, so none of its reports is missed.
    m_network.SetEvents(std::move(events));
    m_initialized = true;
    m_network.LoadAd(m_adUnit);
}

bool SecondaryAdsWrapper::IsAvailable(ADProducts) {
    if (!m_initialized) {
        return false;
    }
    if (m_network.IsLoaded()) {
        return true;
    }
    m_network.LoadAd(m_adUnit);
    return false;
}

bool SecondaryAdsWrapper::TryShow(ADProducts) {
    if (!m_initialized) {
        // A source not yet set up uses this call to start its first load and shows nothing.
        InitAds(0);
        return false;
    }
    if (!m_network.IsLoaded()) {
        return false;
    }
    m_network.Show();
    return true;
}

void EngineAdsWrapper::InitAds(int32_t) {
    framework::EngineAdEvents events;
    events.finish =
        Guarded([](AdsWrapper& self, const std::string& placement, framework::EngineAdResult result) {
            // The service names the placement in its event, and interstitials run through the same
            // service. Without this test a finished interstitial would be reported as a rewarded
            // video.
            if (placement == framework::EngineAdService::kRewardedVideo) {
                static_cast<EngineAdsWrapper&>(self).Report(result == framework::EngineAdResult::Finished);
            }
        });
    m_service.Initialize(m_gameId, false, std::move(events));
}

bool EngineAdsWrapper::IsAvailable(ADProducts) {
    // Unlike the networks' versions, this just asks and requests no load.
    return m_service.IsReady(framework::EngineAdService::kRewardedVideo);
}

bool EngineAdsWrapper::TryShow(ADProducts) {
    if (!m_service.IsReady(framework::EngineAdService::kRewardedVideo)) {
        return false;
    }
    m_service.Show(framework::EngineAdService::kRewardedVideo);
    return true;
}

}  // namespace game
