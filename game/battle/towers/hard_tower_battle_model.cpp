#include "game/battle/towers/hard_tower_battle_model.h"

#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/battle/towers/tower_unit_states.h"
#include "game/battle/towers/tower_win_notes.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_model.h"

namespace game {

HardTowerBattleModel& HardTowerBattleModel::Instance() {
    static HardTowerBattleModel tower;
    return tower;
}

HardTowerBattleModel& BattleModel::HardTower() {
    return HardTowerBattleModel::Instance();
}

bool HardTowerBattleModel::LoadFloor(int32_t floor) {
    m_floorData = HardTowerModel::GetData(floor);
    return m_floorData != nullptr;
}

int32_t HardTowerBattleModel::FloorEnemies() const {
    return m_floorData ? m_floorData->NumberOfEnemies.Value() : 0;
}

std::shared_ptr<Hero> HardTowerBattleModel::MakeEnemy(int32_t type, int32_t tier) {
    std::shared_ptr<Hero> enemy =
        Hero::MakeTowerEnemy(type, tier, m_floorData->ATTLevel, m_floorData->HPLevel);
    if (enemy) {
        enemy->MakeStatForTowerEnemy(BattleStage::HardTower, m_floorData->ATTManip, m_floorData->HPManip);
    }
    return enemy;
}

std::shared_ptr<UnitStateBase> HardTowerBattleModel::MakeFindTarget(bool isEnemy) const {
    return std::make_shared<UnitStateHardTowerFindTarget>(isEnemy);
}

bool HardTowerBattleModel::IsEnemyUnit(const Unit& unit) const {
    const auto* state = dynamic_cast<const UnitStateHardTower*>(unit.State().get());
    return state != nullptr && state->IsEnemy;
}

framework::SecValueInt32& HardTowerBattleModel::TryCount() {
    return CommonStatus::Instance().HardTowerTryCount;
}

void HardTowerBattleModel::winBattle() {
    CommonStatus& status = CommonStatus::Instance();
    const int32_t floor = CurrentFloor();
    const bool isFirstClear = HardTowerModel::Clear(floor);
    HeroSkillBook book = HeroSkillModel::Instance().MakeSkillBookForDrop(m_floorData->SkillBookRange);
    book.Earn();
    ZrResource key = CommonHeader::Tower().HardTowerNeedKey.Clone();
    key.Consume();
    if (!key.IsEnoughForConsume()) {
        RepeatMode = false;
        AutoMode = false;
    }
    ZrResource reward = isFirstClear ? m_floorData->ClearReward.Clone() : m_floorData->MakeBlackGold();
    if (isFirstClear) {
        status.HardTowerLastClearFloor.SetValue(status.HardTowerFloor.Value());
        tower_wins::ReportClearedFloor(status.HardTowerFloor.Value());
    } else {
        status.HardTowerLastClearFloor.SetValue(floor);
    }
    reward.Earn();
    TowerBattleViewPort::Current().HardWin(*m_floorData, isFirstClear, book, reward);
    const int32_t maxFloor = HardTowerModel::MaxFloor();
    if (status.HardTowerLastClearFloor.Value() >= maxFloor) {
        status.HardTowerLastClearFloor.SetValue(maxFloor - 1);
    }
    status.HardTowerWin.Add(1);
    TowerProgressHooks::Instance().postRanking();
    MainMenuPort::Current().CheckLaboratoryNoti();
}

void HardTowerBattleModel::loseBattle() {
    RepeatMode = false;
    AutoMode = false;
    CommonStatus& status = CommonStatus::Instance();
    status.HardTowerLose.Add(1);
    TowerBattleViewPort::Current().Lose(TowerMode::Hard, status.HardTowerFloor.Value() == CurrentFloor());
}

}  // namespace game
