#pragma once
// Interstitials: full-screen advertisements without a reward. Two sources are kept loaded (the
// first ad network's interstitial and the engine's placement "Interstitial"), reloaded every 60 s
// of game time; a request shows the first ready one and moves it to the end, so ready sources
// alternate, and requests within 0.5 s of real time of the last show do nothing.
//
// One scene object; the composition root gives it the ad services before its first frame.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/native/ad_services.h"
#include "game/progression/ads/ads_config.h"

namespace game {

class InterstitialManager;

class InterstitialWrapper {
public:
    virtual ~InterstitialWrapper() = default;
    virtual bool IsAvailable() = 0;
    virtual void Initialize(InterstitialManager* parent, const std::string& /*key*/) { m_parent = parent; }
    virtual void LoadAd() = 0;
    // Shows after delay seconds; whether a show was arranged.
    virtual bool Show(float delay) = 0;
    virtual std::string getName() const = 0;

protected:
    // Runs the callback after delay seconds of game time (at once for 0 or less), on the manager.
    void Show(float delay, std::function<void()> callback);

    InterstitialManager* m_parent = nullptr;
};

class PrimaryAdsInterstitial : public InterstitialWrapper {
public:
    explicit PrimaryAdsInterstitial(framework::FirstAdNetwork& network) : m_network(network) {}
    bool IsAvailable() override { return m_ad != nullptr && m_loaded; }
    void Initialize(InterstitialManager* parent, const std::string& key) override;
    void LoadAd() override;
    bool Show(float delay) override;
    std::string getName() const override { return "PrimaryAdsInterstitial"; }

private:
    framework::FirstAdNetwork& m_network;
    std::unique_ptr<framework::FirstNetworkInterstitial> m_ad;
    std::shared_ptr<PrimaryAdsInterstitial*> m_alive = std::make_shared<PrimaryAdsInterstitial*>(this);
    bool m_loaded = false;
};

class EngineAdsInterstitial : public InterstitialWrapper {
public:
    explicit EngineAdsInterstitial(framework::EngineAdService& service) : m_service(service) {}
    bool IsAvailable() override { return m_service.IsReady(framework::EngineAdService::kInterstitial); }
    void Initialize(InterstitialManager* parent, const std::string& key) override;
    void LoadAd() override {}
    bool Show(float delay) override;
    std::string getName() const override { return "EngineAdsInterstitial"; }

private:
    framework::EngineAdService& m_service;
};

class InterstitialManager : public engine::Behaviour {
public:
    static constexpr float kReloadSeconds = 60.0f;
    static constexpr double kShowSpacing = 0.5;

    void Use(std::shared_ptr<framework::AdServices> services, AdsConfig config);

    // A source in list order is ready; the unready ones before it are asked to load.
    static bool CanShowAds();
    static void ShowInterstitial(float delay);

    static InterstitialManager* Instance() { return m_instance; }
    // The sources in their current order (tests).
    std::vector<const InterstitialWrapper*> Sources() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Reload();

    static inline double lastShowTime = 0.0;
    static inline InterstitialManager* m_instance = nullptr;

    std::shared_ptr<framework::AdServices> m_services;
    AdsConfig m_config;
    std::vector<std::unique_ptr<InterstitialWrapper>> m_owned;
    std::deque<InterstitialWrapper*> m_wrappers;
};

// The banner hooks screens call as they open and close: no banner is ever requested.
class BannerManager : public engine::Behaviour {
public:
    static BannerManager* Instance() { return s_instance; }
    static void Show(int32_t type) { (void)type; }
    static void Hide(int32_t type) { (void)type; }

protected:
    void Start() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) {
            s_instance = nullptr;
        }
    }

private:
    static inline BannerManager* s_instance = nullptr;
};

}  // namespace game
