/*
 * Holds the changing pose over shared, constant skeleton data. Bones, slots, the skin and
 * attachments point into that data, which the skeleton keeps alive through its shared pointer.
 * Names are resolved to indices by the data, and those indices address the skeleton's own lists,
 * which the constructor builds in the same order. Changes to local bone values reach the world
 * transforms only through UpdateWorldTransform.
 */
#include "engine/skeleton/skeleton.h"

#include <fmt/format.h>

namespace engine {

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    m_bones.reserve(m_data->bones.size());
    for (const auto& boneData : m_data->bones) {
        Bone bone;
        bone.data = &boneData;
        m_bones.push_back(bone);
    }
    m_slots.reserve(m_data->slots.size());
    for (const auto& slotData : m_data->slots) {
        Slot slot;
        slot.data = &slotData;
        m_slots.push_back(slot);
    }
    // The skin must be chosen before the setup pose, which looks up the slots' attachments through
    // it.
    m_skin = m_data->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

SkeletonResult Skeleton::SetSkin(std::string_view skinName) {
    const Skin* skin = m_data->FindSkin(skinName);
    if (skin == nullptr) {
        return SkeletonResult::Fail(fmt::format("Skin not found: {} (skeleton {})", skinName, m_data->name));
    }
    m_skin = skin;
    SetSlotsToSetupPose();
    return SkeletonResult::Ok();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& bone : m_bones) {
        bone.SetToSetupPose();
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        slot.color = slot.data->color;
        // A setup attachment found in neither skin leaves the slot empty without an error.
        slot.attachment =
            slot.data->attachment ? GetAttachment(static_cast<int>(i), *slot.data->attachment) : nullptr;
    }
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (m_skin != nullptr) {
        if (const auto* found = m_skin->Find(slot, attachmentName)) {
            return found;
        }
    }
    const Skin* fallback = m_data->DefaultSkin();
    // The default skin is not searched twice when it is the current one, and may be absent.
    return (fallback != nullptr && fallback != m_skin) ? fallback->Find(slot, attachmentName) : nullptr;
}

SkeletonResult Skeleton::SetAttachment(std::string_view slotName,
                                       const std::optional<std::string>& attachmentName) {
    const int index = m_data->FindSlot(slotName);
    if (index < 0) {
        return SkeletonResult::Fail(fmt::format("Slot not found: {}", slotName));
    }
    Slot& slot = m_slots[static_cast<size_t>(index)];
    if (!attachmentName) {
        slot.attachment = nullptr;
        return SkeletonResult::Ok();
    }
    const RegionAttachment* attachment = GetAttachment(index, *attachmentName);
    // An unknown name fails before the slot is touched, so it goes on showing what it had.
    if (attachment == nullptr) {
        return SkeletonResult::Fail(
            fmt::format("Attachment not found: {} in slot {}", *attachmentName, slotName));
    }
    slot.attachment = attachment;
    return SkeletonResult::Ok();
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
    const int index = m_data->FindSlot(slotName);
    // The pointer leads into the skeleton's own slot list, so it must not outlive the skeleton.
    return index < 0 ? nullptr : &m_slots[static_cast<size_t>(index)];
}

const Slot* Skeleton::FindSlot(std::string_view slotName) const {
    const int index = m_data->FindSlot(slotName);
    return index < 0 ? nullptr : &m_slots[static_cast<size_t>(index)];
}

Bone* Skeleton::FindBone(std::string_view boneName) {
    const int index = m_data->FindBone(boneName);
    return index < 0 ? nullptr : &m_bones[static_cast<size_t>(index)];
}

void Skeleton::UpdateWorldTransform() {
    for (auto& bone : m_bones) {
        const Affine2 local = Affine2::FromPose(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY);
        const int parent = bone.data->parent;
        // Reads the parent's world transform from this same pass, so parents must come before
        // their children in the list. A parent at (10, 0) turned by 90 degrees puts a child at
        // local (5, 0) at (10, 5). A negative parent marks a root.
        bone.world = parent < 0 ? local : m_bones[static_cast<size_t>(parent)].world * local;
    }
}

}  // namespace engine
