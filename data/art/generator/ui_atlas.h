#pragma once
// The stand-in interface atlas: resource and item icons, buff icons, tier frames, skill icons,
// health bars, buttons, frames and backgrounds under the sprite names the screens ask for.

#include <string>
#include <vector>

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kUiAtlas = "Art/UI";

// Sprites that game tables name (weapon and pet pictures, missile frames), drawn in a style.
enum class SpriteStyle { Weapon, Pet, Missile };
struct NamedSprite {
    std::string name;
    SpriteStyle style;
};

PartAtlas DrawUiAtlas(const std::vector<NamedSprite>& tableSprites);

}  // namespace artgen
