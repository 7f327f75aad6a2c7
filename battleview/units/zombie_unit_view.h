#pragma once
// The figure of the war tower's monsters. While it waits it plays nothing and breathes instead:
// its height shrinks by 0.3 % a frame to 90 % and grows back to 100 %, over and over; attacking,
// walking or dying it stands at its own height again.

#include <memory>

#include "battleview/units/enemy_unit_view.h"

namespace game {
class MonsterDataRow;
}

namespace battleview {

class ZombieUnitView : public EnemyUnitView, public game::ZombieUnitViewPort {
public:
    // In the row's look, the skeleton scaled by the row's Scale; none without the look's skeleton.
    static std::shared_ptr<ZombieUnitView> Make(const game::MonsterDataRow& data);

    explicit ZombieUnitView(game::MonsterSkin skin) : EnemyUnitView("ZombieUnitView", std::move(skin)) {}

    bool AttackMotion(game::BattleStage stage, float attackSpeed,
                      const std::vector<game::UnitMissileDataRow>* lst, ImpactCallback impact,
                      FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) override;
    void MovingMotion() override;
    void WaitingMotion() override;
    void DeadMotion(FinishCallback callback) override;
    void Return() override;

    void LateStep() override;

private:
    // Leaving a wait: the view's height before the breathing comes back.
    void RestoreScaleIfWaiting();

    engine::Vector3 m_prevScale = engine::Vector3::Zero();
    float m_waitingScale = 1.0f;
    float m_waitingScaleDirection = -0.003f;
};

}  // namespace battleview
