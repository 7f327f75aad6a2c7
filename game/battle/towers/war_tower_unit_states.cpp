/*
 * Connects the shared hero states to the war tower: opponents come from the current battle's
 * closest-target search, and anything but a Monster counts as none.
 */
#include "game/battle/towers/war_tower_unit_states.h"

#include "game/battle/monster.h"
#include "game/ports/screen_port.h"

namespace game {

bool UnitStateWarTower::OnTargetedScreen() const {
    return ScreenPort::Current().CurrentScreen() == kRules.screen;
}

std::shared_ptr<Unit> UnitStateWarTower::FindOpponent(bool) {
    std::shared_ptr<Unit> found = Battle().FindClosestTarget(*Parent());
    return std::dynamic_pointer_cast<Monster>(found) ? found : nullptr;
}

}  // namespace game
