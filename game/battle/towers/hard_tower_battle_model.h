#pragma once
// One battle of the hard tower, the challenge tower's twin (TowerBattleBase) on the hard tower's
// floors, its enemies shown larger. Every win costs 5 hard-tower keys and drops skill books; a
// first clear pays the row's gems and advances HardTowerFloor, a repeat win pays black gold, both
// paid here. Wins post the ranking; no runes, daily missions or keys. Repeat and auto mode end
// with a loss and with a win that leaves too few hard-tower keys.

#include <cstdint>

#include "game/battle/towers/hard_tower_data.h"
#include "game/battle/towers/tower_battle_base.h"

namespace game {

class HardTowerBattleModel : public TowerBattleBase {
public:
    HardTowerBattleModel() = default;

    static HardTowerBattleModel& Instance();
    const HardTowerDataRow* FloorData() const { return m_floorData; }

    static constexpr const char* kLowPerformanceKey = "HardTowerLowPerformance";

protected:
    TowerMode Mode() const override { return TowerMode::Hard; }
    const char* LowPerformanceKey() const override { return kLowPerformanceKey; }
    bool LoadFloor(int32_t floor) override;
    int32_t FloorEnemies() const override;
    std::shared_ptr<Hero> MakeEnemy(int32_t type, int32_t tier) override;
    std::shared_ptr<UnitStateBase> MakeFindTarget(bool isEnemy) const override;
    bool IsEnemyUnit(const Unit& unit) const override;
    float EnemyScale() const override { return 1.5f; }
    framework::SecValueInt32& TryCount() override;
    void winBattle() override;
    void loseBattle() override;

private:
    HardTowerDataRow* m_floorData = nullptr;
};

}  // namespace game
