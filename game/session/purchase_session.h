#pragma once
// The real-money store in the game: the store the money buttons buy through (the desktop
// stand-in unless the composition root is given another) and its results delivered to the
// purchase flow once the page and the models have loaded.

#include <memory>

#include "framework/hooks/hook_handle.h"
#include "framework/native/purchase_store.h"
#include "framework/singleton/director_base.h"

namespace game {

class PurchaseSession {
public:
    // The desktop stand-in over the data folder, ending purchases as HEROTOWN_STORE_OUTCOME says.
    static std::shared_ptr<framework::PurchaseStore> DesktopStore();

    explicit PurchaseSession(std::shared_ptr<framework::PurchaseStore> store);
    PurchaseSession(const PurchaseSession&) = delete;
    PurchaseSession& operator=(const PurchaseSession&) = delete;

    // Starts the store once the data manager has loaded (completions an earlier run left
    // unfinished are then delivered).
    void StartOn(framework::DirectorBase& director);

    framework::PurchaseStore& Store() const { return *m_store; }

private:
    std::shared_ptr<framework::PurchaseStore> m_store;
    framework::HookHandles m_installed;
};

}  // namespace game
