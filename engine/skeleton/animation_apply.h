#pragma once
// Poses a skeleton from one animation at a point in time.

#include "engine/skeleton/skeleton.h"

namespace engine {

// The animation's own time for a track time: wrapped into [0, duration) when looping, held at
// the duration otherwise.
float AnimationTimeAt(const Animation& animation, float trackTime, bool loop);

// Applies the keyed bone and slot values at `time` (an animation time). With `alpha` below 1
// the bones and colours move only that fraction of the way from their current pose; attachment
// keys apply at any alpha. Bones are keyed relative to their setup pose.
void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, float alpha);

}  // namespace engine
