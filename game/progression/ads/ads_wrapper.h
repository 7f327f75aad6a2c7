#pragma once
// The rewarded-video sources behind the ads manager: the first and second ad networks, which take
// turns, and the engine's ad service as the fallback. Each reports a show's outcome to the manager
// through Finished; an SDK event after the source is gone does nothing.

#include <memory>
#include <string>

#include "framework/native/ad_services.h"

namespace game {

class AdsManager;

enum class ADProducts : int32_t { MagicDust = 0, DontCare = 1 };

class AdsWrapper {
public:
    explicit AdsWrapper(AdsManager& manager)
        : m_manager(manager), m_alive(std::make_shared<AdsWrapper*>(this)) {}
    virtual ~AdsWrapper() = default;
    AdsWrapper(const AdsWrapper&) = delete;
    AdsWrapper& operator=(const AdsWrapper&) = delete;

    // Sets up the SDK objects, listens for their events and starts loading.
    virtual void InitAds(int32_t version) = 0;
    // A video is ready now; a source that is not starts a load.
    virtual bool IsAvailable(ADProducts product) = 0;
    // Shows a ready video; whether a show started.
    virtual bool TryShow(ADProducts product) = 0;
    virtual void onPause() {}
    virtual void onResume() {}
    virtual std::string getName() const = 0;

protected:
    // Reports to the manager; from an SDK event, only while this source lives.
    void Report(bool succeeded);
    // Wraps an SDK event so that it does nothing once this source is gone.
    template <typename Action>
    auto Guarded(Action action) {
        return [alive = std::weak_ptr<AdsWrapper*>(m_alive), action](auto&&... args) {
            if (const std::shared_ptr<AdsWrapper*> self = alive.lock()) {
                action(**self, args...);
            }
        };
    }

    AdsManager& m_manager;

private:
    std::shared_ptr<AdsWrapper*> m_alive;
};

// The first ad network: an ad object for the rewarded placement and a loaded flag.
class PrimaryAdsWrapper : public AdsWrapper {
public:
    PrimaryAdsWrapper(AdsManager& manager, framework::FirstAdNetwork& network, std::string placement)
        : AdsWrapper(manager), m_network(network), m_placement(std::move(placement)) {}

    void InitAds(int32_t version) override;
    bool IsAvailable(ADProducts product) override;
    bool TryShow(ADProducts product) override;
    std::string getName() const override { return "PrimaryAdsWrapper"; }

private:
    void MakeAd();

    framework::FirstAdNetwork& m_network;
    std::string m_placement;
    std::unique_ptr<framework::FirstNetworkVideo> m_ad;
    bool m_loaded = false;
};

// The second ad network's single rewarded-video object.
class SecondaryAdsWrapper : public AdsWrapper {
public:
    SecondaryAdsWrapper(AdsManager& manager, framework::SecondAdNetwork& network, std::string adUnit)
        : AdsWrapper(manager), m_network(network), m_adUnit(std::move(adUnit)) {}

    void InitAds(int32_t version) override;
    bool IsAvailable(ADProducts product) override;
    bool TryShow(ADProducts product) override;
    std::string getName() const override { return "SecondaryAdsWrapper"; }

private:
    framework::SecondAdNetwork& m_network;
    std::string m_adUnit;
    bool m_initialized = false;
};

// The engine's ad service, placement "rewardedVideo".
class EngineAdsWrapper : public AdsWrapper {
public:
    EngineAdsWrapper(AdsManager& manager, framework::EngineAdService& service, std::string gameId)
        : AdsWrapper(manager), m_service(service), m_gameId(std::move(gameId)) {}

    void InitAds(int32_t version) override;
    bool IsAvailable(ADProducts product) override;
    bool TryShow(ADProducts product) override;
    std::string getName() const override { return "EngineAdsWrapper"; }

private:
    framework::EngineAdService& m_service;
    std::string m_gameId;
};

}  // namespace game
