#pragma once

#include <string>

#include "game/ports/battle_effect_port.h"

namespace battleview {

using EffectType = game::EffectType;
inline constexpr int kNumberOfEffects = static_cast<int>(EffectType::NumberOfEffects);

// The template path of an effect type ("Prefab/Effect/<name>"; the Emergency effect's template is
// spelled "Emercency"); empty for a value outside the types.
std::string EffectPath(EffectType type);
// The type's name as the effect list spells it.
std::string EffectName(EffectType type);

}  // namespace battleview
