#include "game/battle/towers/challenge_tower_battle_model.h"

#include "game/balance/common_header.h"
#include "game/balance/various_model.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/battle/towers/tower_unit_states.h"
#include "game/battle/towers/tower_win_notes.h"
#include "game/core/common_status.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/ports/main_menu_port.h"

namespace game {

ChallengeTowerBattleModel& BattleModel::Tower() {
    static ChallengeTowerBattleModel tower;
    return tower;
}

bool ChallengeTowerBattleModel::LoadFloor(int32_t floor) {
    m_floorData = ChallengeTowerModel::GetData(floor);
    return m_floorData != nullptr;
}

int32_t ChallengeTowerBattleModel::FloorEnemies() const {
    return m_floorData ? m_floorData->NumberOfEnemies.Value() : 0;
}

std::shared_ptr<Hero> ChallengeTowerBattleModel::MakeEnemy(int32_t type, int32_t tier) {
    std::shared_ptr<Hero> enemy =
        Hero::MakeTowerEnemy(type, tier, m_floorData->ATTLevel, m_floorData->HPLevel);
    if (enemy) {
        enemy->MakeStatForTowerEnemy(BattleStage::ChallengeTower, m_floorData->ATTManip,
                                     m_floorData->HPManip);
    }
    return enemy;
}

std::shared_ptr<UnitStateBase> ChallengeTowerBattleModel::MakeFindTarget(bool isEnemy) const {
    return std::make_shared<UnitStateTowerFindTarget>(isEnemy);
}

bool ChallengeTowerBattleModel::IsEnemyUnit(const Unit& unit) const {
    const auto* state = dynamic_cast<const UnitStateTower*>(unit.State().get());
    return state != nullptr && state->IsEnemy;
}

framework::SecValueInt32& ChallengeTowerBattleModel::TryCount() {
    return CommonStatus::Instance().TowerTryCount;
}

void ChallengeTowerBattleModel::EarnWinReward(bool isFirstClear) {
    if (!m_floorData) {
        return;
    }
    (isFirstClear ? m_floorData->ClearReward : m_floorData->BatleReward).Clone().Earn();
}

void ChallengeTowerBattleModel::winBattle() {
    CommonStatus& status = CommonStatus::Instance();
    const int32_t floor = CurrentFloor();
    const bool isFirstClear = ChallengeTowerModel::Clear(floor);
    const int32_t runes = m_floorData->RuneRewardRange.RandomChoice();
    for (int32_t i = 0; i < runes; ++i) {
        RuneModel::Make();
    }
    ZrResource key = CommonHeader::Tower().NeedKey.Clone();
    key.Consume();
    if (!key.IsEnoughForConsume() || RuneStatus::InventoryIsFull()) {
        RepeatMode = false;
        AutoMode = false;
    }
    TowerBattleViewPort::Current().ChallengeWin(*m_floorData, isFirstClear, runes,
                                                [this, isFirstClear] { EarnWinReward(isFirstClear); });
    if (isFirstClear) {
        status.TowerLastClearFloor.SetValue(status.TowerFloor.Value());
        tower_wins::ReportClearedFloor(status.TowerFloor.Value());
        if (floor + 1 == CommonHeader::Tower().HardTowerCondition.Value()) {
            ZrResource::Earn(ZrResourceTypes::HardTowerKey,
                             VariousModel::GetMaxHardKeyUpgradable()->EffectLong());
        }
    } else {
        status.TowerLastClearFloor.SetValue(floor);
    }
    const int32_t maxFloor = ChallengeTowerModel::MaxFloor();
    if (status.TowerLastClearFloor.Value() >= maxFloor) {
        status.TowerLastClearFloor.SetValue(maxFloor - 1);
    }
    status.TowerWin.Add(1);
    TowerProgressHooks& hooks = TowerProgressHooks::Instance();
    hooks.towerCleared();
    hooks.postRanking();
    MainMenuPort::Current().CheckLaboratoryNoti();
}

void ChallengeTowerBattleModel::loseBattle() {
    RepeatMode = false;
    AutoMode = false;
    CommonStatus& status = CommonStatus::Instance();
    status.TowerLose.Add(1);
    TowerBattleViewPort::Current().Lose(TowerMode::Challenge, status.TowerFloor.Value() == CurrentFloor());
}

}  // namespace game
