/*
 * Ties the two world battles to the rest of the game while a WorldLinks object lives. The
 * constructor installs a port for the second world's repeat flag and a hook that tests the first
 * world's idle rewards; the destructor removes both before it resets the battles. StartOn works
 * apart from these handles: its routine makes the same reward test once, after loading has
 * completed.
 */
#include "game/session/world_links.h"

#include "engine/routines/waits.h"
#include "framework/savepage/data_manager_core.h"
#include "framework/singleton/director_base.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/second_world_repeat_port.h"

namespace game {
namespace {

class SecondWorldRepeatSwitch : public SecondWorldRepeatPort {
public:
    bool RepeatMode() override { return BattleModel::SecondWorld().RepeatMode; }
    void SetRepeatMode(bool repeat) override { BattleModel::SecondWorld().RepeatMode = repeat; }
};

engine::Routine StartIdleRewardsOnceLoaded() {
    co_await engine::WaitUntil{[] {
        // Asked anew at each check, because the manager may not exist yet when the routine starts.
        const framework::DataManagerCore* data = framework::DataManagerCore::Current();
        return data != nullptr && data->IsLoadCompleted();
    }};
    FirstWorldBattleStatus::Instance().TestAndStartRewarding();
}

}  // namespace

WorldLinks::WorldLinks() {
    // Static, so the switch handed to the port outlives the WorldLinks that installs it.
    static SecondWorldRepeatSwitch repeatSwitch;
    m_installed += SecondWorldRepeatPort::Install(repeatSwitch);
    m_installed += DungeonProgressHooks::Instance().testFirstWorldRewarding.Install(
        [] { FirstWorldBattleStatus::Instance().TestAndStartRewarding(); });
}

WorldLinks::~WorldLinks() {
    m_installed.RemoveAll();
    // The battles end with the game that built them: their units point into this game's tables,
    // which the next game reads anew.
    BattleModel::World().Reset();
    BattleModel::SecondWorld().Reset();
}

void WorldLinks::StartOn(framework::DirectorBase& director) {
    director.StartRoutine(StartIdleRewardsOnceLoaded());
}

}  // namespace game
