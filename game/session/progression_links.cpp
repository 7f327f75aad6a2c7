/*
 * Connects events raised by the items, units, town, dungeon, director and server session to the
 * counters that follow them. The constructor installs each handler and gathers the handles in one
 * collection, which the destructor empties before it resets the models. The handlers keep no state
 * of their own; they reach the models through static calls and shared instances.
 */
#include "game/session/progression_links.h"

#include "framework/session/sub_server.h"
#include "game/balance/common_header.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/items/item_owners.h"
#include "game/progression/achievement_status.h"
#include "game/progression/daily_mission_model.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/session/director.h"
#include "game/town/decoration_model.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

// Each call counts one combination. Runes and equipment move both an achievement and a guide
// mission, while pets move the achievement alone.
void CountCombination(ItemKind kind) {
    AchievementStatus& achievements = AchievementStatus::Instance();
    switch (kind) {
        case ItemKind::Rune:
            achievements.RuneCombine.Add(1);
            GuideMissionModel::IncreaseProgress(GuideMissionType::RuneCombine, 1);
            break;
        case ItemKind::Equipment:
            achievements.EquipmentCombine.Add(1);
            GuideMissionModel::IncreaseProgress(GuideMissionType::EquipmentCombine, 1);
            break;
        case ItemKind::Pet:
            achievements.PetCombine.Add(1);
            break;
    }
}

// Counts steps, not calls: one upgrade of 10 steps adds 10 to the achievement and 10 to the guide
// mission.
void CountUpgrade(UpgradeCounter counter, int32_t steps) {
    AchievementStatus& achievements = AchievementStatus::Instance();
    switch (counter) {
        case UpgradeCounter::GoldUpgrade:
            achievements.GoldUpgrade.Add(steps);
            GuideMissionModel::IncreaseProgress(GuideMissionType::GoldUpgrade, steps);
            break;
        case UpgradeCounter::PieceUpgrade:
            achievements.PieceUpgrade.Add(steps);
            GuideMissionModel::IncreaseProgress(GuideMissionType::PieceUpgrade, steps);
            break;
    }
}

// The handles are returned rather than kept here, so the caller decides how long the dungeon's
// events stay connected. A cleared floor adds one to the mission's progress, whichever floor it
// was.
framework::HookHandles InstallDungeonProgress(DungeonProgressHooks& hooks) {
    framework::HookHandles installed;
    installed +=
        hooks.monsterKilled.Install([] { DailyMissionModel::Increase(DailyMissionType::MonsterKill); });
    installed += hooks.bossKilled.Install([] { DailyMissionModel::Increase(DailyMissionType::BossKill); });
    installed += hooks.floorCleared.Install(
        [] { GuideMissionModel::IncreaseProgress(GuideMissionType::DungeonFloor, 1); });
    installed += hooks.postRanking.Install([] { RankingModel::PostRanking(); });
    return installed;
}

framework::HookHandles InstallSessionEntries(framework::SubServerHooks& hooks) {
    framework::HookHandles installed;
    installed += hooks.serverTimeArrived.Install(&DailyMissionModel::Init);
    installed += hooks.rankingScoreJson.Install(&RankingModel::GetScoreJsonString);
    // The hook hands over a reference while the ranking takes a pointer, so the answer itself is
    // passed on, not a copy. The second argument is null on this path.
    installed += hooks.rankingAnswer.Install(
        [](const framework::ZrJson& answer) { RankingModel::HandleScoreResult(&answer, nullptr); });
    installed += hooks.startPeriodicPostRank.Install(&RankingModel::StartPeriodicPost);
    return installed;
}

}  // namespace

// UnitModel, DecorationModel and the other hook owners are reached here through their shared
// access points, so those must be usable when this object is built.
ProgressionLinks::ProgressionLinks() {
    framework::HookHandles& installed = m_installed;
    installed += ItemOwners::Current().Combined.Install(&CountCombination);
    UnitLinks& units = UnitModel::Instance().Links();
    installed += units.UpgradeCounted.Install(&CountUpgrade);
    installed += units.PieceGotchaMade.Install(
        [] { GuideMissionModel::IncreaseProgress(GuideMissionType::PieceGotcha, 1); });
    installed += DecorationModel::Instance().Links().DecorationBuilt.Install(
        [] { GuideMissionModel::IncreaseProgress(GuideMissionType::DecorationBuild, 1); });
    // Answers a query instead of counting an event: the mission status is read anew at each call,
    // so the balance constants see the current value.
    installed += CommonHeader::Inputs().GuideMissionCount.Install(
        [] { return GuideMissionStatus::Instance().CurrentMission.Value(); });
    installed += Director::Hooks().playMinutes.Install(&DailyMissionModel::CountPlayMinutes);
    installed += InstallDungeonProgress(DungeonProgressHooks::Instance());
    installed += InstallSessionEntries(framework::SubServer::Hooks());
}

// The hooks go first, so no event or server answer can reach the rankings or daily missions
// through them after their run state has been reset.
ProgressionLinks::~ProgressionLinks() {
    m_installed.RemoveAll();
    RankingModel::ResetRun();
    DailyMissionModel::ResetRun();
}

}  // namespace game
