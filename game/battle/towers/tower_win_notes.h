#pragma once
// What the towers' wins do alike beyond their pay: the log channel hears of every 50th floor,
// in the tower's own words ({0} the floors counted from 1).

#include <cstdint>
#include <string>

#include "engine/text/format.h"
#include "framework/report/webhook_reporter.h"

namespace game::tower_wins {

inline void ReportClearedFloor(int32_t floorsCleared, const char* pattern = "Tower {0}F Clear!") {
    if (floorsCleared % 50 == 0) {
        framework::Slack::Push(framework::SlackChannel::Log, engine::Format(pattern, floorsCleared));
    }
}

}  // namespace game::tower_wins
