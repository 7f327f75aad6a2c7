#pragma once
// The world raid's dragon: a unit without hit points that cannot die and never evades. It hits
// back with the damage of the phase it fights in, every 2 s, through its one state.

#include <cstdint>
#include <memory>
#include <string>

#include "game/battle/raid/raid_phase_data.h"
#include "game/battle/raid_type.h"
#include "game/battle/unit.h"

namespace game {

class Hero;
class UnitStateRaidMonster;

class RaidMonster : public Unit {
public:
    // A dragon of the kind with its view (none headless).
    explicit RaidMonster(RaidType type);

    std::string Name() const override { return ""; }
    std::shared_ptr<UnitViewPort> View() override { return m_view; }
    void ChangeState(std::shared_ptr<UnitStateBase> state) override;
    // The dragon has no hit points to lose: the damage comes back.
    int64_t UnderAttack(int64_t damage) override { return damage; }
    void Return() override;
    int64_t Damage() const override;
    int64_t CurrentHP() const override { return 0; }
    int64_t MaxHP() const override { return 0; }
    void MakeStat(BattleStage) override {}
    float AttackDelay() const override { return 2.0f; }
    framework::SecValueDice Evade() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueDice CriticalRate() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueRatio CriticalPower() override { return framework::SecValueRatio::Identity(); }
    int32_t MoveSpeed() override { return 0; }

    // Fights with the current phase's row from now on.
    void UpdatePhaseData();
    // Whether a hero's hit lands: every hit does.
    bool UnderAttack(const Hero& from) const;

    RaidType Type() const { return m_raidType; }
    UnitStateRaidMonster* RaidState() const { return m_state; }
    const std::shared_ptr<const RaidPhaseDataRow>& PhaseData() const { return m_phaseData; }

private:
    RaidType m_raidType;
    std::shared_ptr<const RaidPhaseDataRow> m_phaseData;
    UnitStateRaidMonster* m_state = nullptr;
};

}  // namespace game
