/*
 * Chooses the source of each rewarded video and decides whether the show pays. Use must supply the
 * services before Start, which builds the sources and begins the loading routine. ShowAd picks a
 * ready source and Show notes the callback and start time; the source later calls Finished, which
 * weighs the result and lets Deliver pass it on. That noted state holds one show at a time, so a
 * new show replaces it.
 */
#include "game/progression/ads/ads_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/routines/waits.h"
#include "framework/time/session_clock.h"
#include "game/core/common_status.h"

namespace game {
namespace {

// A source's fault counts as not ready.
bool ReadySafely(AdsWrapper& source) {
    // The test is also a request: a network source that is not ready starts a load when asked. The
    // loading routine and AskReady therefore call this and ignore the answer.
    try {
        return source.IsAvailable(ADProducts::DontCare);
    } catch (const std::exception& error) {
        engine::Log::Warning("{} failed its readiness test: {}", source.getName(), error.what());
        return false;
    }
}

// None without a session clock or while the clock does not know the day; the count then neither
// restarts nor grows.
std::optional<int32_t> Today() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    return clock != nullptr ? clock->TodayNumber() : std::nullopt;
}

}  // namespace

void AdsManager::Use(std::shared_ptr<framework::AdServices> services, AdsConfig config, ServerClock clock) {
    m_services = std::move(services);
    m_config = std::move(config);
    m_clock = std::move(clock);
    // The first network's SDK is set up as the manager is made.
    if (m_services) {
        m_services->First().Initialize();
    }
}

void AdsManager::Start() {
    if (!m_services) {
        engine::Log::Error("The ads manager started without ad services; it shows nothing");
        return;
    }
    s_instance = this;
    // The sources keep references into the services, which m_services holds for as long as the
    // manager lives. The order here is the order of the first round; m_adsSources is rotated later
    // while m_owned stays as it is.
    m_owned.push_back(
        std::make_unique<PrimaryAdsWrapper>(*this, m_services->First(), m_config.rewardedPlacement));
    m_owned.push_back(std::make_unique<SecondaryAdsWrapper>(*this, m_services->Second(), m_config.adUnit));
    for (const std::unique_ptr<AdsWrapper>& source : m_owned) {
        m_adsSources.push_back(source.get());
    }
    // A null m_fallback also tells CanShowAd and ShowAd that the manager has not started.
    m_fallback = std::make_unique<EngineAdsWrapper>(*this, m_services->Engine(), m_config.gameId);
    StartRoutine(Loading());
}

void AdsManager::OnDestroy() {
    // A manager that never started, or that another has replaced, must not clear the other's
    // entry.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void AdsManager::OnApplicationPause(bool paused) {
    if (m_currentPlayingAds != nullptr) {
        paused ? m_currentPlayingAds->onPause() : m_currentPlayingAds->onResume();
    }
}

engine::Routine AdsManager::Loading() {
    // A copy, so that a change to the order of m_adsSources during the loop cannot invalidate its
    // iterators. One source failing to start does not keep the others from starting.
    std::vector<AdsWrapper*> all(m_adsSources.begin(), m_adsSources.end());
    all.push_back(m_fallback.get());
    for (AdsWrapper* source : all) {
        try {
            source->InitAds(0);
        } catch (const std::exception& error) {
            engine::Log::Warning("{} failed to start: {}", source->getName(), error.what());
        }
    }
    for (;;) {
        for (AdsWrapper* source : std::vector<AdsWrapper*>(m_adsSources.begin(), m_adsSources.end())) {
            ReadySafely(*source);
        }
        ReadySafely(*m_fallback);
        co_await engine::WaitForSecondsRealtime{kReloadSeconds};
    }
}

std::optional<double> AdsManager::ServerNow() const {
    // A given clock has the last word: when it knows no time, the session's clock is not asked
    // instead.
    if (m_clock) {
        return m_clock();
    }
    const framework::SessionClock* clock = framework::SessionClock::Current();
    const std::optional<int64_t> now = clock != nullptr ? clock->CurrentSecond() : std::nullopt;
    return now ? std::optional<double>(static_cast<double>(*now)) : std::nullopt;
}

