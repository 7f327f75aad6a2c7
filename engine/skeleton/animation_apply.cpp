/*
 * Turns keyframe timelines into bone and slot values at one moment. ApplyAnimation walks the
 * timelines by index into the skeleton; for each channel the key at or before the time is found,
 * blended towards its successor, and the result is moved into the current pose by alpha. Only
 * local values are written, so world transforms need UpdateWorldTransform afterwards.
 */
#include "engine/skeleton/animation_apply.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Index of the last key at or before `time` (0 when time precedes every key).
template <typename Key>
size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // Keys must be sorted by time. With keys at 0, 1 and 2 and time 1.5, the search stops at index
    // 2 and the result is 1; of keys sharing a time, the last one wins.
    const auto it = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Where `time` lies between key i and key i + 1, 0..1; 0 past the last key.
template <typename Key>
float Progress(const std::vector<Key>& keys, size_t i, float time) {
    if (i + 1 >= keys.size()) {
        return 0.0f;
    }
    const float span = keys[i + 1].time - keys[i].time;
    // Keys with no time between them count as fully passed, which also avoids dividing by zero.
    if (span <= 0.0f) {
        return 1.0f;
    }
    return std::clamp((time - keys[i].time) / span, 0.0f, 1.0f);
}

// The signed turn that leads from one angle to the other within half a circle: 350 to 10 gives
// -340, then +20.
float ShortestAngle(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

void ApplyBone(const BoneTimeline& timeline, Bone& bone, float time, float alpha) {
    const BoneData& setup = *bone.data;
    if (!timeline.rotate.empty()) {
        const auto& keys = timeline.rotate;
        const size_t i = KeyBefore(keys, time);
        const float t = time < keys[0].time ? 0.0f : Progress(keys, i, time);
        const float from = keys[i].angle;
        // Progress is 0 at the last key, so t above 0 guarantees that key i + 1 exists.
        const float angle = t > 0.0f ? from + ShortestAngle(from, keys[i + 1].angle) * t : from;
        const float target = setup.rotation + angle;
        // Adds a turn rather than assigning, so the angle may differ from the target by full
        // circles: from 0 towards 350 at alpha 1 it ends at -10.
        bone.rotation += ShortestAngle(bone.rotation, target) * alpha;
    }
    if (!timeline.translate.empty()) {
        const auto& keys = timeline.translate;
        const size_t i = KeyBefore(keys, time);
        const float t = time < keys[0].time ? 0.0f : Progress(keys, i, time);
        float x = keys[i].x;
        float y = keys[i].y;
        if (t > 0.0f) {
            x += (keys[i + 1].x - x) * t;
            y += (keys[i + 1].y - y) * t;
        }
        bone.x += (setup.x + x - bone.x) * alpha;
        bone.y += (setup.y + y - bone.y) * alpha;
    }
    if (!timeline.scale.empty()) {
        const auto& keys = timeline.scale;
        const size_t i = KeyBefore(keys, time);
        const float t = time < keys[0].time ? 0.0f : Progress(keys, i, time);
        float x = keys[i].x;
        float y = keys[i].y;
        if (t > 0.0f) {
            x += (keys[i + 1].x - x) * t;
            y += (keys[i + 1].y - y) * t;
        }
        // Scale keys multiply the setup scale, where translate keys add to the setup position.
        bone.scaleX += (setup.scaleX * x - bone.scaleX) * alpha;
        bone.scaleY += (setup.scaleY * y - bone.scaleY) * alpha;
    }
}

void ApplySlot(const SlotTimeline& timeline, Skeleton& skeleton, float time, float alpha) {
    Slot& slot = skeleton.Slots()[static_cast<size_t>(timeline.slot)];
    if (!timeline.color.empty()) {
        const auto& keys = timeline.color;
        const size_t i = KeyBefore(keys, time);
        const float t = time < keys[0].time ? 0.0f : Progress(keys, i, time);
        const Rgba target = t > 0.0f ? Lerp(keys[i].color, keys[i + 1].color, t) : keys[i].color;
        slot.color = Lerp(slot.color, target, alpha);
    }
    // Before the first attachment key the slot keeps what it shows; from then on, a key without a
    // name hides it.
    if (!timeline.attachment.empty() && time >= timeline.attachment[0].time) {
        const auto& key = timeline.attachment[KeyBefore(timeline.attachment, time)];
        slot.attachment = key.name ? skeleton.GetAttachment(timeline.slot, *key.name) : nullptr;
    }
}

}  // namespace

float AnimationTimeAt(const Animation& animation, float trackTime, bool loop) {
    if (animation.duration <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        const float wrapped = std::fmod(trackTime, animation.duration);
        // fmod keeps the sign of the track time: -0.5 in a 2 second loop becomes 1.5.
        return wrapped < 0.0f ? wrapped + animation.duration : wrapped;
    }
    return std::min(trackTime, animation.duration);
}

void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time, float alpha) {
    auto& bones = skeleton.Bones();
    for (const auto& timeline : animation.bones) {
        ApplyBone(timeline, bones[static_cast<size_t>(timeline.bone)], time, alpha);
    }
    for (const auto& timeline : animation.slots) {
        ApplySlot(timeline, skeleton, time, alpha);
    }
}

}  // namespace engine
