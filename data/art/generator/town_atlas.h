#pragma once
// The stand-in town atlas: the village's landscape bands and its 24 roads ("road_0".."road_23"),
// the thirteen hero stores in their plain and upgraded looks ("House_<n>", "upgrade_House_<n>"),
// the captain house, the package and store-purchase buttons, the dungeon entrance, the menu's
// notice dot, lock and arrow, and the decorations the decoration tables name.

#include <string>
#include <vector>

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kTownAtlas = "Art/Town";
inline constexpr int kRoadCount = 24;
inline constexpr int kStoreCount = 13;

// decorations: the sprite names of the front, back and sky decorations, in that order of layers.
struct TownDecorations {
    std::vector<std::string> front;
    std::vector<std::string> back;
    std::vector<std::string> sky;
};

PartAtlas DrawTownAtlas(const TownDecorations& decorations);

}  // namespace artgen
