#pragma once
// The effects atlas "Art/Effects": the pictures of particles, impacts, markers and notices, read
// from a readable list (data/art/effects.tsv: name, shape, colour, size).

#include <string>
#include <vector>

#include "data/art/generator/part_atlas.h"

namespace artgen {

inline constexpr const char* kEffectsAtlas = "Art/Effects";

// The atlas of the list's pictures; a line that does not read is added to errors with its place.
PartAtlas DrawEffectsAtlas(const std::string& listPath, std::vector<std::string>& errors);

}  // namespace artgen
