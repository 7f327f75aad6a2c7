#pragma once
// Skeleton files by resource path ("Prefab/Heros/heros_01"), each read once and shared by every
// instance made from it.

#include <string_view>

#include "engine/skeleton/skeleton_json.h"

namespace engine {

class SkeletonLibrary {
public:
    // The shared data, or the reason it cannot be had (missing file, broken file). A failure is
    // remembered too, so a broken file is reported once.
    static SkeletonDataResult Load(std::string_view path);
    // Forgets every file (tests, or after the resources change).
    static void Clear();
};

}  // namespace engine
