/*
 * Makes one store available to the purchase code through a hook, and starts it from a routine that
 * waits for the player's data. Creating the session does not start the store; StartOn does.
 */
#include "game/session/purchase_session.h"

#include "engine/routines/waits.h"
#include "framework/native/desktop_stand_in_store.h"
#include "framework/savepage/data_manager_core.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/progression/economy/purchase_links.h"

namespace game {
namespace {

engine::WaitUntil Loaded() {
    // The manager is looked up on each check, so one created or replaced during the wait is
    // noticed.
    return engine::WaitUntil{[] {
        framework::DataManagerCore* data = framework::DataManagerCore::Current();
        return data != nullptr && data->IsLoadCompleted();
    }};
}

// Takes the store weakly: if it has gone by the time loading completes, nothing is started.
engine::Routine StartWhenLoaded(std::weak_ptr<framework::PurchaseStore> store) {
    co_await Loaded();
    if (std::shared_ptr<framework::PurchaseStore> live = store.lock()) {
        live->Start(&PurchaseFlow::Deliver);
    }
}

}  // namespace

std::shared_ptr<framework::PurchaseStore> PurchaseSession::DesktopStore() {
    return std::make_shared<framework::DesktopStandInStore>(
        framework::DesktopStandInStore::Options{{}, framework::DesktopStandInStore::OutcomeFromSetting()});
}

PurchaseSession::PurchaseSession(std::shared_ptr<framework::PurchaseStore> store)
    : m_store(store ? std::move(store) : DesktopStore()) {
    // The hook hands out a plain pointer. m_store is declared before m_installed, so the handles
    // are destroyed before the session releases the store.
    framework::PurchaseStore* raw = m_store.get();
    m_installed += PurchaseLinks::Links().store.Install([raw] { return raw; });
}

void PurchaseSession::StartOn(framework::DirectorBase& director) {
    director.StartRoutine(StartWhenLoaded(m_store));
}

}  // namespace game
