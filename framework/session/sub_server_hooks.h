#pragma once
// What the session hands to the game above it: the framework cannot reach the player record's
// setters, the models that read the sign-in answer, the loading notice or the overwrite
// question itself. The game installs these at start-up (SubServer::InstallHooks); a hook left
// empty does nothing (a missing question counts as declined).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "framework/json/zr_json.h"

namespace framework {

struct SubServerHooks {
    using Answer = std::shared_ptr<const ZrJson>;

    // The player record's total play time in whole seconds.
    std::function<int64_t()> totalPlayTimeInSecond;
    // Stores the action counter in the player record and asks the data manager to save the page.
    std::function<void(int32_t)> setActionCount;
    // Counts one action-count mismatch in the player record.
    std::function<void()> countActionCountMismatch;
    // The server clock has started (or restarted): the generator and attendance buttons, the
    // daily missions.
    std::function<void()> serverTimeArrived;
    // The world raid switch of the sign-in answer.
    std::function<void(bool)> setRaidSwitch;
    // The rankings' small JSON object of scores, sent with the sign-in.
    std::function<std::string()> rankingScoreJson;
    // The sign-in answer for the rankings (scores and top rankers).
    std::function<void(const ZrJson&)> rankingAnswer;
    // The periodic ranking post, started on the session object after each sign-in answer.
    std::function<engine::Routine()> periodicPostRank;
    // Shows (true) or closes (false) the loading notice.
    std::function<void(bool)> loadingNotice;
    // Asks whether the server's save replaces the local one; the callback gets the choice.
    std::function<void(const std::string& text, std::function<void(bool)>)> askOverwrite;
};

}  // namespace framework
