#pragma once
// The world maps' atlas "Art/World": the ground tiles "world_tile_0".."_5" the maps are laid from
// (grass, trees, hills, a lake, sand and flowers; each fills its whole square and shows no edge,
// so any two tiles meet without a seam), the first world's open flag "world_flag_open" and the
// button that folds the map's menu away, "world_menu_flip" (pointing left).

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kWorldAtlas = "Art/World";
inline constexpr int kWorldTiles = 6;

PartAtlas DrawWorldAtlas();

}  // namespace artgen
