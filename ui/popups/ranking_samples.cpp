/*
 * Makes up ranking data as JSON text in the form the server's replies have. PrepareSampleRankers
 * passes its lists through RankingModel's own handlers, so the samples take the same way into the
 * model as real rankings, while SampleRankerSummary returns its text for the caller to parse.
 */
#include "ui/popups/ranking_samples.h"

#include <array>
#include <cstdint>
#include <string>

#include "framework/json/zr_json.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/hero.h"
#include "ui/units/hero_popup_samples.h"

namespace ui {

namespace {

constexpr int32_t kSampleRankers = 8;
constexpr int32_t kFirstUid = 1000;
// Heroes of the summary per tier C, B, A.
constexpr std::array<int32_t, 3> kHeroesPerTier = {6, 4, 2};

// Scores fall evenly with the rank: from 420 in steps of 17, rank 1 has 420, rank 2 has 403 and
// rank 8 has 301, with uids 1001 to 1008. Names go into the JSON unescaped, so they must contain
// no quotes or backslashes.
std::string Rankers(int64_t firstScore, int64_t step) {
    std::string list;
    for (int32_t rank = 1; rank <= kSampleRankers; ++rank) {
        // One nickname with brackets, as players may choose.
        const std::string name = rank == 2 ? "[FF0000]Red[-]" : "Ranker" + std::to_string(rank);
        list += std::string(rank == 1 ? "" : ",") + R"({"n":")" + name + R"(","s":)" +
                std::to_string(firstScore - step * (rank - 1)) + R"(,"r":)" + std::to_string(rank) +
                R"(,"u":)" + std::to_string(kFirstUid + rank) + "}";
    }
    return "[" + list + "]";
}

}  // namespace

void PrepareSampleRankers() {
    // The dungeon and the tower share one list, as both count floors.
    const std::string floors = Rankers(420, 17);
    game::RankingModel::HandleTopRankers(
        framework::ZrJson::ParseJson(R"({"rankers":{"dungeon":)" + floors + R"(,"top":)" + floors + "}}")
            .get());
    game::RankingModel::HandleRaidRankingResult(*framework::ZrJson::ParseJson(
        R"({"score":0,"ranking":0,"ratio":"0","rankers":)" + Rankers(98'765'432, 3'210'987) + "}"));
}

std::string SampleRankerSummary() {
    // Must come first: MakeByIndex and Tier below depend on the hero tables.
    PrepareSampleHeroes();
    std::string heroes;
    std::string pets;
    for (size_t tier = 0; tier < kHeroesPerTier.size(); ++tier) {
        int32_t taken = 0;
        // Each tier scans the heroes from index 0 and stops at its quota, or at the end of the
        // table with fewer.
        for (int32_t index = 0; index < game::HeroSerializer::kHeroCount && taken < kHeroesPerTier[tier];
             ++index) {
            const std::shared_ptr<game::Hero> hero = game::Hero::MakeByIndex(index);
            if (hero == nullptr || hero->Tier() != static_cast<int32_t>(tier)) {
                continue;
            }
            heroes += (heroes.empty() ? "" : ",") + std::to_string(index);
            // Every other hero taken gets a pet: of six the first, third and fifth.
            if (taken % 2 == 0) {
                pets += (pets.empty() ? "" : ",") + std::to_string(index);
            }
            ++taken;
        }
    }
    // The averages cover the same three tiers as kHeroesPerTier; a tier added there needs its
    // entry here too.
    return R"({"c":{"att":"4D2","hp":"3039","dps":"2BC","lvr":"2D","eqa":"9B","eqh":"64"},)"
           R"("b":{"att":"2710","hp":"186A0","dps":"1F40","lvr":"5A","eqa":"12C","eqh":"FA"},)"
           R"("a":{"att":"C350","hp":"7A120","dps":"9C40","lvr":"78","eqa":"1F4","eqh":"1C2"},"heros":[)" +
           heroes + R"(],"pet":[)" + pets + R"(],"hblevel":[3,0,5,0,1,0,0,0,0,0,0,0,2]})";
}

}  // namespace ui
