#pragma once
// The session server's ranking boards: one board per ranking ("dungeon", "top", "raid") and
// locale, each player's best score on it, and each player's latest hero summary. A player's
// rank counts the players with a higher score on the same board (equal scores share a rank);
// rankers are named by the players' row numbers ("u", the uid), never by their device ids. Blocked
// players are left out of every board: their scores stay kept, but are neither listed nor counted
// in anyone's rank.

#include <cstdint>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "server/storage/database.h"

namespace server {

inline constexpr const char* kRankingBoards[] = {"dungeon", "top", "raid"};
// How many rankers a board's list holds.
inline constexpr int64_t kTopRankers = 50;

// Keeps the score when it is above the player's best on the board.
void StoreBestScore(Database& db, std::string_view board, std::string_view locale, const std::string& uuid,
                    int64_t score, int64_t now);
void StoreHeroSummary(Database& db, const std::string& uuid, std::string_view info, int64_t now);

// {"score", "rank", "ratio"} of the player on the board; none without a score there.
std::optional<nlohmann::json> PlayerRanking(Database& db, std::string_view board, std::string_view locale,
                                            const std::string& uuid);
// {"dungeon": {...}, ...} for every board the player has a score on.
nlohmann::json PlayerRankings(Database& db, std::string_view locale, const std::string& uuid);
// {"dungeon": [{"n" nickname, "s" score, "r" rank, "u" uid}, ...], "top": [...], "raid": [...]}.
nlohmann::json TopRankers(Database& db, std::string_view locale);
// The hero summary of the ranker with this uid; none when there is none.
std::optional<std::string> RankerSummary(Database& db, int64_t uid);

}  // namespace server
