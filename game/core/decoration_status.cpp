/*
 * Puts a new decoration record in its starting state: three layers without slots, no collection
 * time, road 0, all levels 0.
 */
#include "game/core/decoration_status.h"

namespace game {

void DecorationStatus::Initialize() {
    m_front = DecoIndexWrapper();
    m_back = DecoIndexWrapper();
    m_sky = DecoIndexWrapper();
    AutoCollectTimems = framework::SecValueInt64(0);
    CurrentRoad = framework::SecValueInt32(0);
    for (framework::SecValueInt32& level : DungeonDecoLevels) {
        level = framework::SecValueInt32(0);
    }
}

}  // namespace game
