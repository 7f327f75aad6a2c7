/*
 * Puts the captain's record into its starting state.
 */
#include "game/units/captain_status.h"

namespace game {

void CaptainStatus::Initialize() {
    m_status = HeroStatus(HeroIdentity::Captain, HeroIdentity::Captain, true);
    for (framework::SecValueInt32& level : m_costumeLevels) {
        level = framework::SecValueInt32(0);
    }
    // IsOpened takes a level above 0 as opened, so the costume worn at the start, index 0, needs
    // level 1.
    m_costumeLevels[0].SetValue(1);
    ReviveTime = framework::SecValueFloat(0.0f);
    CurrentCostume = framework::SecValueInt32(0);
}

}  // namespace game
