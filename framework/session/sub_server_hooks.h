#pragma once
// What the session hands to the game above it: the framework cannot reach the player record's
// setters, the models that read the sign-in answer, the loading notice or the overwrite
// question itself. The game installs each entry at start-up (SubServer::Hooks()); an entry not
// installed does nothing, a question nobody asks counts as declined.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/hooks/hook.h"
#include "framework/json/zr_json.h"

namespace engine {
class Behaviour;
}

namespace framework {

struct SubServerHooks {
    // The player record's total play time in whole seconds (0 until installed).
    Hook<int64_t()> totalPlayTimeInSecond;
    // Stores the action counter in the player record and asks the data manager to save the page.
    Hook<void(int32_t)> setActionCount;
    // Counts one action-count mismatch in the player record.
    Hook<void()> countActionCountMismatch;
    // The server clock has started (or restarted): the generator and attendance buttons, the
    // daily missions.
    Hook<void()> serverTimeArrived;
    // The world raid switch of the sign-in answer.
    Hook<void(bool)> setRaidSwitch;
    // The rankings' small JSON object of scores, sent with the sign-in ("{}" until installed).
    Hook<std::string()> rankingScoreJson{std::string("{}")};
    // The sign-in answer for the rankings (scores and top rankers).
    Hook<void(const ZrJson&)> rankingAnswer;
    // After each sign-in answer: the rankings start (or keep) their periodic post on the session
    // object.
    Hook<void(engine::Behaviour& session)> startPeriodicPostRank;
    // Shows (true) or closes (false) the loading notice.
    Hook<void(bool)> loadingNotice;
    // Asks whether the server's save replaces the local one; the callback gets the choice. With
    // none installed the answer is no.
    Hook<void(const std::string& text, std::function<void(bool)>)> askOverwrite;
};

}  // namespace framework
