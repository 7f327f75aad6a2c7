#pragma once
// The figure of a world raid's dragon. Its attack plays at the skeleton's own speed and hits at
// every event of the attack animation; it restarts its idle loop each time it is told to wait,
// and neither walks nor dies on screen (its death motion never calls back).

#include <memory>

#include "battleview/units/unit_view.h"
#include "game/battle/raid_type.h"

namespace battleview {

class RaidUnitView : public UnitView, public game::RaidUnitViewPort {
public:
    // A dragon of the kind in its skin; none for a value outside the kinds or without its skeleton.
    static std::shared_ptr<RaidUnitView> Make(game::RaidType type);

    explicit RaidUnitView(game::RaidType type);

    game::RaidType Type() const { return m_raidType; }

    bool IsDefaultLeftDirection() const override { return true; }
    bool HasAttackAnimationEvent() const override { return true; }
    float AttackAnimationImactTiming() const override { return 0.0f; }

    bool AttackMotion(game::BattleStage stage, float attackSpeed,
                      const std::vector<game::UnitMissileDataRow>* lst, ImpactCallback impact,
                      FinishCallback finish, bool isCritical, int32_t attackSpeedIncrease) override;
    void MovingMotion() override {}
    void WaitingMotion() override;
    void DeadMotion(FinishCallback) override {}
    void Return() override;

private:
    game::RaidType m_raidType;
};

}  // namespace battleview
