/*
 * Starts the buff record with no time left on any buff.
 */
#include "game/progression/buff_status.h"

namespace game {

void BuffStatus::Initialize() {
    for (framework::SecValueDouble& time : RemainTimes) {
        time = framework::SecValueDouble(0.0);
    }
}

}  // namespace game
