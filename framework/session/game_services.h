#pragma once
// The platform's game-services client as the game uses it: authenticate the local player, tell
// its account id, give the proof of that account that the game's own servers check before they
// open a cloud copy, and record the player's progress in the platform's achievements and open the platform's
// achievements and leaderboards screens. Any client that gives each player one stable id will do.

#include <functional>
#include <string>

namespace framework {

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;
    // Signs the local player in; callback(success) follows, on whatever thread the client uses.
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    // The local player's account id; "" before a successful sign-in.
    virtual std::string LocalUserId() const = 0;
    // The value of the header kGameAccountHeader that proves the account to the game's
    // servers; "" when the client has none.
    virtual std::string ServerCredential() const { return ""; }
    // Records progress (0..100, 100 = done) of the platform achievement with this id; nobody waits
    // for the outcome. A client without achievements ignores it.
    virtual void ReportAchievement(const std::string& /*id*/, double /*progress*/) {}
    // Opens the platform's own screen of the player's achievements, or of its leaderboards, over
    // the game. A client without such screens ignores it.
    virtual void ShowAchievements() {}
    virtual void ShowLeaderboards() {}
};

inline constexpr const char* kGameAccountHeader = "X-Game-Account";

}  // namespace framework
