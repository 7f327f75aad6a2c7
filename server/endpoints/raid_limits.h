#pragma once
// What the server believes of a world raid battle's score. The dragon's phases (the game's
// raid phase table) rise tenfold up to the last one, which begins at ten billion: a full team is
// planned to reach it, so one battle's score is at most that much for each hero that fought.
// One player's counted scores (score times the ticket multiplier) of one UTC day add up to at
// most a hundred battles of the largest team at the dearest ticket.

#include <cstdint>

namespace server {

inline constexpr int64_t kRaidLastPhaseScore = 10'000'000'000;
inline constexpr int64_t kMostRaidHeros = 66;
inline constexpr int64_t kMostRaidMultiplier = 10;
inline constexpr int64_t kRaidBattlesPerDay = 100;
inline constexpr int64_t kSecondsPerDay = 24 * 3600;

// The most one battle of this many heroes can score, before its ticket multiplier.
constexpr int64_t MostRaidBattleScore(int64_t heros) {
    return heros * kRaidLastPhaseScore;
}

inline constexpr int64_t kMostRaidDayScore =
    kRaidBattlesPerDay * MostRaidBattleScore(kMostRaidHeros) * kMostRaidMultiplier;

}  // namespace server
