#pragma once
// One posed instance of a SkeletonData: the bones' current local pose and world transforms, the
// slots' current attachments and colours, the chosen skin and the whole skeleton's colour.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/affine2.h"
#include "engine/skeleton/rgba.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_result.h"

namespace engine {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    Affine2 world;  // bone space -> skeleton space, after UpdateWorldTransform

    void SetToSetupPose();
};

struct Slot {
    const SlotData* data = nullptr;
    Rgba color;
    const RegionAttachment* attachment = nullptr;  // none: nothing is drawn
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return m_data; }

    // Selects a skin by name and puts every slot back to its setup pose (colour and attachment
    // as seen through the new skin). An unknown name is refused and changes nothing.
    SkeletonResult SetSkin(std::string_view skinName);
    const Skin* CurrentSkin() const { return m_skin; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // An attachment by slot and name: the current skin's first, then the default skin's.
    const RegionAttachment* GetAttachment(int slot, std::string_view attachmentName) const;
    // Shows the named attachment in the slot, or hides the slot for none.
    SkeletonResult SetAttachment(std::string_view slotName, const std::optional<std::string>& attachmentName);

    Slot* FindSlot(std::string_view slotName);
    const Slot* FindSlot(std::string_view slotName) const;
    Bone* FindBone(std::string_view boneName);

    std::vector<Bone>& Bones() { return m_bones; }
    const std::vector<Bone>& Bones() const { return m_bones; }
    std::vector<Slot>& Slots() { return m_slots; }
    const std::vector<Slot>& Slots() const { return m_slots; }

    // The whole skeleton's colour; it multiplies every slot's colour (tint and alpha).
    const Rgba& Color() const { return m_color; }
    void SetColor(const Rgba& color) { m_color = color; }

    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_skin = nullptr;
    Rgba m_color;
};

}  // namespace engine
