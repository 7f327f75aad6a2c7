// The hero summary written from its parts and read back, and a summary from the server whose
// indices and values do not fit.
#include "game/battle/common/hero_serializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Stats = HeroSerializer::AverageStats;
using Indices = std::vector<int32_t>;

// A stats row holds tier slot, attack, HP, seconds per attack, level and the optional attack and
// HP of the equipment. Two rows share tier B, so averages and sums give different results there.
HeroSummaryInput TwoTierBHeroesAndTheCaptain() {
    HeroSummaryInput input;
    input.stats = {
        {100, 40, 500, 2.0, 3, std::pair<int64_t, int64_t>{120, 80}},  // the captain (tier 100)
        {1, 100, 1000, 0.5, 10, std::pair<int64_t, int64_t>{300, 200}},
        {1, 201, 3001, 1.5, 20, std::nullopt},  // no equipment: adds 0, still counts
    };
    input.openedHeroes = {5, 6};
    input.evolvedHeroes = {6};
    input.captainCostume = 3;
    input.heroBattleLevels[0] = 2;
    input.heroBattleLevels[12] = 7;
    input.pettedHeroes = {5};
    return input;
}

TEST(HeroSerializerTest, WritesTierAveragesAndRuneTotalsAndReadsThemBack) {
    const std::string text = HeroSerializer::Serialize(TwoTierBHeroesAndTheCaptain());
    // Numbers are written as hexadecimal text. For tier B the attack is (100 + 201) / 2 = 150, or
    // 96, with the half cut off. Damage per second divides by the attack time: (100 / 0.5 + 201 /
    // 1.5) / 2 = 167, or A7. The levels are summed, not averaged: 10 + 20 = 30, or 1E. Equipment
    // is averaged over both heroes, so 300 becomes 150.
    EXPECT_EQ(
        text,
        "{\"c\":{\"att\":\"28\",\"hp\":\"1F4\",\"dps\":\"14\",\"lvr\":\"3\",\"eqa\":\"78\",\"eqh\":\"50\"},"
        "\"b\":{\"att\":\"96\",\"hp\":\"7D0\",\"dps\":\"A7\",\"lvr\":\"1E\",\"eqa\":\"96\",\"eqh\":\"64\"},"
        "\"heros\":[5,6],\"ev1\":[6],\"cap\":3,\"hblevel\":[2,0,0,0,0,0,0,0,0,0,0,0,7],\"pet\":[5]}");

    HeroSerializer summary(text);
    EXPECT_TRUE(summary.HasData());
    EXPECT_EQ(summary.AverageStat(1), (Stats{150, 2000, 167, 30, 150, 100}));
    EXPECT_EQ(summary.AverageStat(3), (Stats{}));  // no tier-S heroes
    // Tier 3 exists but has no heroes and gives zeros, while 5 is no tier and gives an empty
    // optional.
    EXPECT_EQ(summary.AverageStat(5), std::nullopt);
    EXPECT_EQ(summary.GetHeroIndices(), (Indices{5, 6}));
    // Hero 6 is listed under ev1 and so has step 1. An opened hero that is missing from that list
    // has step 0.
    EXPECT_EQ(summary.GetEvolutionStep(6), 1);
    EXPECT_EQ(summary.GetEvolutionStep(5), 0);
    EXPECT_EQ(summary.HeroBattleLevel(12), 7);
    EXPECT_EQ(summary.GetCaptainCostume(), 3);
    EXPECT_TRUE(summary.IsPetted(5));
    EXPECT_FALSE(summary.IsPetted(HeroSerializer::kCaptainIndex));
}

TEST(HeroSerializerTest, CaptainPetLeadsThePetListAndNegativeStatsSurvive) {
    HeroSummaryInput input;
    input.stats = {{0, -5, 1, 1.0, 0, std::nullopt}};
    input.captainHasPet = true;
    input.pettedHeroes = {9};
    HeroSerializer summary(HeroSerializer::Serialize(input));
    // The captain's index comes first and shares the list with the heroes, so a reader must not
    // treat the entries as hero indices alone.
    EXPECT_EQ(summary.GetPettedHerosIndice(), (Indices{HeroSerializer::kCaptainIndex, 9}));
    // Sixteen hex digits starting with F exceed the largest signed 64-bit value. They have to be
    // read as unsigned and then converted back to reach -5.
    EXPECT_EQ(summary.AverageStat(0)->at(0), -5);  // written as FFFFFFFFFFFFFFFB
}

TEST(HeroSerializerTest, NoTextOrAnEmptyObjectIsNoData) {
    for (const char* text : {"", "{}", "not json"}) {
        HeroSerializer summary(text);
        EXPECT_FALSE(summary.HasData()) << text;
        EXPECT_EQ(summary.AverageStat(0), (Stats{})) << text;
        EXPECT_EQ(summary.HeroBattleLevel(0), 0) << text;
        // The costume defaults to -1 and not 0, because 0 is the index of the first costume.
        EXPECT_EQ(summary.GetCaptainCostume(), -1) << text;
        EXPECT_TRUE(summary.GetHeroIndices().empty()) << text;
    }
}

TEST(HeroSerializerTest, IndicesAndValuesFromTheServerThatFitNothingAreSkipped) {
    HeroSerializer summary(
        "{\"s\":{\"att\":\"zz\",\"hp\":\"10\"},\"heros\":[3,65,-1,2000,\"x\",64],\"ev1\":[70],"
        "\"cap\":50,\"hblevel\":[1,2],\"pet\":[1000,64,65,-3]}");
    // The text zz is no hex number and leaves 0, while 10 is read as hex and gives 16. One bad
    // value does not cost the tier its other values.
    EXPECT_EQ(summary.AverageStat(3), (Stats{0, 16, 0, 0, 0, 0}));
    // Hero indices run up to 64. The entries 65, -1, 2000 and the string are dropped one by one,
    // and the rest keep their order.
    EXPECT_EQ(summary.GetHeroIndices(), (Indices{3, 64}));
    // The pet list has the same limit but also accepts 1000, the captain's index.
    EXPECT_EQ(summary.GetPettedHerosIndice(), (Indices{1000, 64}));
    EXPECT_EQ(summary.GetEvolutionStep(70), 0);
    EXPECT_EQ(summary.HeroBattleLevel(1), 2);
    // Only two levels were sent, so index 5 has none and reads as 0, as does a negative index.
    EXPECT_EQ(summary.HeroBattleLevel(5), 0);
    EXPECT_EQ(summary.HeroBattleLevel(-1), 0);
    EXPECT_EQ(summary.GetCaptainCostume(), -1);
}

}  // namespace
}  // namespace game
