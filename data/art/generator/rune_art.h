#pragma once
// The runes' stand-in pictures in the interface atlas: "ui_rune_<base>_<extra>" for the two base
// attributes (a red stone for attack, a green one for health) and the eight extra effects (the
// stone's mark).

#include <vector>

#include "data/art/generator/pictures.h"

namespace artgen {

inline constexpr int kRuneBasePictures = 2;
inline constexpr int kRuneExtraPictures = 8;

void AddRunePictures(std::vector<Picture>& list);

}  // namespace artgen
