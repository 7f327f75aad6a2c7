#pragma once
// The platform's game-services client as the game uses it: authenticate the local player and
// tell its account id. Any client that gives each player one stable id will do.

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
};

}  // namespace framework
