/*
 * Connects the towers to the director, the daily missions and the ranking, and keeps the war tower
 * battle installed for as long as this object lives. The handlers hold no state, so undoing the
 * links is a matter of dropping the handles.
 */
#include "game/session/tower_links.h"

#include "game/balance/balance_types.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/progression/daily_mission_model.h"
#include "game/session/director.h"

namespace game {

TowerLinks::TowerLinks() {
    m_installed += Director::Hooks().hardTowerUpdateKey.Install(&HardTowerModel::UpdateKey);
    TowerProgressHooks& progress = TowerProgressHooks::Instance();
    m_installed +=
        progress.towerCleared.Install([] { DailyMissionModel::Increase(DailyMissionType::TowerClear); });
    m_installed += progress.postRanking.Install([] { RankingModel::PostRanking(); });
    m_installed += WarTowerBattle::Install(BattleModel::WarTower());
}

TowerLinks::~TowerLinks() {
    // The handles go before the battles forget their run, so nothing that happens during ForgetRun
    // can count a clear or post a ranking through these hooks.
    m_installed.RemoveAll();
    // A tower battle left playing, and the modes chosen for the next, end with the game.
    BattleModel::Tower().ForgetRun();
    BattleModel::HardTower().ForgetRun();
}

}  // namespace game
