#pragma once
// One battle of the challenge tower (see TowerBattleBase for what the towers share). A win costs
// 5 tower keys, adds the floor's runes (past a full inventory), pays a first clear's gems or a
// repeat's soul stones through the result panel, advances TowerFloor on a first clear (a full
// stock of hard-tower keys on top when that opens the hard tower) and counts into the record,
// the daily missions and the ranking; a loss only counts. Repeat and auto mode end with a loss,
// and with a win that leaves too few keys or a full rune inventory.

#include <cstdint>

#include "game/battle/towers/challenge_tower_data.h"
#include "game/battle/towers/tower_floor_battle.h"

namespace game {

class ChallengeTowerBattleModel : public TowerFloorBattle<ChallengeTowerDataRow, UnitStateChallengeTower> {
public:
    ChallengeTowerBattleModel();

    // The result panel's part of a win: the row's gems on a first clear, else its soul stones.
    void EarnWinReward(bool isFirstClear);

    static constexpr const char* kLowPerformanceKey = "TowerLowePerformance";

protected:
    TowerFloorRow* LoadFloor(int32_t floor) override;
    void winBattle() override;
};

}  // namespace game
