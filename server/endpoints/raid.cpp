// The world raid on the session server (raid_entries.h says how raids follow each other).
//
// "ranking/raid/info" and a GET of "ranking/raid/challenge" answer the player's state in the
// running raid: its score, rank, tries, the dragon kind, the seconds left, the raid token its
// scores must carry, its ended raids' rewards and the top rankers. A POST of
// "ranking/raid/challenge" takes a battle's score: it must carry the raid token of the running
// raid, or of the one just ended while its rewards are calculated (the answer then says
// "raid_changed" and what the new raid is), and a "post_token" that matches the fields it sent.
// The score counts times the ticket multiplier, with one try; the answer also counts an action.
// A post sent again (the same device, action count and post token) gets its first answer and
// counts nothing more; any other post must carry the player's current action count (-2
// otherwise), and one whose post token was posted before, whose score is beyond what its heroes
// can reach, or that would take the player's day past its cap (raid_limits.h), is refused (-3).
// "ranking/raid/claim" pays an ended raid's rewards once. Every request needs the player's session.

#include <string>
#include <variant>

#include "engine/digest/digest.h"
#include "server/endpoints/endpoints.h"
#include "server/endpoints/players.h"
#include "server/endpoints/raid_entries.h"
#include "server/endpoints/raid_limits.h"
#include "server/endpoints/ranking_boards.h"
#include "server/endpoints/ranking_scores.h"

