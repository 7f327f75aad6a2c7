#pragma once
// The floor's normal fight: the monster killed within the clear time clears the floor, and the
// countdown shows the seconds left, its bar "#7EE1FF" and "#FF284C" in the last 10 s. A kill after
// the time ran out fails the clear and starts repeat mode. Every kill counts for the dungeon kill
// achievement and daily mission, and may drop a hero piece, a tower key or a raid ticket; a clear
// also counts for the guide mission, the ranking, the first world and may ask for a review.

#include <memory>

#include "framework/values/sec_value_float.h"
#include "game/battle/dungeon/dungeon_battle_policy.h"

namespace game {

class Monster;

class DungeonBattlePolicyNormal : public IDungeonBattlePolicy {
public:
    static constexpr const char* BarColour = "#7EE1FF";
    static constexpr const char* WarningColour = "#FF284C";
    static constexpr float WarningTime = 10.0f;

    explicit DungeonBattlePolicyNormal(std::shared_ptr<Monster> monster);

    void MonsterIsDead() override;
    // Counts the clear time down. While time is left the countdown shows the whole seconds
    // left, rounded up (30 at 30.0, 1 at 0.2) and its bar the share left; then it goes blank.
    void UpdateTime(float timeDelta) override;

    float RemainTime() const { return m_remainTime.Value(); }
    bool TimeWarning() const { return m_bTimeWarning; }

private:
    void FloorCleared();

    std::shared_ptr<Monster> m_monster;
    framework::SecValueFloat m_remainTime;
    bool m_bTimeWarning = false;
};

}  // namespace game
