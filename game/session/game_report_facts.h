#pragma once
// The facts of a report's status summary that live outside the player record: the session's
// nickname, cloud id and action count, the achievement counters, the equipped items and rune
// slots of the captain and every opened hero, the opened heroes per tier, the store-upgrade
// levels of the bought stores and the town's decoration points.

#include "game/session/status_summary.h"

namespace game {

void AddGameFacts(StatusSummaryFacts& facts);

}  // namespace game
