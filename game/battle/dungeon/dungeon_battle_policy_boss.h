#pragma once
// A booked boss fight: no time limit and no floor, piece, key or ticket. The boss's death counts
// the boss achievement and daily mission, ends the boss look and offers three boss rewards for the
// player to choose from (DungeonBossRewardOffer); every 50th boss is posted to the log channel.

#include <cstdint>

#include "game/battle/dungeon/dungeon_battle_policy.h"

namespace game {

class DungeonBattlePolicyBoss : public IDungeonBattlePolicy {
public:
    static constexpr int32_t RewardCount = 3;
    static constexpr int32_t ReportEvery = 50;

    DungeonBattlePolicyBoss();

    void MonsterIsDead() override;
    void UpdateTime(float /*timeDelta*/) override {}
};

}  // namespace game
