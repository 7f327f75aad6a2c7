/*
 * Two stateless lookups over the sign-in's outcomes: one gives the loading its notice, time stop
 * and next step, the other a name for the log. Neither switch has a default, so a compiler that
 * warns of unhandled enum values can point out a newly added outcome. Until such an outcome gets
 * its own case, it is answered as a network error and named "Unknown".
 */
#include "screens/loading/sign_in_reaction.h"

namespace screens {

using Result = framework::SubServer::ActionResult;
using Then = SignInReaction::Then;

SignInReaction ReactionTo(Result result) {
    switch (result) {
        case Result::Success:
            // The struct's defaults: no notice, time runs on, Continue.
            return {};
        case Result::ACMissmatch:
            return {"AbnormalBehaviour", false, Then::Continue};
        case Result::TokenMissmatch:
            return {"ErrorMismatchToken", false, Then::Continue};
        case Result::Blocked:
            return {"BlockedUser", false, Then::Blocked};
        case Result::ClientUpdateSoft:
            return {"ClientUpdate", false, Then::Continue};
        case Result::ClientUpdateForce:
            return {"ClientUpdateForce", true, Then::StorePage};
        case Result::ServerMaintain:
            return {"ErrorServerMaintain", true, Then::Quit};
        // These leave the switch for the shared return below: the network error notice, then
        // quitting, with time still running.
        case Result::Unknown:
        case Result::NetworkError:
        case Result::TooFrequent:
            break;
    }
    return {"NetworkError", false, Then::Quit};
}

const char* ResultName(Result result) {
    switch (result) {
        case Result::Unknown:
            return "Unknown";
        case Result::NetworkError:
            return "NetworkError";
        case Result::TooFrequent:
            return "TooFrequent";
        case Result::Success:
            return "Success";
        case Result::ACMissmatch:
            return "ACMissmatch";
        case Result::TokenMissmatch:
            return "TokenMissmatch";
        case Result::Blocked:
            return "Blocked";
        case Result::ClientUpdateSoft:
            return "ClientUpdateSoft";
        case Result::ClientUpdateForce:
            return "ClientUpdateForce";
        case Result::ServerMaintain:
            return "ServerMaintain";
    }
    return "Unknown";
}

}  // namespace screens
