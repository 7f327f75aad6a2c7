#pragma once
// The stand-in interface atlas: resource and item icons, buff icons, tier frames, skill icons,
// health bars, buttons, frames and backgrounds under the sprite names the screens ask for.

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kUiAtlas = "Art/UI";

PartAtlas DrawUiAtlas();

}  // namespace artgen
