#pragma once
// ZrOfferwall: the offerwall. Init connects the provider, readies its placement "FreeGem" and
// claims the gems earned there from the game's primary server: once when the save page has
// loaded and each time the player closes the offerwall. The server hands over the device's
// waiting gems ({"result":0,"rewards":N}); they are granted as the reward text {"gem_add":N} and
// its message is shown as a toast. A claim asked while one runs sends nothing; a claim waits 5 s of
// real time for its answer, and an answer that comes later is still granted when it arrives (the
// server has handed the gems over by then).
//
// A scene singleton whose state is static; the composition root installs the provider and
// forgets the state when it goes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "framework/hooks/hook.h"
#include "framework/native/ad_services.h"
#include "framework/singleton/mono_singleton.h"

namespace game {

class ZrOfferwall : public framework::MonoSingleton<ZrOfferwall> {
public:
    static constexpr const char* kPlacement = "FreeGem";
    static constexpr double kClaimWaitSeconds = 5.0;

    // The offerwall provider; none until the composition root installs one.
    static framework::Hook<framework::OfferwallProvider*()>& Provider();

    // Connects the provider with the key, prepares the placement and starts the start-up claim;
    // claims go to the primary server's base address + "/offerwall/" + the provider's name in
    // lower case.
    static void Init(const std::string& serverBase, const std::string& key);
    // Shows the offers when they are ready, else asks for them; nothing before Init.
    static void ShowOfferwallContent();

    static engine::Routine requestRewards(std::string url);
    static void takeReward(int64_t amount);
    static engine::Routine startUpRequest(std::string url);

    static bool IsRequesting() { return m_bIsRequesting; }
    static const std::string& ClaimUrl() { return s_claimUrl; }
    // Back to the state before Init (the composition root, when it goes).
    static void Forget();

private:
    static void OnConnected();
    static void OnDismissed();

    static inline std::shared_ptr<framework::OfferwallPlacement> s_placement;
    static inline bool m_bIsRequesting = false;
    static inline std::string s_claimUrl;
};

}  // namespace game
