#pragma once
// The scores a player sends for the rankings, checked: the JSON object {"dungeon": n, "top": n}
// of an upload, or the same object as text in the sign-in's "score" (the game escapes it twice;
// the query gives it escaped once). Either key may be missing; a score is a floor, 1 or more.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/api/fields.h"
#include "server/storage/database.h"

namespace server {

struct RankingScores {
    std::optional<int64_t> dungeon;
    std::optional<int64_t> top;
};

inline const TextRule kHeroSummaryRule{TextRule::Chars::Printable, 64 * 1024, true};

// Raises BadRequest unless the value is an object whose "dungeon" and "top", where present, are
// whole numbers from 1 to 10,000,000.
RankingScores ReadRankingScores(const nlohmann::json& value);
// The sign-in's "score" text; none when it is absent.
std::optional<RankingScores> ReadSignInScores(const Fields& fields);
// The locale a request names: its "locale" (a country code; "" is a board of its own). A
// player's boards stay those of the locale it signed up with (BoardLocale, players.h).
std::string RankingLocale(const Fields& fields);
void StoreRankingScores(Database& db, const std::string& locale, const std::string& uuid,
                        const RankingScores& scores, int64_t now);

}  // namespace server
