/*
 * Ties the dragon to its view, its one state and the phase row it fights with. The row is held
 * here, so the damage follows a new phase once UpdatePhaseData has run.
 */
#include "game/battle/raid/raid_monster.h"

#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/raid_unit_states.h"
#include "game/battle/unit_view_makers_port.h"

namespace game {

RaidMonster::RaidMonster(RaidType type) : m_raidType(type) {
    m_view = UnitViewMakers::Current().MakeRaid(type);
    IsAlive = true;
}

void RaidMonster::ChangeState(std::shared_ptr<UnitStateBase> state) {
    Unit::ChangeState(state);
    // Taken after the base call, from the state then held; a state of another type gives null.
    m_state = dynamic_cast<UnitStateRaidMonster*>(m_curState.get());
}

void RaidMonster::Return() {
    if (m_view) {
        m_view->Return();
        m_view.reset();
    }
}

int64_t RaidMonster::Damage() const {
    return m_phaseData ? static_cast<int64_t>(m_phaseData->MonsterDamage.Value()) : 0;
}

void RaidMonster::UpdatePhaseData() {
    m_phaseData = RaidPhaseModel::PhaseInfo();
}

bool RaidMonster::UnderAttack(const Hero&) const {
    return true;
}

}  // namespace game
