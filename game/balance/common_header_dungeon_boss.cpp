/*
 * Draws a grade for a dungeon boss reward and turns that grade into a resource. A caller picks the
 * grade with ChooseRewardGrade, then passes the same type and grade to GetReward, which hands over
 * to the getter for that type. Gems, soul stones and red stones are fixed amounts, while gold
 * scales with the player's current gold per tap.
 */
#include "game/balance/common_header_dungeon_boss.h"

#include <span>

#include "game/balance/common_header.h"

namespace game {

using T = DungeonBossRewardType;

// Returns a mutable pointer because the dice test takes a span of non-const floats, which is also
// why ChooseRewardGrade is not const. Weights and amounts are matched by position, so a reward's
// two lists must keep the same length.
balance::Weights* CommonHeader_DungeonBoss::WeightsOf(DungeonBossRewardType type) {
    switch (type) {
        case T::Gold:
            return &GoldRewardsProbs;
        case T::Gem:
            return &GemRewardsProbs;
        case T::SoulStone:
            return &SoulRewardsProbs;
        case T::RedStone:
            return &RedStoneRewardsProbs;
    }
    return nullptr;
}

const balance::Ints* CommonHeader_DungeonBoss::TableOf(DungeonBossRewardType type) const {
    switch (type) {
        case T::Gold:
            return &GoldRewards;
        case T::Gem:
            return &GemRewards;
        case T::SoulStone:
            return &SoulRewards;
        case T::RedStone:
            return &RedStoneRewards;
    }
    return nullptr;
}

int32_t CommonHeader_DungeonBoss::ChooseRewardGrade(DungeonBossRewardType type) {
    balance::Weights* weights = WeightsOf(type);
    // Gold weights 35, 30, 20, 10, 5 add up to 100, so grade 4 has a 5 in 100 chance. The fallback
    // 0 is also a real grade; an unknown type shows up as such in GetReward, which returns none.
    return weights != nullptr ? framework::SecValueDice::Test(std::span<float>(*weights)) : 0;
}

int32_t CommonHeader_DungeonBoss::NumberOfGrade(DungeonBossRewardType type) const {
    const balance::Ints* table = TableOf(type);
    return table != nullptr ? static_cast<int32_t>(table->size()) : 0;
}

std::optional<ZrResource> CommonHeader_DungeonBoss::GetReward(DungeonBossRewardType type,
                                                              int32_t grade) const {
    switch (type) {
        case T::Gold:
            return GetGoldReward(grade);
        case T::Gem:
            return GetGemReward(grade);
        case T::SoulStone:
            return GetSoulReward(grade);
        case T::RedStone:
            return GetRedStoneReward(grade);
    }
    return std::nullopt;
}

std::optional<ZrResource> CommonHeader_DungeonBoss::GetGoldReward(int32_t grade) const {
    const framework::SecValueInt32* taps = balance::At(GoldRewards, grade);
    if (taps == nullptr) {
        return std::nullopt;
    }
    // Grade 0 at 15 gold per tap pays 4800 x 15 = 72000.
    const float gold = CommonHeader::Inputs().CurrentTouchGoldPure() * static_cast<float>(taps->Value());
    return ZrResource(ZrResourceTypes::Gold, static_cast<int64_t>(gold));
}

namespace {
std::optional<ZrResource> Fixed(ZrResourceTypes type, const balance::Ints& table, int32_t grade) {
    const framework::SecValueInt32* amount = balance::At(table, grade);
    if (amount == nullptr) {
        return std::nullopt;
    }
    return ZrResource(type, amount->Value());
}
}  // namespace

std::optional<ZrResource> CommonHeader_DungeonBoss::GetGemReward(int32_t grade) const {
    return Fixed(ZrResourceTypes::Gem, GemRewards, grade);
}
std::optional<ZrResource> CommonHeader_DungeonBoss::GetSoulReward(int32_t grade) const {
    return Fixed(ZrResourceTypes::SoulStone, SoulRewards, grade);
}
std::optional<ZrResource> CommonHeader_DungeonBoss::GetRedStoneReward(int32_t grade) const {
    return Fixed(ZrResourceTypes::RedStone, RedStoneRewards, grade);
}

}  // namespace game
