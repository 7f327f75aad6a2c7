#pragma once
// The dungeon screen's stand-in pictures: the dungeon decorations "deco_dungeon_0".."_11" and the
// boss reward icons of the interface atlas, and the equipment atlas "Art/Equipments" with the
// red stone's reward icon.

#include <vector>

#include "data/art/generator/part_atlas.h"
#include "data/art/generator/pictures.h"

namespace artgen {

inline constexpr const char* kEquipmentsAtlas = "Art/Equipments";
inline constexpr int kDungeonDecoPictures = 12;

void AddDungeonPictures(std::vector<Picture>& list);
PartAtlas DrawEquipmentsAtlas();

}  // namespace artgen
