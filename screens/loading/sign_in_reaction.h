#pragma once
// How the main scene's loading answers each outcome of the session sign-in: which notice shows,
// whether time stops behind it and what closing it does.

#include "framework/session/sub_server.h"

namespace screens {

struct SignInReaction {
    enum class Then {
        Continue,   // loading goes on (at once on success, else once the notice is closed)
        Blocked,    // the blocked-player notice and its feedback form; no further
        StorePage,  // the store's page of the game opens; no further
        Quit,       // the app quits
    };
    // The notice's text key; none on success.
    const char* notice = nullptr;
    bool stopsTime = false;
    Then then = Then::Continue;
};

SignInReaction ReactionTo(framework::SubServer::ActionResult result);
const char* ResultName(framework::SubServer::ActionResult result);

}  // namespace screens
