#pragma once
// The shared, read-only description of a skeleton: bones, slots, skins with their region
// attachments, events and named animations. Many Skeleton instances share one SkeletonData.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/rgba.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone; parents come before their children
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Rgba color;
    std::optional<std::string> attachment;  // the setup pose's attachment name
};

// A textured quad placed in its bone's space; `region` names the picture in the atlas.
struct RegionAttachment {
    std::string name;
    std::string region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 1.0f;
    float height = 1.0f;
    Rgba color;
};

struct Skin {
    std::string name;
    // slot index -> attachment name -> attachment
    std::map<int, std::map<std::string, RegionAttachment, std::less<>>> attachments;

    const RegionAttachment* Find(int slot, std::string_view attachmentName) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct RotateKey {
    float time = 0.0f;
    float angle = 0.0f;  // added to the setup rotation
};
struct TranslateKey {
    float time = 0.0f;
    float x = 0.0f;  // added to the setup position
    float y = 0.0f;
};
struct ScaleKey {
    float time = 0.0f;
    float x = 1.0f;  // multiplies the setup scale
    float y = 1.0f;
};
struct ColorKey {
    float time = 0.0f;
    Rgba color;
};
struct AttachmentKey {
    float time = 0.0f;
    std::optional<std::string> name;  // none hides the slot
};

struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;
    std::vector<TranslateKey> translate;
    std::vector<ScaleKey> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

struct EventKey {
    float time = 0.0f;
    int event = 0;  // index into SkeletonData::events
};

struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time
};

struct SkeletonData {
    std::string name;
    std::string atlas;  // resource path of the atlas that holds the attachments' regions
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    std::vector<Skin> skins;      // in stored order; "default" holds attachments every skin shares
    std::vector<EventData> events;
    std::vector<Animation> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindEvent(std::string_view eventName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const Animation* FindAnimation(std::string_view animationName) const;
};

}  // namespace engine