int32_t AdsManager::TodayCount() {
    if (const std::optional<int32_t> today = Today()) {
        // The count belongs to the stored day. With day 41 and count 300 stored, the first call on
        // day 42 stores 42 and 0, and the cap is open again. While the day is unknown the old
        // count is returned unchanged.
        if (engine::Preferences::GetInt(kDateKey, 0) != *today) {
            engine::Preferences::SetInt(kDateKey, *today);
            engine::Preferences::SetInt(kCountKey, 0);
        }
    }
    return engine::Preferences::GetInt(kCountKey, 0);
}

void AdsManager::CountOne() {
    if (!Today()) {
        return;
    }
    // TodayCount runs before the store, so the first video of a new day is written as 1 and not as
    // yesterday's count plus one.
    engine::Preferences::SetInt(kCountKey, TodayCount() + 1);
}

bool AdsManager::CanShowAd() {
    if (m_fallback == nullptr || TodayCount() >= kDailyCap) {
        return false;
    }
    // Stops at the first ready source; those behind it are not asked and start no load here.
    for (AdsWrapper* source : std::vector<AdsWrapper*>(m_adsSources.begin(), m_adsSources.end())) {
        if (ReadySafely(*source)) {
            return true;
        }
    }
    return ReadySafely(*m_fallback);
}

bool AdsManager::ShowAd(ADProducts product, AdsResultCallback callback) {
    if (m_fallback == nullptr) {
        return false;
    }
    try {
        for (auto it = m_adsSources.begin(); it != m_adsSources.end(); ++it) {
            AdsWrapper* source = *it;
            if (source->IsAvailable(product)) {
                // Moving the chosen source to the end makes the networks alternate: with both
                // ready, first then second becomes second then first. The erase invalidates the
                // iterator, so the loop must be left at once.
                m_adsSources.erase(it);
                m_adsSources.push_back(source);
                return Show(*source, product, std::move(callback));
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("A video source failed while choosing a show: {}", error.what());
        return false;
    }
    if (ReadySafely(*m_fallback)) {
        return Show(*m_fallback, product, std::move(callback));
    }
    return false;
}

bool AdsManager::Show(AdsWrapper& source, ADProducts product, AdsResultCallback callback) {
    m_currentPlayingAds = &source;
    m_currentCallback = std::move(callback);
    // Callback and start time are set before TryShow because a source may report from inside that
    // call, and Finished needs both.
    m_startShowing = ServerNow();
    try {
        return source.TryShow(product);
    } catch (const std::exception& error) {
        engine::Log::Warning("{} failed to show: {}", source.getName(), error.what());
        return false;
    }
}

void AdsManager::Finished(bool succeeded, AdsWrapper* source) {
    const std::optional<double> now = ServerNow();
    // An unknown time at either end means no reward. A show asked for at 100.0 pays from 105.0 on;
    // at 104.9 it does not, even if the network reported success.
    const bool watched = now && m_startShowing && *now - *m_startShowing >= kMinimumWatchSeconds;
    const bool rewarded = succeeded && watched;
    StartRoutine(Deliver(std::move(m_currentCallback), rewarded, source));
    // A moved-from std::function has no specified content, so it is cleared. A second report for
    // the same show then delivers an empty callback, and the caller hears just the first result.
    m_currentCallback = nullptr;
}

void AdsManager::AskReady(AdsWrapper* source) {
    if (source != nullptr) {
        ReadySafely(*source);
    }
}

// Takes the callback by value because the routine outlives the call to Finished. The count is
// raised before the callback runs, so a caller asking CanShowAd there sees the new total.
engine::Routine AdsManager::Deliver(AdsResultCallback callback, bool rewarded, AdsWrapper* source) {
    AskReady(m_currentPlayingAds);
    co_await engine::NextFrame{};
    if (rewarded) {
        CountOne();
        CommonStatus::Instance().AdsShowCount.Add(1);
    }
    if (callback) {
        callback(rewarded);
    }
    AskReady(source);
}

std::vector<const AdsWrapper*> AdsManager::Sources() const {
    std::vector<const AdsWrapper*> sources(m_adsSources.begin(), m_adsSources.end());
    // Before Start the list holds a single null, the fallback not yet made.
    sources.push_back(m_fallback.get());
    return sources;
}

}  // namespace game
