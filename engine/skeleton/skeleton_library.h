#pragma once
// Skeleton files by resource path ("Prefab/Heros/heros_01"), each read once and shared by every
// instance made from it. Files may be read on the workers ahead of their first use.

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_json.h"

namespace engine {

class SkeletonLibrary {
public:
    // The shared data, or the reason it cannot be had (missing file, broken file). A failure is
    // remembered too, so a broken file is reported once.
    // A file still being read on a worker is waited for. Main thread only.
    static SkeletonDataResult Load(std::string_view path);
    // Starts reading the files on the workers (inline without a running engine); files already
    // read or on their way are left alone. A failure is reported at the file's first Load.
    static void Prefetch(const std::vector<std::string>& paths);
    // Forgets every file (tests, or after the resources change).
    static void Clear();
};

}  // namespace engine
