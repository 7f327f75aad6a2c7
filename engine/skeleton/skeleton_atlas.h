#pragma once
// The atlases skeletons and sprites name, read once from the resources (<name>.png and
// <name>.json) and registered with the atlases. Their pictures may be decoded on the workers
// ahead of their first use (while a scene waits), so that the first use only takes them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/renderer.h"

namespace engine {

// The atlas of that name, loaded on its first call; a missing atlas is logged and draws
// stand-ins. An atlas read ahead is made from its sprite list (waited for, if need be); a picture
// still decoding on a worker is waited for when first drawn. Main thread only.
Atlas& SkeletonAtlas(std::string_view name);

// Starts reading and decoding the atlases on the workers (inline without a running engine);
// atlases already loaded or on their way are left alone. Main thread only.
void PrefetchSkeletonAtlases(const std::vector<std::string>& names);
// Makes the texture of one atlas whose decoding on the workers is done and that has none yet
// (loading it first when it was not asked for yet), so that its first draw finds it ready. False
// when no such atlas is left. Main thread only.
bool UploadOneDecodedAtlas(Renderer& renderer);

}  // namespace engine
