#pragma once
// What the world map tests leave behind: both maps' battles given up and cleaned, repeat mode off,
// the dungeon's stage back and the session's server clock again.

#include "game/battle/battle_stage.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"

namespace worldstest {

inline void ResetWorldBattles() {
    for (game::WorldBattleCore* battle :
         {static_cast<game::WorldBattleCore*>(&game::BattleModel::World()),
          static_cast<game::WorldBattleCore*>(&game::BattleModel::SecondWorld())}) {
        battle->GiveUp();
        battle->CleanUp();
    }
    game::BattleModel::SecondWorld().RepeatMode = false;
    game::BattleModel::CurrentStage = game::BattleStage::Dungeon;
    game::WorldServerClock::Set(nullptr);
}

}  // namespace worldstest
