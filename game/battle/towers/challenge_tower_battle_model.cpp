/*
 * Settles a won challenge tower battle and gives the shared tower base this tower's mode, enemy
 * scale and counters. LoadFloor keeps the typed row that winBattle and EarnWinReward read later,
 * so a floor has to be loaded before a win is settled. winBattle advances the ladder first,
 * because the first-clear answer decides the reward, the panel and the record. The gems or soul
 * stones are not paid here directly but through a callback handed to the panel.
 */
#include "game/battle/towers/challenge_tower_battle_model.h"

#include "game/balance/common_header.h"
#include "game/balance/various_model.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/core/common_status.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/ports/main_menu_port.h"

namespace game {

// Built on the first call and kept until the program exits, so the callback made in winBattle can
// hold this instance after the battle is over.
ChallengeTowerBattleModel& BattleModel::Tower() {
    static ChallengeTowerBattleModel tower;
    return tower;
}

namespace {
constexpr float kEnemyScale = 1.1f;
}  // namespace

ChallengeTowerBattleModel::ChallengeTowerBattleModel()
    : TowerFloorBattle({TowerMode::Challenge, BattleStage::ChallengeTower, kEnemyScale, kLowPerformanceKey,
                        &CommonStatus::TowerFloor, &CommonStatus::TowerLastClearFloor,
                        &CommonStatus::TowerTryCount, &CommonStatus::TowerWin, &CommonStatus::TowerLose}) {}

TowerFloorRow* ChallengeTowerBattleModel::LoadFloor(int32_t floor) {
    m_floorData = ChallengeTowerModel::GetData(floor);
    return m_floorData;
}

void ChallengeTowerBattleModel::EarnWinReward(bool isFirstClear) {
    if (!m_floorData) {
        return;
    }
    (isFirstClear ? m_floorData->ClearReward : m_floorData->BatleReward).Clone().Earn();
}

void ChallengeTowerBattleModel::winBattle() {
    const int32_t floor = CurrentFloor();
    const bool isFirstClear = ChallengeTowerModel::Clear(floor);
    const int32_t runes = m_floorData->RuneRewardRange.RandomChoice();
    for (int32_t i = 0; i < runes; ++i) {
        RuneModel::Make();
    }
    // The price is taken before the check, which therefore asks about the next battle: at a price
    // of 5, 12 keys leave 7 and repeating may go on, while 9 leave 4 and it stops. The runes of
    // this win are already made, so they count toward a full inventory.
    ZrResource key = CommonHeader::Tower().NeedKey.Clone();
    key.Consume();
    if (!key.IsEnoughForConsume() || RuneStatus::InventoryIsFull()) {
        RepeatMode = false;
        AutoMode = false;
    }
    TowerBattleViewPort::Current().ChallengeWin(*m_floorData, isFirstClear, runes,
                                                [this, isFirstClear] { EarnWinReward(isFirstClear); });
    NoteClear(isFirstClear);
    if (isFirstClear && floor + 1 == CommonHeader::Tower().HardTowerCondition.Value()) {
        ZrResource::Earn(ZrResourceTypes::HardTowerKey,
                         VariousModel::GetMaxHardKeyUpgradable()->EffectLong());
    }
    CountWin(ChallengeTowerModel::MaxFloor());
    TowerProgressHooks& hooks = TowerProgressHooks::Instance();
    hooks.towerCleared();
    hooks.postRanking();
    MainMenuPort::Current().CheckLaboratoryNoti();
}

}  // namespace game
