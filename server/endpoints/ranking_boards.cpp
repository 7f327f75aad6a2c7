/*
 * Stores each player's best score per board and locale and answers ranks, shares and top lists
 * from those rows. No rank is stored: the queries count the rows as they stand and skip blocked
 * players, so a player who is unblocked is counted again with the score kept. The top lists hand
 * out a player's rowid as "u", and RankerSummary takes that number to find the player's hero
 * summary.
 */
#include "server/endpoints/ranking_boards.h"

#include <fmt/format.h>

namespace server {
namespace {

// The last WHERE turns lower and equal scores into no-ops. With 900 stored, a second 900 keeps the
// old updated_at, so in the top list, where ties go by time, the player who reached the score
// first stays ahead.
const char* const kUpsert =
    "INSERT INTO ranking_scores (board, locale, uuid, score, updated_at) VALUES (?1, ?2, ?3, ?4, ?5)"
    " ON CONFLICT (board, locale, uuid) DO UPDATE SET score = excluded.score, updated_at = "
    "excluded.updated_at"
    " WHERE excluded.score > ranking_scores.score";
const char* const kSummary =
    "INSERT INTO ranking_summaries (uuid, info, updated_at) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (uuid) DO UPDATE SET info = excluded.info, updated_at = excluded.updated_at";
const char* const kScore = "SELECT score FROM ranking_scores WHERE board = ?1 AND locale = ?2 AND uuid = ?3";
const char* const kAbove =
    "SELECT COUNT(*) FROM ranking_scores s JOIN players p ON p.uuid = s.uuid"
    " WHERE s.board = ?1 AND s.locale = ?2 AND s.score > ?3 AND p.blocked = 0";
const char* const kCount =
    "SELECT COUNT(*) FROM ranking_scores s JOIN players p ON p.uuid = s.uuid"
    " WHERE s.board = ?1 AND s.locale = ?2 AND p.blocked = 0";
const char* const kTop =
    "SELECT p.rowid, p.nick, s.score, RANK() OVER (ORDER BY s.score DESC) FROM ranking_scores s"
    " JOIN players p ON p.uuid = s.uuid WHERE s.board = ?1 AND s.locale = ?2 AND p.blocked = 0"
    " ORDER BY s.score DESC, s.updated_at ASC, p.rowid ASC LIMIT ?3";
const char* const kRanker =
    "SELECT r.info FROM ranking_summaries r JOIN players p ON p.uuid = r.uuid WHERE p.rowid = ?1";

// Serves both counting queries: kAbove takes the score as its third parameter, while kCount has no
// such parameter and must be called without one. A COUNT query gives one row even when nothing
// matches, so Step's result needs no check.
int64_t CountOf(Database& db, const char* sql, std::string_view board, std::string_view locale,
                std::optional<int64_t> score) {
    auto query = db.Cached(sql);
    query->Bind(1, board).Bind(2, locale);
    if (score) {
        query->Bind(3, *score);
    }
    query->Step();
    return query->Integer(0);
}

}  // namespace

void StoreBestScore(Database& db, std::string_view board, std::string_view locale, const std::string& uuid,
                    int64_t score, int64_t now) {
    db.Cached(kUpsert)->Bind(1, board).Bind(2, locale).Bind(3, uuid).Bind(4, score).Bind(5, now).Run();
}

void StoreHeroSummary(Database& db, const std::string& uuid, std::string_view info, int64_t now) {
    db.Cached(kSummary)->Bind(1, uuid).Bind(2, info).Bind(3, now).Run();
}

std::optional<nlohmann::json> PlayerRanking(Database& db, std::string_view board, std::string_view locale,
                                            const std::string& uuid) {
    auto query = db.Cached(kScore);
    query->Bind(1, board).Bind(2, locale).Bind(3, uuid);
    if (!query->Step()) {
        return std::nullopt;
    }
    const int64_t score = query->Integer(0);
    // Only higher scores count, so ties share a rank as they do in the top list: among 900, 700,
    // 700 and 500, a 700 is rank 2 of 4 with the ratio "50.00".
    const int64_t rank = CountOf(db, kAbove, board, locale, score) + 1;
    const int64_t total = CountOf(db, kCount, board, locale, std::nullopt);
    // The share of the board at or above the player, in percent.
    const double ratio = 100.0 * static_cast<double>(rank) / static_cast<double>(total);
    return nlohmann::json{{"score", score}, {"rank", rank}, {"ratio", fmt::format("{:.2f}", ratio)}};
}

nlohmann::json PlayerRankings(Database& db, std::string_view locale, const std::string& uuid) {
    nlohmann::json rankings = nlohmann::json::object();
    for (const char* board : kRankingBoards) {
        // A board the player has no score on is left out, which keeps it apart from a stored score
        // of 0.
        if (std::optional<nlohmann::json> entry = PlayerRanking(db, board, locale, uuid)) {
            rankings[board] = std::move(*entry);
        }
    }
    return rankings;
}

nlohmann::json TopRankers(Database& db, std::string_view locale) {
    nlohmann::json rankers = nlohmann::json::object();
    for (const char* board : kRankingBoards) {
        nlohmann::json list = nlohmann::json::array();
        auto query = db.Cached(kTop);
        query->Bind(1, board).Bind(2, locale).Bind(3, kTopRankers);
        while (query->Step()) {
            // The game's ranker entry, as the raid's rankers are written too.
            list.push_back({{"n", query->IsNull(1) ? std::string() : query->Text(1)},
                            {"s", query->Integer(2)},
                            {"r", query->Integer(3)},
                            {"u", query->Integer(0)}});
        }
        // Set even when the list is empty, so unlike in PlayerRankings every board has its key.
        rankers[board] = std::move(list);
    }
    return rankers;
}

std::optional<std::string> RankerSummary(Database& db, int64_t uid) {
    auto query = db.Cached(kRanker);
    query->Bind(1, uid);
    // The join needs both rows, so none also covers a known player who has no summary stored.
    if (!query->Step()) {
        return std::nullopt;
    }
    return query->Text(0);
}

}  // namespace server
