#pragma once
// The world raid's server exchange, a timed event on the session's server: one dragon kind is
// hunted at a time, every battle's score adds to a ranking, and ended raids pay rewards. The
// model fetches the raid's state, asks leave to start a battle, posts a battle's score (which
// spends the raid tickets and counts the raid) and claims an ended raid's reward. Each request
// runs one at a time on its own channel; the retrying ones run on the session object and are
// made anew for a new one. Every request carries the session token in its header.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/json/zr_json.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid_type.h"
#include "game/core/zr_resource.h"

namespace game {

class WorldRaidBattleLogger;

enum class RaidServerResponse : int32_t { NetworkError = 0, BlockedUser = 1, InvalidRaid = 2, Success = 3 };

class WorldRaidModel {
public:
    using Json = std::shared_ptr<const framework::ZrJson>;
    using ContextCallback = std::function<void(RaidServerResponse, std::shared_ptr<WorldRaidContext>)>;
    using ScoreCallback =
        std::function<void(RaidServerResponse, std::shared_ptr<WorldRaidContext>, Json battleRewards)>;
    using ClaimCallback = std::function<void(RaidServerResponse, Json reply)>;

    static constexpr int32_t ChallengeInterval = 5000;
    static constexpr int32_t PostScoreInterval = 5000;
    static constexpr int32_t RewardInterval = 500;

    // The raid's state, kept for 300 s after each answer. Within that time, or while an info
    // request runs, a context with seconds left answers at once; without a context nothing is
    // reported. A reply whose "result" is not 0 reports nothing either: the caller's own time
    // limit ends its wait.
    static void RequestInfo(ContextCallback cb);
    // Leave to start a battle: Success (the context updated), BlockedUser (-10), InvalidRaid or,
    // at once when a challenge ended less than 5 s ago or still runs, NetworkError.
    static void TryChallenge(ContextCallback cb);
    // Posts a finished battle. On its acceptance, in order: the tickets are spent, the context
    // updated, cb told, a turned-over raid taken, the raid ranking fed, the raid counted, the
    // highest phase kept, the action count taken and the answer's action token confirmed.
    static void PostScore(const WorldRaidBattleLogger& logger, ScoreCallback cb);
    // Claims an ended raid's reward: Success with the reply when the server paid (else
    // InvalidRaid); the reward counts as claimed either way until the next rewards list.
    static void RewardClaim(RaidType type, ClaimCallback cb);

    // The raid tickets a battle with the multiplier costs.
    static ZrResource NeedTicket(int32_t multiplier);
    static std::shared_ptr<WorldRaidContext> Context();
    static RaidType CurrentRaidType();
    // From an accepted score post until its action token is confirmed.
    static bool ConfirmRequesting();
    // The sign-in's raid switch; the main menu refuses the raid while it is off.
    static bool RaidSwitch();
    static void SetRaidSwitch(bool on);
    // The integrity token of a score post: Base64 of the SHA-1 of the total score, the
    // multiplier, the request code and the hero count joined as decimal texts.
    static std::string PostToken(const WorldRaidBattleLogger& logger);

    // The next RequestInfo asks the server even within its interval; for tests.
    static void ForgetInfoStamp();
    // Forgets the context, the switch, the requests and the rankers (a new run).
    static void ResetRun();
};

}  // namespace game
