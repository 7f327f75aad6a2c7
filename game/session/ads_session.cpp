/*
 * Ties the ad services to the game for as long as the session object lives. The constructor
 * chooses the services and installs the offerwall hooks, StartOn starts the routine that updates
 * the services and creates the manager objects, and the destructor takes the hooks out again.
 */
#include "game/session/ads_session.h"

#include "engine/routines/waits.h"
#include "engine/scene/game_object.h"
#include "framework/native/desktop_ad_stand_ins.h"
#include "game/progression/ads/ads_manager.h"
#include "game/progression/ads/interstitial_manager.h"
#include "game/progression/ads/zr_offerwall.h"
#include "game/session/director.h"

namespace game {
namespace {

engine::Routine StepServices(std::weak_ptr<framework::AdServices> services) {
    for (;;) {
        const std::shared_ptr<framework::AdServices> live = services.lock();
        if (!live) {
            co_return;
        }
        live->Update();
        co_await engine::NextFrame{};
    }
}

}  // namespace

std::shared_ptr<framework::AdServices> AdsSession::DesktopServices() {
    return std::make_shared<framework::DesktopAdStandIns>(framework::DesktopAdStandIns::FromSettings());
}

AdsSession::AdsSession(std::shared_ptr<framework::AdServices> services)
    : m_services(services ? std::move(services) : DesktopServices()), m_config(AdsConfig::FromSettings()) {
    // The hook below keeps this raw pointer, which is valid only while m_services holds the
    // services. The destructor body removes the hook before the members are destroyed.
    framework::OfferwallProvider* provider = &m_services->Offerwall();
    m_installed += ZrOfferwall::Provider().Install([provider] { return provider; });
    // The key is copied now, but Director::Server is read when the hook runs, so a server set in
    // between is the one used.
    m_installed += Director::Hooks().startOfferwall.Install(
        [key = m_config.offerwallKey] { ZrOfferwall::Init(Director::Server, key); });
}

AdsSession::~AdsSession() {
    m_installed.RemoveAll();
    ZrOfferwall::Forget();
}

void AdsSession::StartOn(Director& director) {
    director.StartRoutine(StepServices(m_services));
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>()->Use(m_services, m_config);
    engine::GameObject::Create("InterstitialManager")
        ->AddComponent<InterstitialManager>()
        ->Use(m_services, m_config);
    engine::GameObject::Create("BannerManager")->AddComponent<BannerManager>();
}

}  // namespace game
