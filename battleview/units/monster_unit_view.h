#pragma once
// The figure of the monsters and bosses of the dungeon and the battle modes.

#include <memory>

#include "battleview/units/enemy_unit_view.h"

namespace game {
class MonsterDataRow;
}

namespace battleview {

class MonsterUnitView : public EnemyUnitView, public game::MonsterUnitViewPort {
public:
    static constexpr const char* WaitingAnimation = "idle";

    // In the row's look, the skeleton scaled by the row's Scale; none without the look's skeleton.
    static std::shared_ptr<MonsterUnitView> Make(const game::MonsterDataRow& data);
    // In a bare look at scale 1.
    static std::shared_ptr<MonsterUnitView> Make(const game::MonsterSkin& skin);

    explicit MonsterUnitView(game::MonsterSkin skin) : EnemyUnitView("MonsterUnitView", std::move(skin)) {}

    bool AttackMotion(game::BattleStage stage, float attackSpeed,
                      const std::vector<game::UnitMissileDataRow>* lst, ImpactCallback impact,
                      FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) override;
    void MovingMotion() override;
    void WaitingMotion() override;
    void DeadMotion(FinishCallback callback) override { Die("die", std::move(callback)); }
    void Return() override;
};

}  // namespace battleview
