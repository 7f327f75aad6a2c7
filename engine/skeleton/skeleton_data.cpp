/*
 * Finds parts of a skeleton by name, scanning the vectors from the front and giving the first
 * match. Absence is -1 for an index and null for a pointer. The pointers lead into the data's own
 * containers, so they last only as long as the data does.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine {

namespace {

template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

// Null means either that the skin has nothing for the slot or that the slot lacks this name; the
// default skin is not tried here.
const RegionAttachment* Skin::Find(int slot, std::string_view attachmentName) const {
    const auto bySlot = attachments.find(slot);
    if (bySlot == attachments.end()) {
        return nullptr;
    }
    const auto it = bySlot->second.find(attachmentName);
    return it == bySlot->second.end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}
int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}
int SkeletonData::FindEvent(std::string_view eventName) const {
    return IndexByName(events, eventName);
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    const int index = IndexByName(skins, skinName);
    return index < 0 ? nullptr : &skins[static_cast<size_t>(index)];
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int index = IndexByName(animations, animationName);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

}  // namespace engine
