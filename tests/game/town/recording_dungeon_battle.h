/*
 * Turns the effects of dungeon decorations into short texts, kept in call order so that a test can
 * compare a stretch of the fight with a list. The list grows until the test clears it.
 */
#pragma once
// A dungeon fight that only writes down what the decorations do to it.

#include <string>
#include <vector>

#include "fmt/format.h"
#include "game/town/dungeon_battle_actions.h"

namespace game::testing_town {

class RecordingDungeonBattle : public DungeonBattleActions {
public:
    void AttackMonster(int64_t damage) override { calls.push_back(fmt::format("attack {}", damage)); }
    void SetMonsterStun(double seconds) override { calls.push_back(fmt::format("stun {}", seconds)); }
    void HealOneHero() override { calls.push_back("heal one"); }
    void MonsterHPRateAttack(const framework::SecValueRatio& ratio) override {
        // Ratios are written as parts of 100000, so 9 % is recorded as 9000.
        calls.push_back(fmt::format("hp rate {}", ratio.Get(int64_t{100000})));
    }
    void RescueAllHeros(const framework::SecValueRatio& ratio) override {
        calls.push_back(fmt::format("rescue {}", ratio.Get(int64_t{100000})));
    }

    std::vector<std::string> calls;
};

}  // namespace game::testing_town
