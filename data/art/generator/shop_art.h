#pragma once
// The shop's stand-in pictures: the gem, soul stone, gold, key, ticket and package goods of the
// interface atlas, and the small red stone bundle of the equipment atlas.

#include <vector>

#include "data/art/generator/pictures.h"

namespace artgen {

void AddShopPictures(std::vector<Picture>& list);
void AddShopEquipmentPictures(std::vector<Picture>& list);

}  // namespace artgen
