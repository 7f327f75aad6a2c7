#pragma once
// The object templates of the effects: "Prefab/Effect/<name>" for every effect type and missile
// impact (particle systems read from the readable list "Prefab/Effects.json") and the pooled
// views' templates ("Prefab/Stuffs/...", "Prefab/Effect/SkillNotifier", "Prefab/Effect/PetEffect",
// "Prefab/Missile/UnitMissileView"). Registered once per run of the program, on first need.

#include <string>
#include <vector>

namespace battleview {

inline constexpr const char* kEffectsAtlas = "Art/Effects";
inline constexpr const char* kInterfaceAtlas = "Art/UI";

void RegisterEffectTemplates();
// Every template path registered here, effects first in their type order.
const std::vector<std::string>& EffectTemplatePaths();

}  // namespace battleview
