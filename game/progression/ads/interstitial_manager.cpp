/*
 * Shows full-screen ads from two sources in rotation. Start builds and initializes the sources,
 * then runs Reload, which asks them for new ads at intervals. ShowInterstitial takes the first
 * ready source, lets it show and moves it to the back of the list. The static entry points work
 * through the started instance and do nothing without one.
 */
#include "game/progression/ads/interstitial_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"

namespace game {
namespace {

// The callback is a by-value parameter so that it lives in the routine across the wait; a
// reference would dangle once Show returned.
engine::Routine AfterDelay(float delay, std::function<void()> callback) {
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds{delay};
    }
    callback();
}

}  // namespace

void InterstitialWrapper::Show(float delay, std::function<void()> callback) {
    // The delay runs as a routine of the manager, so a source without a parent drops the callback.
    if (m_parent != nullptr) {
        m_parent->StartRoutine(AfterDelay(delay, std::move(callback)));
    }
}

void PrimaryAdsInterstitial::Initialize(InterstitialManager* parent, const std::string& key) {
    InterstitialWrapper::Initialize(parent, key);
    framework::FirstNetworkInterstitialEvents events;
    // The handlers hold a weak pointer instead of this: once the source is destroyed, lock fails
    // and a late SDK event does nothing.
    std::weak_ptr<PrimaryAdsInterstitial*> alive = m_alive;
    events.didLoad = [alive] {
        if (const auto self = alive.lock()) {
            (*self)->m_loaded = true;
        }
    };
    events.didClose = [alive] {
        if (const auto self = alive.lock()) {
            (*self)->LoadAd();
        }
    };
    // The ad object must exist before LoadAd, which does nothing while m_ad is null.
    m_ad = m_network.MakeInterstitial(key, std::move(events));
    LoadAd();
}

void PrimaryAdsInterstitial::LoadAd() {
    if (m_ad) {
        m_ad->Load();
    }
}

bool PrimaryAdsInterstitial::Show(float delay) {
    if (!IsAvailable()) {
        LoadAd();
        return false;
    }
    // The delay can outlast this source, so the delayed step checks that it still lives. True
    // therefore means a show was arranged, not that one is on screen.
    std::weak_ptr<PrimaryAdsInterstitial*> alive = m_alive;
    InterstitialWrapper::Show(delay, [alive] {
        if (const auto self = alive.lock()) {
            (*self)->m_ad->Show();
            (*self)->m_loaded = false;
        }
    });
    return true;
}

void EngineAdsInterstitial::Initialize(InterstitialManager* parent, const std::string& key) {
    InterstitialWrapper::Initialize(parent, key);
    m_service.Initialize(key, false, {});
}

// The delay is ignored: a ready ad is shown at once.
bool EngineAdsInterstitial::Show(float) {
    if (!IsAvailable()) {
        engine::Log::Info("The engine's interstitial is not ready");
        return false;
    }
    m_service.Show(framework::EngineAdService::kInterstitial);
    return true;
}

void InterstitialManager::Use(std::shared_ptr<framework::AdServices> services, AdsConfig config) {
    m_services = std::move(services);
    m_config = std::move(config);
}

void InterstitialManager::Start() {
    if (!m_services) {
        engine::Log::Error("The interstitial manager started without ad services; it shows nothing");
        return;
    }
    // Set together with the source list in one call, and left null without services, so CanShowAds
    // and ShowInterstitial need no further test.
    m_instance = this;
    lastShowTime = 0.0;
    auto primary = std::make_unique<PrimaryAdsInterstitial>(m_services->First());
    primary->Initialize(this, m_config.interstitialPlacement);
    auto engineSource = std::make_unique<EngineAdsInterstitial>(m_services->Engine());
    engineSource->Initialize(this, m_config.gameId);
    // The first network's source leads the list, so it is preferred until a show moves it back.
    m_owned.push_back(std::move(primary));
    m_owned.push_back(std::move(engineSource));
    for (const std::unique_ptr<InterstitialWrapper>& source : m_owned) {
        m_wrappers.push_back(source.get());
    }
    StartRoutine(Reload());
}

void InterstitialManager::OnDestroy() {
    // Another manager may have taken the place since; its entry must stay.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}

engine::Routine InterstitialManager::Reload() {
    for (;;) {
        // The wait comes first because Initialize has already asked for the first ad.
        co_await engine::WaitForSeconds{kReloadSeconds};
        try {
            // Loops over a copy, since a show reorders m_wrappers and would invalidate iterators
            // into it.
            for (InterstitialWrapper* source :
                 std::vector<InterstitialWrapper*>(m_wrappers.begin(), m_wrappers.end())) {
                source->LoadAd();
            }
        } catch (const std::exception& error) {
            // As the source's fault leaves it: the reloads end here.
            engine::Log::Warning("An interstitial failed to load; reloading stops: {}", error.what());
            co_return;
        }
    }
}

bool InterstitialManager::CanShowAds() {
    if (m_instance == nullptr) {
        return false;
    }
    for (InterstitialWrapper* source : m_instance->m_wrappers) {
        if (source->IsAvailable()) {
            return true;
        }
        // An unready source is asked to load on the way, so asking repeatedly also prepares ads.
        source->LoadAd();
    }
    return false;
}

void InterstitialManager::ShowInterstitial(float delay) {
    if (m_instance == nullptr) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    // After a show at 10.0 a request at 10.4 is dropped and one at 10.5 passes. Start sets the
    // time to 0, so a request in the first half second after startup is dropped too.
    if (now - lastShowTime < kShowSpacing) {
        return;
    }
    std::deque<InterstitialWrapper*>& wrappers = m_instance->m_wrappers;
    for (auto it = wrappers.begin(); it != wrappers.end(); ++it) {
        InterstitialWrapper* source = *it;
        if (!source->IsAvailable()) {
            source->LoadAd();
            continue;
        }
        source->Show(delay);
        // The erase invalidates the iterator; the pointer was copied out before, and the loop is
        // left right after.
        wrappers.erase(it);
        wrappers.push_back(source);
        // The spacing counts from the request, not from the delayed show: a request at 10.0 with a
        // delay of 3 stores 10.0. Requests that find no ready source leave the time alone and may
        // be repeated at once.
        lastShowTime = now;
        return;
    }
}

std::vector<const InterstitialWrapper*> InterstitialManager::Sources() const {
    return {m_wrappers.begin(), m_wrappers.end()};
}

}  // namespace game
