#pragma once
// Stands in for the tower screens in headless tests: plain formations (enemies on the right,
// the player's side on the left, a column per attack range; the war tower's zombies in one
// column), the screen changer's entrance and start, and frames until the battle has ended.

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "engine/runtime/runtime.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/tower_battle_base.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/ports/war_tower_battle_view_port.h"

namespace game::tower_play {

inline constexpr float kFrame = 1.0f / 30.0f;

class GridFormation : public TowerFormation {
public:
    explicit GridFormation(float side) : m_side(side) {}
    engine::Vector3 GetPosition(int32_t row, int32_t count, int32_t index) override {
        const float x = m_side * (300.0f + 60.0f * static_cast<float>(row));
        const float y = 40.0f * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f);
        return {x, y, y};
    }
    engine::Transform* Parent() override { return nullptr; }

private:
    float m_side;
};

// The screen changer's entrance step and, after the fade, the start. False when the floor could
// not be prepared.
inline bool Enter(TowerBattleBase& battle, int32_t floor) {
    GridFormation enemies(1.0f);
    GridFormation heroes(-1.0f);
    battle.CleanUp();
    if (!battle.PrepareStage(floor)) {
        return false;
    }
    battle.PlaceEnemies(enemies);
    battle.PlaceHeros(heroes);
    battle.StartBattle();
    return true;
}

// The war tower's monsters in a column on the right, 40 apart.
class ZombieLine : public ZombieFormation {
public:
    engine::Vector3 GetZombiePosition(int32_t count, int32_t index) override {
        const float y = 40.0f * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f);
        return {300.0f, y, y};
    }
    engine::Transform* Parent() override { return nullptr; }
};

// The war tower's entrance step, without the start: false when the floor could not be prepared.
inline bool PrepareWarTower(WarTowerBattleModel& battle, int32_t tier, int32_t floor) {
    ZombieLine zombies;
    GridFormation heroes(-1.0f);
    battle.CleanUp();
    if (!battle.PrepareStage(tier, floor)) {
        return false;
    }
    battle.PlaceEnemies(zombies);
    battle.PlaceHeros(heroes);
    return true;
}

// The war tower's entrance step and, after the fade, the start.
inline bool Enter(WarTowerBattleModel& battle, int32_t tier, int32_t floor) {
    if (!PrepareWarTower(battle, tier, floor)) {
        return false;
    }
    battle.StartBattle();
    return true;
}

// Frames until the battle has ended (at most maxFrames); false when it had not.
template <typename Battle>
bool PlayToEnd(engine::Runtime& runtime, Battle& battle, int maxFrames = 30 * 600) {
    for (int i = 0; i < maxFrames && battle.IsPlaying(); ++i) {
        runtime.Tick(kFrame);
    }
    // The routine's last step runs in the frame after the last unit fell.
    runtime.Tick(kFrame);
    return !battle.IsPlaying();
}

// The war tower's battle back to idle, the battle kind back to the dungeon's.
inline void ResetWarTower() {
    WarTowerBattleModel& battle = BattleModel::WarTower();
    battle.StopBattle();
    battle.CleanUp();
    BattleModel::CurrentStage = BattleStage::Dungeon;
}

// Both towers' battles back to idle, as a test found them: stopped, emptied, no repeat or auto.
inline void ResetBattles(std::initializer_list<TowerBattleBase*> battles) {
    for (TowerBattleBase* battle : battles) {
        battle->StopBattle();
        battle->CleanUp();
        battle->RepeatMode = false;
        battle->AutoMode = false;
    }
}

}  // namespace game::tower_play
