#pragma once

#include "game/ports/screen_port.h"

namespace game {

// Whether the village-and-dungeon main screen is the one shown: the dungeon's units skip their
// sounds, effects and notices while another screen is up.
inline bool IsDungeonScreen() {
    return ScreenPort::Current().CurrentScreen() == ScreenStage::Dungeon;
}

}  // namespace game
