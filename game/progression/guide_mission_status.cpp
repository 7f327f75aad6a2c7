/*
 * Returns the saved guide to its start by putting a fresh zero into each counter.
 */
#include "game/progression/guide_mission_status.h"

namespace game {

void GuideMissionStatus::Reset() {
    for (framework::SecValueInt32* field :
         {&PieceGotcha, &AchievemntComplete, &PieceUpgrade, &CurrentMission, &ProgressCounter}) {
        *field = framework::SecValueInt32(0);
    }
}

}  // namespace game
