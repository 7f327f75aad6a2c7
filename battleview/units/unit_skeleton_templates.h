#pragma once
// Object templates of unit skeletons by resource path ("Prefab/Heros/heros_01"). A template
// registered already (the skeleton index registers one per file) is used as it stands; otherwise
// one is registered on first need, if the skeleton file exists.

#include <string>

namespace battleview {

class SkeletonView;

// Whether a template stands for the path now.
bool LoadUnitSkeletonTemplate(const std::string& path);
// A new copy at the root with its SkeletonView (added when the template has none); none when
// no template stands for the path.
SkeletonView* InstantiateUnitSkeleton(const std::string& path);

}  // namespace battleview
