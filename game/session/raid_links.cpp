/*
 * Ties the raid switch to the server session and clears the raid's run state on destruction.
 */
#include "game/session/raid_links.h"

#include "framework/session/sub_server.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_model.h"

namespace game {

RaidLinks::RaidLinks() {
    m_installed += framework::SubServer::Hooks().setRaidSwitch.Install(&WorldRaidModel::SetRaidSwitch);
}

RaidLinks::~RaidLinks() {
    // Unhooked first, so a late sign-in answer cannot switch the raid after the reset.
    m_installed.RemoveAll();
    WorldRaidBattleModel& raid = BattleModel::Raid();
    raid.StopBattle();
    raid.CleanUp();
    raid.RepeatMode = false;
    WorldRaidModel::ResetRun();
}

}  // namespace game
