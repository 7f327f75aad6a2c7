#include "game/battle/second_world_battle_status.h"

namespace game {

void SecondWorldBattleStatus::Initialize() {
    ClearInfos.clear();
    AdditionalStates = framework::SecValueInt32(0);
    MapPosition = {0.0f, 0.0f};
}

bool SecondWorldBattleStatus::GetState(AdditionalStateTypes type) const {
    return (AdditionalStates.Value() >> static_cast<int32_t>(type) & 1) != 0;
}

void SecondWorldBattleStatus::SetState(AdditionalStateTypes type, bool value) {
    const int32_t mask = 1 << static_cast<int32_t>(type);
    AdditionalStates.SetValue(value ? (AdditionalStates.Value() | mask) : (AdditionalStates.Value() & ~mask));
}

}  // namespace game
