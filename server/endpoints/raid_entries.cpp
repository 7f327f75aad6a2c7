/*
 * Works out which world raid runs, keeps each player's entry in it and computes ranks and payouts.
 * Raid numbers come from the time and the settings alone, so no row marks a raid as started or
 * ended. An entry is made by EnsureRaidEntry, grows through AddRaidScore and is closed by
 * MarkRaidClaimed, while ranks and reward lists are queried afresh from the entries on each call.
 * The functions that change entries check no game rules, so callers first settle whether a score
 * or claim is allowed.
 */
#include "server/endpoints/raid_entries.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "server/device_ids.h"

namespace server {
namespace {

constexpr int32_t kRaidTypes = 4;
constexpr int64_t kTopRaidRankers = 50;
// Half the int64 range: a stored total and an added score are each at most this, so their sum in
// the update cannot overflow before MIN caps it.
constexpr int64_t kMostRaidScore = std::numeric_limits<int64_t>::max() / 2;

// Rank brackets: a rank up to the key pays its gems; ranks beyond the last key pay the last.
constexpr std::array<std::pair<int64_t, int64_t>, 16> kRankGems{{{1, 500},
                                                                 {2, 400},
                                                                 {3, 350},
                                                                 {4, 300},
                                                                 {5, 250},
                                                                 {10, 200},
                                                                 {20, 175},
                                                                 {30, 150},
                                                                 {40, 125},
                                                                 {50, 100},
                                                                 {100, 75},
                                                                 {500, 50},
                                                                 {1000, 40},
                                                                 {2000, 30},
                                                                 {5000, 20},
                                                                 {10000, 10}}};
// Try brackets, most first: tries of at least the key pay its amount; fewer than the last key
// still pay the last.
constexpr std::array<std::pair<int64_t, int64_t>, 9> kTrySouls{
    {{1000, 300}, {500, 250}, {300, 200}, {200, 150}, {100, 100}, {50, 70}, {30, 50}, {20, 30}, {10, 15}}};

const char* const kFind =
    "SELECT raid_token, score, try_count, claimed FROM raid_entries WHERE raid_id = ?1 AND uuid = ?2";
const char* const kInsert =
    "INSERT INTO raid_entries (raid_id, uuid, raid_token, updated_at) VALUES (?1, ?2, ?3, ?4)"
    " ON CONFLICT (raid_id, uuid) DO NOTHING";
const char* const kAddScore =
    "UPDATE raid_entries SET score = MIN(score + ?3, ?5), try_count = try_count + 1, updated_at = ?4"
    " WHERE raid_id = ?1 AND uuid = ?2";
const char* const kClaim = "UPDATE raid_entries SET claimed = 1 WHERE raid_id = ?1 AND uuid = ?2";
const char* const kAbove =
    "SELECT COUNT(*) FROM raid_entries e JOIN players p ON p.uuid = e.uuid"
    " WHERE e.raid_id = ?1 AND e.try_count > 0 AND e.score > ?2 AND p.blocked = 0";
const char* const kTried =
    "SELECT COUNT(*) FROM raid_entries e JOIN players p ON p.uuid = e.uuid"
    " WHERE e.raid_id = ?1 AND e.try_count > 0 AND p.blocked = 0";
// Equal scores share a rank but still need a fixed order: the entry updated earlier comes first,
// then the lower rowid. Ranks are computed before LIMIT cuts the list.
const char* const kTop =
    "SELECT p.rowid, p.nick, e.score, RANK() OVER (ORDER BY e.score DESC) FROM raid_entries e"
    " JOIN players p ON p.uuid = e.uuid WHERE e.raid_id = ?1 AND e.try_count > 0 AND p.blocked = 0"
    " ORDER BY e.score DESC, e.updated_at ASC, p.rowid ASC LIMIT ?2";
const char* const kEnded =
    "SELECT raid_id FROM raid_entries WHERE uuid = ?1 AND raid_id < ?2 AND try_count > 0 AND claimed = 0"
    " ORDER BY raid_id DESC";

}  // namespace

// With a length of 100, now 250 falls in raid 2 with 50 seconds left, and now 300 starts raid 3
// with the full 100, so the seconds left never reach 0.
std::optional<RaidClock> RunningRaid(const ServerSettings& settings, int64_t now) {
    const int64_t length = settings.raidLengthSeconds;
    if (length <= 0 || now < 0) {
        return std::nullopt;
    }
    RaidClock clock;
    clock.raidId = now / length;
    clock.raidType = RaidTypeOf(clock.raidId);
    clock.remainSeconds = (clock.raidId + 1) * length - now;
    return clock;
}

int32_t RaidTypeOf(int64_t raidId) {
    return static_cast<int32_t>(raidId % kRaidTypes);
}

// Also true for a raid that still runs, so callers compare the id with the running raid
// themselves. With a length of 100 and 30 seconds of calculation, raid 2 is calculating up to 329
// and done at 330.
bool RaidCalculating(const ServerSettings& settings, int64_t raidId, int64_t now) {
    return now < (raidId + 1) * settings.raidLengthSeconds + settings.raidCalculationSeconds;
}

std::optional<RaidEntry> FindRaidEntry(Database& db, int64_t raidId, const std::string& uuid) {
    auto query = db.Cached(kFind);
    query->Bind(1, raidId).Bind(2, uuid);
    if (!query->Step()) {
        return std::nullopt;
    }
    return RaidEntry{query->Text(0), query->Integer(1), query->Integer(2), query->Integer(3) != 0};
}

RaidEntry EnsureRaidEntry(Database& db, int64_t raidId, const std::string& uuid, int64_t now) {
    db.Cached(kInsert)->Bind(1, raidId).Bind(2, uuid).Bind(3, NewSecretToken()).Bind(4, now).Run();
    // Read back because an existing entry wins over the insert: its token, score and tries stay,
    // and the new token is dropped.
    return FindRaidEntry(db, raidId, uuid).value();
}

// The entry must exist: the update makes no row, and value() throws when there is none to read. A
// negative score adds 0 but still counts a try.
RaidEntry AddRaidScore(Database& db, int64_t raidId, const std::string& uuid, int64_t score, int64_t now) {
    db.Cached(kAddScore)
        ->Bind(1, raidId)
        .Bind(2, uuid)
        .Bind(3, std::clamp<int64_t>(score, 0, kMostRaidScore))
        .Bind(4, now)
        .Bind(5, kMostRaidScore)
        .Run();
    return FindRaidEntry(db, raidId, uuid).value();
}

// Sets the flag whatever its state, so paying once rests on the caller checking claimed in the
// same write.
void MarkRaidClaimed(Database& db, int64_t raidId, const std::string& uuid) {
    db.Cached(kClaim)->Bind(1, raidId).Bind(2, uuid).Run();
}

// Counting strictly higher scores gives the same numbers as RANK() in the top list: 900, 700, 700
// and 500 rank 1, 2, 2 and 4.
int64_t RaidRank(Database& db, int64_t raidId, const RaidEntry& entry) {
    if (entry.tryCount <= 0) {
        return 0;
    }
    auto query = db.Cached(kAbove);
    query->Bind(1, raidId).Bind(2, entry.score);
    query->Step();
    return query->Integer(0) + 1;
}

std::string RaidRankRatio(Database& db, int64_t raidId, int64_t rank) {
    auto query = db.Cached(kTried);
    query->Bind(1, raidId);
    query->Step();
    const int64_t tried = query->Integer(0);
    // Rank 0 means no try, and a count of 0 would divide by zero. Otherwise rank 3 of 8 gives
    // "37.50".
    if (rank <= 0 || tried <= 0) {
        return "0.00";
    }
    return fmt::format("{:.2f}", 100.0 * static_cast<double>(rank) / static_cast<double>(tried));
}

nlohmann::json RaidRankers(Database& db, int64_t raidId) {
    nlohmann::json list = nlohmann::json::array();
    auto query = db.Cached(kTop);
    query->Bind(1, raidId).Bind(2, kTopRaidRankers);
    while (query->Step()) {
        list.push_back({{"n", query->IsNull(1) ? std::string() : query->Text(1)},
                        {"s", query->Integer(2)},
                        {"r", query->Integer(3)},
                        {"u", query->Integer(0)}});
    }
    return list;
}

nlohmann::json RaidRewards(Database& db, const ServerSettings& settings, const std::string& uuid,
                           int64_t runningRaidId, int64_t now) {
    std::array<bool, kRaidTypes> listed{};
    nlohmann::json rewards = nlohmann::json::array();
    auto query = db.Cached(kEnded);
    query->Bind(1, uuid).Bind(2, runningRaidId);
    while (query->Step()) {
        const int64_t raidId = query->Integer(0);
        const int32_t type = RaidTypeOf(raidId);
        // Rows come latest first, so the first of a kind is kept. With raid 10 running and 9, 8, 6
        // and 5 unclaimed, 5 is skipped because 9 is of kind 1 too; it appears once 9 is claimed.
        if (listed[static_cast<size_t>(type)]) {
            continue;
        }
        listed[static_cast<size_t>(type)] = true;
        rewards.push_back({{"raid_type", type},
                           {"raid_id", raidId},
                           {"calc", RaidCalculating(settings, raidId, now) ? 1 : 0}});
    }
    return rewards;
}

// The first bracket that fits wins, so the keys must ascend: rank 7 is beyond 5, fits 10 and pays
// 200. Rank 0 would fit the first bracket, so callers need a real rank.
int64_t RaidRankGems(int64_t rank) {
    for (const auto& [upTo, gems] : kRankGems) {
        if (rank <= upTo) {
            return gems;
        }
    }
    return kRankGems.back().second;
}

// Here the keys must descend: 250 tries miss 300, meet 200 and pay 150, while 7 tries fall through
// to 15.
int64_t RaidTrySouls(int64_t tryCount) {
    for (const auto& [atLeast, souls] : kTrySouls) {
        if (tryCount >= atLeast) {
            return souls;
        }
    }
    return kTrySouls.back().second;
}

// The cap comes before the multiplier: a score of 2,500,000 at multiplier 2 earns 2 x (20 + 25) =
// 90, and from 18,000,000 up a battle earns 200 times the multiplier.
int64_t RaidBattleSouls(int64_t score, int64_t multiplier) {
    constexpr int64_t kBase = 20;
    constexpr int64_t kScorePerSoul = 100'000;
    constexpr int64_t kMostFromScore = 180;
    return multiplier * (kBase + std::min(score / kScorePerSoul, kMostFromScore));
}

}  // namespace server
