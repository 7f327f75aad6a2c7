/*
 * Turns the optional "dungeon" and "top" scores of a request into checked numbers and hands them
 * to the boards. An upload's JSON and the sign-in's text both end in ReadRankingScores, so one
 * range holds for both.
 */
#include "server/endpoints/ranking_scores.h"

#include "server/api/request_target.h"
#include "server/endpoints/ranking_boards.h"

namespace server {
namespace {

constexpr int64_t kMostScore = 10'000'000;

std::optional<int64_t> ReadScore(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    // The type test comes first: 7.5 and "7" stop there, before get converts anything. An unsigned
    // value above INT64_MAX turns negative in the conversion and fails the lower bound.
    if (!found->is_number_integer() || found->get<int64_t>() < 1 || found->get<int64_t>() > kMostScore) {
        throw BadRequest(std::string("\"score\" must hold \"") + key +
                         "\" as a whole number from 1 to 10000000");
    }
    return found->get<int64_t>();
}

}  // namespace

RankingScores ReadRankingScores(const nlohmann::json& value) {
    if (!value.is_object()) {
        throw BadRequest("\"score\" must be an object");
    }
    return {ReadScore(value, "dungeon"), ReadScore(value, "top")};
}

std::optional<RankingScores> ReadSignInScores(const Fields& fields) {
    std::optional<std::string> text =
        fields.OptionalText("score", {TextRule::Chars::VisibleAscii, 256, true});
    // Empty text counts as no scores, not as malformed JSON.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    // With exceptions off, malformed text yields a discarded value. Valid JSON of another kind,
    // such as 5, passes this check and is refused by ReadRankingScores.
    nlohmann::json value = nlohmann::json::parse(PercentDecode(*text, false), nullptr, false);
    if (value.is_discarded()) {
        throw BadRequest("\"score\" must be a JSON object");
    }
    return ReadRankingScores(value);
}

std::string RankingLocale(const Fields& fields) {
    return fields.OptionalText("locale", {TextRule::Chars::Name, 16, true}).value_or("");
}

void StoreRankingScores(Database& db, const std::string& locale, const std::string& uuid,
                        const RankingScores& scores, int64_t now) {
    if (scores.dungeon) {
        StoreBestScore(db, "dungeon", locale, uuid, *scores.dungeon, now);
    }
    if (scores.top) {
        StoreBestScore(db, "top", locale, uuid, *scores.top, now);
    }
}

}  // namespace server
