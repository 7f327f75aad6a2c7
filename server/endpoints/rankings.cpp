// The session server's rankings. "ranking/" takes a player's risen dungeon and tower scores
// (kept when above the player's best on the boards of its locale, players.h) and hero summary,
// and answers the player's rankings ("ranking") and the boards' top rankers ("rankers").
// "ranking/top" answers the top rankers of a locale, "ranking/stat" the hero summary of one
// ranker ("target", a ranker's uid "u"). Scores need the player's session, and a blocked player's
// are refused (-10); the boards are public and leave blocked players out.

#include <string>

#include "server/endpoints/endpoints.h"
#include "server/endpoints/players.h"
#include "server/endpoints/ranking_boards.h"
#include "server/endpoints/ranking_scores.h"

namespace server {
namespace {

ApiAnswer UploadScores(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    std::string uuid = RequiredDeviceId(fields);
    RankingScores scores = ReadRankingScores(fields.Value("score"));
    std::string info = fields.Text("info", kHeroSummaryRule);
    nlohmann::json answer = nlohmann::json::object();
    int64_t now = services.now();
    int result = services.storage.Write([&](Database& db) {
        const AdmittedPlayer admitted = AdmitPlayer(db, request, uuid, now, false);
        if (admitted.admission != Admission::Admitted) {
            return results::kTokenMismatch;
        }
        if (admitted.player.blocked) {
            return results::kBlocked;
        }
        const std::string locale = BoardLocale(db, admitted.player, fields);
        StoreRankingScores(db, locale, uuid, scores, now);
        StoreHeroSummary(db, uuid, info, now);
        answer["ranking"] = PlayerRankings(db, locale, uuid);
        answer["rankers"] = TopRankers(db, locale);
        return results::kSuccess;
    });
    return ApiAnswer::Result(result, std::move(answer));
}

ApiAnswer Top(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    RequiredDeviceId(fields);
    std::string locale = RankingLocale(fields);
    nlohmann::json rankers = services.storage.Use([&](Database& db) { return TopRankers(db, locale); });
    return ApiAnswer::Result(results::kSuccess, {{"rankers", std::move(rankers)}});
}

ApiAnswer Stat(const ApiRequest& request, ServerServices& services) {
    const Fields& fields = request.fields;
    CheckClientDefaults(fields);
    RequiredDeviceId(fields);
    const int64_t target = fields.Integer("target", 1, INT32_MAX);
    std::optional<std::string> info =
        services.storage.Use([&](Database& db) { return RankerSummary(db, target); });
    if (!info) {
        return ApiAnswer::Result(results::kRefused);
    }
    return ApiAnswer::Result(results::kSuccess, {{"info", std::move(*info)}});
}

}  // namespace

void AddRankingEndpoints(Router& router, ServerServices& services) {
    router.Add(ApiMethod::Post, "/ranking/",
               [&services](const ApiRequest& request) { return UploadScores(request, services); });
    router.Add(ApiMethod::Get, "/ranking/top",
               [&services](const ApiRequest& request) { return Top(request, services); });
    router.Add(ApiMethod::Get, "/ranking/stat",
               [&services](const ApiRequest& request) { return Stat(request, services); });
}

}  // namespace server
