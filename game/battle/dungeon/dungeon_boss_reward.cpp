/*
 * Draws the rewards shown after a boss fight and looks up what a drawn kind and grade pay.
 */
#include "game/battle/dungeon/dungeon_boss_reward.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/values/sec_value_dice.h"
#include "game/balance/common_header.h"

namespace game {

namespace {
// The first three places take their kind from their index, so this relies on the order of
// DungeonBossRewardType.
constexpr int32_t kDrawnRewards = 3;
constexpr float kRedStoneChance = 20.0f;

DungeonBossReward Drawn(DungeonBossRewardType type) {
    return DungeonBossReward{type, CommonHeader::DungeonBoss().ChooseRewardGrade(type)};
}
}  // namespace

std::optional<ZrResource> DungeonBossReward::GetReward() const {
    return CommonHeader::DungeonBoss().GetReward(Type, Grade);
}

std::vector<DungeonBossReward> DungeonBossRewardModel::MakeRewards(int32_t sz) {
    // A negative sz gives an empty list, and the loop below then does not run.
    std::vector<DungeonBossReward> rewards(static_cast<size_t>(std::max(sz, 0)));
    const int32_t drawn = std::min(sz, kDrawnRewards);
    for (int32_t i = 0; i < drawn; ++i) {
        rewards[static_cast<size_t>(i)] = Drawn(static_cast<DungeonBossRewardType>(i));
    }
    // The red stone replaces a drawn place, with a grade drawn for its own kind, so the list keeps
    // its length.
    if (drawn > 0 && framework::SecValueDice::Test(kRedStoneChance)) {
        rewards[static_cast<size_t>(engine::Random::Range(0, drawn))] =
            Drawn(DungeonBossRewardType::RedStone);
    }
    return rewards;
}

}  // namespace game