namespace server {
namespace {

constexpr int64_t kMostBattleScore = 1'000'000'000'000'000;
const TextRule kToken{TextRule::Chars::VisibleAscii, 128, false};

const char* const kFindPost =
    "SELECT answer FROM raid_posts WHERE uuid = ?1 AND action_count = ?2 AND post_token = ?3";
const char* const kKeepPost =
    "INSERT INTO raid_posts (uuid, action_count, post_token, answer, created_at, counted)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
// The request code a post token is made of changes with the action count, so a token the
// player already posted under another count is a replay.
const char* const kTokenUsed = "SELECT 1 FROM raid_posts WHERE uuid = ?1 AND post_token = ?2";
const char* const kDayScore =
    "SELECT COALESCE(SUM(counted), 0) FROM raid_posts WHERE uuid = ?1 AND created_at >= ?2";

// The fields a score post's "post_token" is made of, joined as decimal texts.
std::string PostToken(int64_t score, int64_t multiplier, const std::string& code, int64_t heros) {
    const std::string joined =
        std::to_string(score) + std::to_string(multiplier) + code + std::to_string(heros);
    return engine::Digest::Base64Encode(engine::Digest::SHA1(engine::AsBytes(joined)));
}

// The player's state in a raid.
void AddRaidState(Database& db, nlohmann::json& answer, int64_t raidId, const RaidEntry& entry) {
    answer["score"] = entry.score;
    answer["ranking"] = RaidRank(db, raidId, entry);
    answer["try_count"] = entry.tryCount;
    answer["raid_type"] = RaidTypeOf(raidId);
    answer["raid_token"] = entry.raidToken;
    answer["rankers"] = RaidRankers(db, raidId);
}

// The checks every raid request starts with: the player, or the result to answer at once.
std::variant<Player, int> Admit(Database& db, const ApiRequest& request, const std::string& uuid, int64_t now,
                                bool refuseBlocked) {
    AdmittedPlayer admitted = AdmitPlayer(db, request, uuid, now, false);
    if (admitted.admission != Admission::Admitted) {
        return results::kTokenMismatch;
    }
    if (refuseBlocked && admitted.player.blocked) {
        return results::kBlocked;
    }
    return std::move(admitted.player);
}

// The counted scores of the player's accepted posts since the start of now's UTC day.
int64_t DayScore(Database& db, const std::string& uuid, int64_t now) {
    auto query = db.Cached(kDayScore);
    query->Bind(1, uuid).Bind(2, now - now % kSecondsPerDay);
    query->Step();
    return query->Integer(0);
}

ApiAnswer State(const ApiRequest& request, ServerServices& services, bool refuseBlocked) {
    CheckClientDefaults(request.fields);
    const std::string uuid = RequiredDeviceId(request.fields);
    const int64_t now = services.now();
    const std::optional<RaidClock> raid = RunningRaid(services.settings, now);
    nlohmann::json answer = nlohmann::json::object();
    int result = services.storage.Write([&](Database& db) {
        const std::variant<Player, int> admitted = Admit(db, request, uuid, now, refuseBlocked);
        if (const int* refusal = std::get_if<int>(&admitted)) {
            return *refusal;
        }
        if (!raid) {
            return results::kRefused;
        }
        AddRaidState(db, answer, raid->raidId, EnsureRaidEntry(db, raid->raidId, uuid, now));
        answer["remain_time"] = raid->remainSeconds;
        answer["rewards"] = RaidRewards(db, services.settings, uuid, raid->raidId, now);
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

ApiAnswer PostScore(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    const std::string uuid = RequiredDeviceId(fields);
    const int64_t actionCount = fields.Integer("action_count", 0, INT32_MAX);
    const std::string code = fields.Text("code", kToken);
    const int64_t score = fields.Integer("score", 0, kMostBattleScore);
    const int64_t multiplier = fields.Integer("multiplier", 1, kMostRaidMultiplier);
    if (multiplier != 1 && multiplier != 2 && multiplier != 10) {
        throw BadRequest("\"multiplier\" must be 1, 2 or 10");
    }
    const int64_t heros = fields.Integer("nheros", 1, kMostRaidHeros);
    const std::string postToken = fields.Text("post_token", kToken);
    const std::string raidToken = fields.Text("raid_token", kToken);
    const int64_t now = services.now();
    const std::optional<RaidClock> raid = RunningRaid(services.settings, now);
    const bool tokenMatches = postToken == PostToken(score, multiplier, code, heros);
    const int64_t counted = score * multiplier;

    nlohmann::json answer = nlohmann::json::object();
    int result = services.storage.Write([&](Database& db) {
        const std::variant<Player, int> admitted = Admit(db, request, uuid, now, true);
        if (const int* refusal = std::get_if<int>(&admitted)) {
            return *refusal;
        }
        if (!raid || !tokenMatches) {
            return results::kRefused;
        }
        auto kept = db.Cached(kFindPost);
        kept->Bind(1, uuid).Bind(2, actionCount).Bind(3, postToken);
        if (kept->Step()) {
            answer = nlohmann::json::parse(kept->Text(0));
            return answer.value("result", results::kSuccess);
        }
        // Not a retry: a post of the player's current action, whose score its heroes can reach.
        if (actionCount != std::get<Player>(admitted).actionCount) {
            return results::kActionCountMismatch;
        }
        auto used = db.Cached(kTokenUsed);
        used->Bind(1, uuid).Bind(2, postToken);
        if (used->Step() || score > MostRaidBattleScore(heros) ||
            DayScore(db, uuid, now) + counted > kMostRaidDayScore) {
            return results::kRefused;
        }
        // The running raid, or the one just ended while late scores still count.
        int64_t raidId = raid->raidId;
        std::optional<RaidEntry> entry = FindRaidEntry(db, raidId, uuid);
        const bool changed = !entry || entry->raidToken != raidToken;
        if (changed) {
            raidId = raid->raidId - 1;
            entry = FindRaidEntry(db, raidId, uuid);
            if (!entry || entry->raidToken != raidToken || !RaidCalculating(services.settings, raidId, now)) {
                return results::kRefused;
            }
        }
        const RaidEntry after = AddRaidScore(db, raidId, uuid, counted, now);
        StoreBestScore(db, "raid", BoardLocale(db, std::get<Player>(admitted), fields), uuid, after.score,
                       now);
        AddRaidState(db, answer, raidId, after);
        answer["remain_time"] = changed ? 0 : raid->remainSeconds;
        answer["rewards"] = RaidRewards(db, services.settings, uuid, raid->raidId, now);
        answer["ratio"] = RaidRankRatio(db, raidId, answer["ranking"].get<int64_t>());
        answer["battle_rewards"] = {{"soul", RaidBattleSouls(score, multiplier)}};
        if (changed) {
            const RaidEntry fresh = EnsureRaidEntry(db, raid->raidId, uuid, now);
            answer["raid_changed"] = 1;
            answer["new_ranking"] = RaidRank(db, raid->raidId, fresh);
            answer["new_remain_time"] = raid->remainSeconds;
            answer["new_raid_type"] = raid->raidType;
        }
        const IssuedAction action = IssueAction(db, uuid, now);
        answer["action_count"] = action.actionCount;
        answer["zrtoken"] = action.zrtoken;
        answer["result"] = results::kSuccess;
        db.Cached(kKeepPost)
            ->Bind(1, uuid)
            .Bind(2, actionCount)
            .Bind(3, postToken)
            .Bind(4, answer.dump())
            .Bind(5, now)
            .Bind(6, counted)
            .Run();
        return results::kSuccess;
    });
    if (result != results::kSuccess) {
        answer = nlohmann::json::object();
    }
    answer.erase("result");
    return ApiAnswer::Result(result, std::move(answer));
}

ApiAnswer Claim(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    const std::string uuid = RequiredDeviceId(fields);
    const int64_t raidId = fields.Integer("raid_id", 0, INT64_MAX);
    const int64_t now = services.now();
    const std::optional<RaidClock> raid = RunningRaid(services.settings, now);
    nlohmann::json answer = nlohmann::json::object();
    int result = services.storage.Write([&](Database& db) {
        const std::variant<Player, int> admitted = Admit(db, request, uuid, now, true);
        if (const int* refusal = std::get_if<int>(&admitted)) {
            return *refusal;
        }
        std::optional<RaidEntry> entry = FindRaidEntry(db, raidId, uuid);
        if (!raid || raidId >= raid->raidId || !entry || entry->tryCount <= 0 || entry->claimed ||
            RaidCalculating(services.settings, raidId, now)) {
            return results::kRefused;
        }
        MarkRaidClaimed(db, raidId, uuid);
        const int64_t rank = RaidRank(db, raidId, *entry);
        answer["raid_id"] = raidId;
        answer["raid_type"] = RaidTypeOf(raidId);
        answer["rank"] = rank;
        answer["rank_ratio"] = RaidRankRatio(db, raidId, rank);
        answer["try_count"] = entry->tryCount;
        answer["rewards"] = {{"rank", {{"gem", RaidRankGems(rank)}}},
                             {"try", {{"soul", RaidTrySouls(entry->tryCount)}}}};
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

}  // namespace

void AddRaidEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Get, "/ranking/raid/info",
               [&services](const ApiRequest& request) { return State(request, services, false); });
    router.Add(ApiMethod::Get, "/ranking/raid/challenge",
               [&services](const ApiRequest& request) { return State(request, services, true); });
    router.Add(ApiMethod::Post, "/ranking/raid/challenge",
               [&services](const ApiRequest& request) { return PostScore(request, services); });
    router.Add(ApiMethod::Get, "/ranking/raid/claim",
               [&services](const ApiRequest& request) { return Claim(request, services); });
}

}  // namespace server
