#pragma once
// Stand-in skeletons: one per template, holding every skin the looks give it, with the
// animations and events the unit views play.

#include <vector>

#include "data/art/generator/looks.h"
#include "engine/skeleton/skeleton_data.h"

namespace artgen {

inline constexpr const char* kPartAtlas = "Art/SkeletonParts";

// `looks` all share one template and kind.
engine::SkeletonData BuildFigure(const std::vector<Look>& looks);

}  // namespace artgen
