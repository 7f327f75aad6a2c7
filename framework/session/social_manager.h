#pragma once
// SocialManager: the sign-in to the game services. Cloud save is usable exactly when the last
// sign-in succeeded.

#include <atomic>
#include <memory>
#include <string>

#include "framework/session/game_services.h"

namespace framework {

class SocialManager {
public:
    // The flags are written wherever the client answers and read on the main thread.
    static inline std::atomic<bool> SignedIn{false};
    static inline std::atomic<bool> SignInRequestFinished{false};

    // The platform's client; without one a sign-in fails.
    static void UseClient(std::shared_ptr<GameServicesClient> client);

    // Clears SignInRequestFinished and asks the client to authenticate the local player; the
    // answer sets both flags.
    static void SignIn();
    // The local player's account id as the client reports it.
    static std::string PlayerId();
    // The client's proof of the account for the game's servers ("" when signed out or none).
    static std::string Credential();
    // Hands an achievement's progress to the client (signed in or not; the client decides).
    static void ReportAchievement(const std::string& id, double progress);
    // Opens the client's achievements or leaderboards screen (nothing without a client).
    static void ShowAchievements();
    static void ShowLeaderboards();
};

}  // namespace framework
