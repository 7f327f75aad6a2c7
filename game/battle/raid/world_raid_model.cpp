/*
 * Exchanges raid data with the server and keeps the result for the run in one static RaidState.
 * RequestInfo replaces the context with a new one, while a challenge or an accepted score updates
 * the current one in place. Challenge, score and claim go through retrying requests bound to the
 * session object, so PrepareRequests has to succeed before they are used. An accepted score passes
 * on to TakeAcceptedScore, which charges the tickets, reports to the caller and then updates
 * rankings and lifetime counts.
 */
#include "game/battle/raid/world_raid_model.h"

#include <utility>
#include <vector>

#include "engine/digest/digest.h"
#include "engine/http/http_client.h"
#include "framework/context/request_context.h"
#include "framework/native/zr_util.h"
#include "framework/request/lazy_request.h"
#include "framework/request/post_parameter.h"
#include "framework/request/zr_request.h"
#include "framework/request/zr_request_parameters.h"
#include "framework/session/sub_server.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/common/hero_serializer.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/world_raid_battle_logger.h"
#include "game/core/common_status.h"

namespace game {
namespace {

using framework::LazyRequest;
using framework::SubServer;

constexpr int32_t kInfoInterval = 300;
constexpr int32_t kBlocked = -10;

// The member initialisers describe a fresh run, info request included, so assigning a default
// RaidState is enough to start over.
struct RaidState {
    std::shared_ptr<WorldRaidContext> context;
    bool raidSwitch = false;
    bool confirmRequesting = false;
    std::unique_ptr<framework::ZrRequest> info = std::make_unique<framework::ZrRequest>(kInfoInterval, true);
    engine::Ref<engine::Behaviour> requestOwner;
    std::unique_ptr<LazyRequest> challenge;
    std::unique_ptr<LazyRequest> postScore;
    std::unique_ptr<LazyRequest> reward;
};

RaidState& State() {
    static RaidState state;
    return state;
}

// The retrying requests on the live session object; false without one.
bool PrepareRequests() {
    RaidState& state = State();
    if (!SubServer::HasInstance() || SubServer::Instance() == nullptr) {
        return false;
    }
    SubServer* session = SubServer::Instance();
    // The three requests are tied to the session object they were made with. They are made on
    // first use and again when another session object has taken its place; otherwise they are
    // kept, along with what they know of their intervals.
    if (state.requestOwner.Get() != session) {
        state.requestOwner = engine::Ref<engine::Behaviour>(session);
        state.challenge = std::make_unique<LazyRequest>(session, WorldRaidModel::ChallengeInterval, true);
        state.postScore = std::make_unique<LazyRequest>(session, WorldRaidModel::PostScoreInterval, true);
        state.reward = std::make_unique<LazyRequest>(session, WorldRaidModel::RewardInterval, true);
    }
    return true;
}

// With no session token yet, the header is left out instead of being sent empty.
void AddSessionToken(engine::HttpRequest& request) {
    std::string token = framework::RequestIdentity::SessionToken();
    if (!token.empty()) {
        request.headers.emplace_back(framework::kSessionTokenHeader, std::move(token));
    }
}

// A GET of the session's server with the player's identification first.
std::shared_ptr<engine::HttpOperation> SessionGet(const std::string& api,
                                                  std::vector<std::pair<std::string, std::string>> extra) {
    // The values are read when the request is built, so the action count is the one last set by
    // SetActionCount or the session itself.
    std::vector<std::pair<std::string, std::string>> params{
        {"uuid", framework::Util::GetUniqueID()},
        {"action_count", std::to_string(SubServer::ActionCount())},
        {"code", framework::ZrUtil::GetCode()},
        {"os", "and"}};
    for (auto& pair : extra) {
        params.push_back(std::move(pair));
    }
    engine::HttpRequest request;
    request.url = SubServer::URL(api, params);
    AddSessionToken(request);
    return engine::HttpClient::Shared().Send(std::move(request));
}

// Result 0 is success and -10 a blocked user; every other code, 5 for example, is reported as an
// invalid raid.
RaidServerResponse ResponseOf(const framework::ZrJson& reply) {
    const int32_t result = reply.GetInt32("result");
    if (result == 0) {
        return RaidServerResponse::Success;
    }
    return result == kBlocked ? RaidServerResponse::BlockedUser : RaidServerResponse::InvalidRaid;
}

// The current context, made when there is none yet (a challenge before any info).
std::shared_ptr<WorldRaidContext> CurrentContext() {
    RaidState& state = State();
    if (!state.context) {
        state.context = std::make_shared<WorldRaidContext>();
    }
    return state.context;
}

// The order matters here: tickets, context, callback, and then the change to a new raid. The
// caller passes each posted battle once at most, as the steps below add to lasting counts.
void TakeAcceptedScore(const std::shared_ptr<const framework::ZrJson>& reply,
                       const WorldRaidModel::ScoreCallback& cb, int32_t multiplier) {
    RaidState& state = State();
    // Tickets are taken just now, after the server has accepted the score, so a failed or refused
    // post costs none.
    WorldRaidModel::NeedTicket(multiplier).Consume();
    const std::shared_ptr<WorldRaidContext> context = CurrentContext();
    context->Update(*reply);
    std::shared_ptr<const framework::ZrJson> rewards = reply->GetJson("battle_rewards");
    // The callback gets an empty object instead of null, so it can look up rewards without
    // checking the pointer first.
    if (!rewards) {
        rewards = std::make_shared<framework::ZrJson>();
    }
    if (cb) {
        cb(RaidServerResponse::Success, context, rewards);
    }
    // Comes after the callback, which still sees the score and rank of the raid just fought. The
    // context is shared, though: a callback that keeps the pointer will find the new raid's values
    // in it later.
    if (reply->HasKey("raid_changed")) {
        context->UpdateNewRaid(*reply);
    }
    RankingModel::HandleRaidRankingResult(*reply);
    CommonStatus& status = CommonStatus::Instance();
    status.RaidCount.Add(1);
    // Phases count from 0 and are recorded from 1. The record just goes up: reaching phase 2
    // stores 3 over an older 1, but leaves an older 5 alone.
    const int32_t phase = RaidPhaseModel::CurrentPhase() + 1;
    if (status.RaidMaxPhase.Value() < phase) {
        status.RaidMaxPhase.SetValue(phase);
    }
    SubServer::SetActionCount(reply->GetInt32("action_count"));
    // Only a confirmation actually posted holds later battle starts back.
    if (reply->HasKey("zrtoken")) {
        // Set before the call, so that an answer arriving at once still leaves the flag false. It
        // is cleared whatever the result, so a failed confirmation does not hold up later battles.
        state.confirmRequesting = true;
        SubServer::ConfirmZrToken(reply,
                                  [](framework::ZrRequest::Result) { State().confirmRequesting = false; });
    }
}

}  // namespace

// Answers from the kept context while the interval runs and the raid has time left, and asks the
// server otherwise. The callback is not called when a request is barred and there is no context,
// nor for a reply whose result is not 0.
void WorldRaidModel::RequestInfo(ContextCallback cb) {
    RaidState& state = State();
    if (!state.info->CanRequest()) {
        if (!state.context) {
            return;
        }
        // A raid whose time has run out falls through to a new request even inside the interval,
        // since the kept state no longer describes a running raid.
        if (state.context->RemainSeconds() > 0) {
            cb(RaidServerResponse::Success, state.context);
            return;
        }
    }
    framework::ZrRequest::GetParameter param;
    state.info->Get(SubServer::URL("ranking/raid/info"), &param,
                    [cb](framework::ZrRequest::Answer reply, framework::ZrRequest::Result result) {
                        if (result != framework::ZrRequest::Result::Success || !reply) {
                            cb(RaidServerResponse::NetworkError, nullptr);
                            return;
                        }
                        if (reply->GetInt32("result") != 0) {
                            return;
                        }
                        // A new object is filled instead of the old one, so values the reply
                        // leaves out return to their defaults and holders of the earlier context
                        // see no change.
                        auto context = std::make_shared<WorldRaidContext>();
                        context->Update(*reply);
                        // The raid's state is kept for the interval: asked again meanwhile, a
                        // raid with time left answers from it at once.
                        State().info->Stamp();
                        State().context = context;
                        cb(RaidServerResponse::Success, context);
                    });
}

// A missing session or a request that may not start yet is reported to the caller as a network
// error, the same as a failed exchange.
void WorldRaidModel::TryChallenge(ContextCallback cb) {
    RaidState& state = State();
    const bool tried =
        PrepareRequests() &&
        state.challenge->TryRequest([] { return SessionGet("ranking/raid/challenge", {}); },
                                    [cb](LazyRequest::Answer reply, LazyRequest::Result result) {
                                        if (result != LazyRequest::Result::Success || !reply) {
                                            cb(RaidServerResponse::NetworkError, nullptr);
                                            return;
                                        }
                                        const RaidServerResponse response = ResponseOf(*reply);
                                        if (response != RaidServerResponse::Success) {
                                            cb(response, nullptr);
                                            return;
                                        }
                                        // Updated in place, so rewards already known stay. A
                                        // "raid_token" in the reply lands here, where PostScore
                                        // picks it up.
                                        const std::shared_ptr<WorldRaidContext> context = CurrentContext();
                                        context->Update(*reply);
                                        cb(RaidServerResponse::Success, context);
                                    });
    if (!tried) {
        cb(RaidServerResponse::NetworkError, nullptr);
    }
}

// What the request needs is copied out of the logger before sending, so the logger need not
// outlive this call.
void WorldRaidModel::PostScore(const WorldRaidBattleLogger& logger, ScoreCallback cb) {
    RaidState& state = State();
    // Checked before the body is built, because the return value of TryRequest is not looked at
    // further down.
    if (!PrepareRequests() || !state.postScore->CanTryRequest() || state.postScore->IsWorking()) {
        cb(RaidServerResponse::NetworkError, nullptr, nullptr);
        return;
    }
    framework::PostParameter param;
    // Made from the same score, multiplier and hero count that are sent as fields below; all of
    // them must come from one unchanged log.
    param.addValue("post_token", PostToken(logger));
    param.addValue("score", logger.GetTotalScore());
    param.addValue("multiplier", logger.Multiplier());
    param.addValue("nheros", logger.NumberOfHeros());
    // With no context yet, an empty one is made and its token is an empty string.
    param.addValue("raid_token", CurrentContext()->RaidToken);
    param.addValue("playTime", CommonStatus::Instance().TotalPlayTime.Value());
    param.addValue("locale", framework::RequestIdentity::Locale());
    param.addValue("info", HeroSerializer::Serialize());
    param.AddResourceInfo();
    // One body for the request and its retry, so that the server knows the retry for the same.
    const std::string body = param.Finish();
    const std::string url = SubServer::URL("ranking/raid/challenge");
    const int32_t multiplier = logger.Multiplier();
    // Every copy of the answer callback shares this flag. If the request and its retry are both
    // answered with success, the tickets and the raid count are still charged once.
    auto accepted = std::make_shared<bool>(false);
    state.postScore->TryRequest(
        [url, body] {
            engine::HttpRequest request;
            request.method = engine::HttpMethod::Post;
            request.url = url;
            request.headers = {{"Content-Type", "application/json"}};
            // Read afresh for each attempt, unlike the address and the body, which stay as
            // captured.
            AddSessionToken(request);
            request.body = body;
            return engine::HttpClient::Shared().Send(std::move(request));
        },
        [cb, multiplier, accepted](LazyRequest::Answer reply, LazyRequest::Result result) {
            if (result != LazyRequest::Result::Success || !reply) {
                cb(RaidServerResponse::NetworkError, nullptr, nullptr);
                return;
            }
            const RaidServerResponse response = ResponseOf(*reply);
            if (response != RaidServerResponse::Success) {
                cb(response, nullptr, nullptr);
                return;
            }
            if (*accepted) {
                return;
            }
            *accepted = true;
            TakeAcceptedScore(reply, cb, multiplier);
        });
}

// The raid id is fixed before sending, so a retry claims the same raid even if the context has
// changed meanwhile. It is 0 when no reward waits for this kind.
void WorldRaidModel::RewardClaim(RaidType type, ClaimCallback cb) {
    RaidState& state = State();
    const int32_t raidId = state.context ? state.context->RewardedRaidID(type) : 0;
    const bool tried = PrepareRequests() &&
                       state.reward->TryRequest(
                           [raidId] {
                               return SessionGet("ranking/raid/claim", {{"raid_id", std::to_string(raidId)}});
                           },
                           [cb, type](LazyRequest::Answer reply, LazyRequest::Result result) {
                               if (result != LazyRequest::Result::Success || !reply) {
                                   cb(RaidServerResponse::NetworkError, nullptr);
                                   return;
                               }
                               // A refused claim is no success; either way the reward is not offered again
                               // until the next rewards list.
                               if (reply->GetInt32("result") == 0) {
                                   cb(RaidServerResponse::Success, reply);
                               } else {
                                   cb(RaidServerResponse::InvalidRaid, nullptr);
                               }
                               // Follows the callback, which therefore still finds the reward
                               // marked as waiting. The context is fetched anew, since an info
                               // answer may have replaced it since the claim was sent. A network
                               // error returns earlier and keeps the reward on offer.
                               if (const std::shared_ptr<WorldRaidContext> context = State().context) {
                                   context->RewardClaimed(type);
                               }
                           });
    if (!tried) {
        cb(RaidServerResponse::NetworkError, nullptr);
    }
}

// Just the amount comes from the balance data; the type is fixed. An amount of 2 with multiplier 3
// asks for 6 tickets.
ZrResource WorldRaidModel::NeedTicket(int32_t multiplier) {
    const ZrResource& need = CommonHeader::Raid().NeedTicket;
    return ZrResource(ZrResourceTypes::RaidTicket, need.Amount() * multiplier);
}

// Null until an info, challenge or score answer, or a score post, has made a context.
std::shared_ptr<WorldRaidContext> WorldRaidModel::Context() {
    return State().context;
}

RaidType WorldRaidModel::CurrentRaidType() {
    const std::shared_ptr<WorldRaidContext>& context = State().context;
    // Without a context the answer is kind 0.
    return static_cast<RaidType>(context ? context->CurrentRaid : 0);
}

bool WorldRaidModel::ConfirmRequesting() {
    return State().confirmRequesting;
}

bool WorldRaidModel::RaidSwitch() {
    return State().raidSwitch;
}

void WorldRaidModel::SetRaidSwitch(bool on) {
    State().raidSwitch = on;
}

// The parts are joined without separators in a fixed order: a score of 1200, multiplier 2 and 5
// heroes give "12002", then the code, then "5". The SHA-1 bytes of that text are sent as Base64,
// so a change in order or number format changes the token.
std::string WorldRaidModel::PostToken(const WorldRaidBattleLogger& logger) {
    try {
        const std::string joined = std::to_string(logger.GetTotalScore()) +
                                   std::to_string(logger.Multiplier()) + framework::ZrUtil::GetCode() +
                                   std::to_string(logger.NumberOfHeros());
        return engine::Digest::Base64Encode(engine::Digest::SHA1(engine::AsBytes(joined)));
    } catch (const std::exception&) {
        // An exception does not stop the post; this word goes out in the token's place.
        return "failed";
    }
}

// The new request object has no stamp, so the next RequestInfo can reach the server inside the old
// interval. The context itself stays.
void WorldRaidModel::ForgetInfoStamp() {
    State().info = std::make_unique<framework::ZrRequest>(kInfoInterval, true);
}

void WorldRaidModel::ResetRun() {
    State() = RaidState{};
    // The rankers sit in a static object of their own, which the assignment above does not reach.
    WorldRaidContext::ResetRankers();
}

}  // namespace game
