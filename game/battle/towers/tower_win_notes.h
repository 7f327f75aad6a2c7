#pragma once
// What both towers' wins do alike beyond their pay: the log channel hears of every 50th floor.

#include <cstdint>
#include <string>

#include "engine/text/format.h"
#include "framework/report/webhook_reporter.h"

namespace game::tower_wins {

inline void ReportClearedFloor(int32_t floorsCleared) {
    if (floorsCleared % 50 == 0) {
        framework::Slack::Push(framework::SlackChannel::Log,
                               engine::Format("Tower {0}F Clear!", floorsCleared));
    }
}

}  // namespace game::tower_wins
