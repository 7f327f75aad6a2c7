#pragma once
// The war tower's atlas "Art/WarTower": the five towers "war_tower_0".."_4" (one per hero tier),
// the floor slot "war_tower_floor", the lobby's backgrounds "war_tower_bg1" (the sky, stretched
// over the screen) and "war_tower_bg2" (the ground band), the battlefield "war_tower_field" (wider
// than the battle's frame), the powder bar "war_tower_bar" with its frame "war_tower_bar_frame"
// and the powder's icon "war_tower_powder".

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kWarTowerAtlas = "Art/WarTower";

PartAtlas DrawWarTowerAtlas();

}  // namespace artgen
