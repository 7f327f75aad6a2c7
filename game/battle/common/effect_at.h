#pragma once

#include "engine/core/vector3.h"
#include "game/battle/unit_view_port.h"
#include "game/ports/battle_effect_port.h"

namespace game {

// An effect on a unit's figure: at its local position plus an offset, under its parent. Nothing
// shows for a unit without a figure.
inline void EffectAt(EffectType type, UnitViewPort* figure, const engine::Vector3& offset = {}) {
    if (figure) {
        BattleEffectPort::Current().MakeEffect(type, figure->Position() + offset, figure->Parent());
    }
}

}  // namespace game
