#pragma once
// The world raids as the server keeps them. Raids follow each other without a gap, each one
// raid length long, counted from the Unix epoch: raid n runs from n x length to (n + 1) x
// length and hunts the dragon kind n mod 4. A player's entry in a raid holds the raid token it
// was handed, its score (the sum of its battles' scores times their ticket multipliers), its
// tries and whether its reward was claimed. An ended raid's rewards are calculated for a while
// (scores of battles fought before the end still arrive), then each player who tried may claim
// them once: gems by rank, soul stones by tries. Blocked players are neither ranked nor listed.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/settings.h"
#include "server/storage/database.h"

namespace server {

struct RaidClock {
    int64_t raidId = 0;
    int32_t raidType = 0;
    // Seconds left in the raid.
    int64_t remainSeconds = 0;
};

// The raid running at now; none when raids are switched off (no raid length).
std::optional<RaidClock> RunningRaid(const ServerSettings& settings, int64_t now);
int32_t RaidTypeOf(int64_t raidId);
// Whether an ended raid's rewards are still being calculated at now.
bool RaidCalculating(const ServerSettings& settings, int64_t raidId, int64_t now);

struct RaidEntry {
    std::string raidToken;
    int64_t score = 0;
    int64_t tryCount = 0;
    bool claimed = false;
};

std::optional<RaidEntry> FindRaidEntry(Database& db, int64_t raidId, const std::string& uuid);
// The player's entry in a raid, made with a fresh raid token when it has none.
RaidEntry EnsureRaidEntry(Database& db, int64_t raidId, const std::string& uuid, int64_t now);
// Adds a battle's score and one try; gives the entry after it.
RaidEntry AddRaidScore(Database& db, int64_t raidId, const std::string& uuid, int64_t score, int64_t now);
void MarkRaidClaimed(Database& db, int64_t raidId, const std::string& uuid);

// The rank of a score among the raid's players who tried (equal scores share a rank); 0 for a
// player without a try.
int64_t RaidRank(Database& db, int64_t raidId, const RaidEntry& entry);
// The share of the raid's players at or above the rank, in percent ("12.50"); "0.00" without one.
std::string RaidRankRatio(Database& db, int64_t raidId, int64_t rank);
// The raid's top rankers: [{"n": nick, "s": score, "r": rank, "u": uid}, ...].
nlohmann::json RaidRankers(Database& db, int64_t raidId);
// The player's ended, unclaimed raids that it tried, the latest one per dragon kind:
// [{"raid_type", "raid_id", "calc"}], "calc" 1 while the raid's rewards are being calculated.
nlohmann::json RaidRewards(Database& db, const ServerSettings& settings, const std::string& uuid,
                           int64_t runningRaidId, int64_t now);

// What a claimed raid pays: the gems of the rank's bracket and the soul stones of the tries'.
int64_t RaidRankGems(int64_t rank);
int64_t RaidTrySouls(int64_t tryCount);
// The soul stones one accepted battle earns.
int64_t RaidBattleSouls(int64_t score, int64_t multiplier);

}  // namespace server
