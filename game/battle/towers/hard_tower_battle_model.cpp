/*
 * Settles a won hard tower battle and supplies the shared tower base with the hard tower's
 * counters and larger enemy scale. The base loads the floor through LoadFloor, which also keeps
 * the typed row for winBattle. A win then runs in one pass: ladder, skill book, key price, reward,
 * record and panel. Unlike in the challenge tower, the reward is already earned when the panel
 * gets it.
 */
#include "game/battle/towers/hard_tower_battle_model.h"

#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_model.h"

namespace game {

namespace {
constexpr float kEnemyScale = 1.5f;
}  // namespace

// The member pointers let the base's counting code work on the hard tower's fields of CommonStatus
// without knowing which tower it serves.
HardTowerBattleModel::HardTowerBattleModel()
    : TowerFloorBattle({TowerMode::Hard, BattleStage::HardTower, kEnemyScale, kLowPerformanceKey,
                        &CommonStatus::HardTowerFloor, &CommonStatus::HardTowerLastClearFloor,
                        &CommonStatus::HardTowerTryCount, &CommonStatus::HardTowerWin,
                        &CommonStatus::HardTowerLose}) {}

HardTowerBattleModel& HardTowerBattleModel::Instance() {
    static HardTowerBattleModel tower;
    return tower;
}

HardTowerBattleModel& BattleModel::HardTower() {
    return HardTowerBattleModel::Instance();
}

TowerFloorRow* HardTowerBattleModel::LoadFloor(int32_t floor) {
    m_floorData = HardTowerModel::GetData(floor);
    return m_floorData;
}

void HardTowerBattleModel::winBattle() {
    const int32_t floor = CurrentFloor();
    const bool isFirstClear = HardTowerModel::Clear(floor);
    HeroSkillBook book = HeroSkillModel::Instance().MakeSkillBookForDrop(m_floorData->SkillBookRange);
    book.Earn();
    ZrResource key = CommonHeader::Tower().HardTowerNeedKey.Clone();
    key.Consume();
    // Checked after the price is paid, so it tells whether one more battle is affordable: at a
    // price of 5, starting with 10 keys allows another and starting with 9 does not.
    if (!key.IsEnoughForConsume()) {
        RepeatMode = false;
        AutoMode = false;
    }
    // The black gold is drawn once and kept, so the amount earned and the amount shown agree.
    ZrResource reward = isFirstClear ? m_floorData->ClearReward.Clone() : m_floorData->MakeBlackGold();
    NoteClear(isFirstClear);
    reward.Earn();
    TowerBattleViewPort::Current().HardWin(*m_floorData, isFirstClear, book, reward);
    CountWin(HardTowerModel::MaxFloor());
    TowerProgressHooks::Instance().postRanking();
    MainMenuPort::Current().CheckLaboratoryNoti();
}

}  // namespace game
