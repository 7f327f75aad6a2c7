#pragma once
// AdsManager: the rewarded videos. The first and second ad networks take turns whenever both are
// ready; the engine's ad service is the fallback when neither is. Every source is kept loaded (all
// every 30 s of real time, the showing one when it reports, the reporting one after each
// result). A show pays when its network reported the reward and at least 5 s of server time
// passed since it was asked; the result reaches the caller a frame later. At most 300 rewarded
// videos a server day ("AdsManagerDate", "AdsManagerCount" in the preferences).
//
// One scene object; the composition root gives it the ad services before its first frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/native/ad_services.h"
#include "game/progression/ads/ads_config.h"
#include "game/progression/ads/ads_wrapper.h"

namespace game {

class AdsManager : public engine::Behaviour {
public:
    using AdsResultCallback = std::function<void(bool rewarded)>;
    // The server clock in seconds (fractions allowed); none while it is not known.
    using ServerClock = std::function<std::optional<double>()>;

    static constexpr int32_t kDailyCap = 300;
    static constexpr double kMinimumWatchSeconds = 5.0;
    static constexpr float kReloadSeconds = 30.0f;
    static constexpr const char* kDateKey = "AdsManagerDate";
    static constexpr const char* kCountKey = "AdsManagerCount";

    // The manager once it has started; none before or after.
    static AdsManager* Instance() { return s_instance; }

    // Before the first frame: the services and the build's values; a clock in place of the
    // session's (tests).
    void Use(std::shared_ptr<framework::AdServices> services, AdsConfig config, ServerClock clock = {});

    bool CanShowAd();
    bool ShowAd(ADProducts product, AdsResultCallback callback);
    // The sources' single report.
    void Finished(bool succeeded, AdsWrapper* source);

    // Today's count of rewarded videos; restarts when the stored day is not today's.
    static int32_t TodayCount();

    // The network sources in their current order, then the fallback (tests).
    std::vector<const AdsWrapper*> Sources() const;
    const AdsWrapper* CurrentPlayingAds() const { return m_currentPlayingAds; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine Loading();
    engine::Routine Deliver(AdsResultCallback callback, bool rewarded, AdsWrapper* source);
    std::optional<double> ServerNow() const;
    bool Show(AdsWrapper& source, ADProducts product, AdsResultCallback callback);
    static void AskReady(AdsWrapper* source);
    static void CountOne();

    static inline AdsManager* s_instance = nullptr;

    std::shared_ptr<framework::AdServices> m_services;
    AdsConfig m_config;
    ServerClock m_clock;
    std::vector<std::unique_ptr<AdsWrapper>> m_owned;
    std::deque<AdsWrapper*> m_adsSources;
    std::unique_ptr<AdsWrapper> m_fallback;
    AdsWrapper* m_currentPlayingAds = nullptr;
    AdsResultCallback m_currentCallback;
    std::optional<double> m_startShowing;
};

}  // namespace game
