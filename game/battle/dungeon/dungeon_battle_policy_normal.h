#pragma once
// The floor's normal fight: the monster killed within the clear time clears the floor, and the
// countdown shows the seconds left. A kill after the time ran out clears nothing. Every kill
// counts for the dungeon kill achievement.

#include <memory>

#include "framework/values/sec_value_float.h"
#include "game/battle/dungeon/dungeon_battle_policy.h"

namespace game {

class Monster;

class DungeonBattlePolicyNormal : public IDungeonBattlePolicy {
public:
    explicit DungeonBattlePolicyNormal(std::shared_ptr<Monster> monster);

    void MonsterIsDead() override;
    // Counts the clear time down. While time is left the countdown shows the whole seconds
    // left, rounded up (30 at 30.0, 1 at 0.2) and its bar the share left; then it goes blank.
    void UpdateTime(float timeDelta) override;

    float RemainTime() const { return m_remainTime.Value(); }

private:
    std::shared_ptr<Monster> m_monster;
    framework::SecValueFloat m_remainTime;
};

}  // namespace game
