/*
 * Builds a skeleton step by step in m_data, turning the names passed in by the caller into the
 * indices the data stores. Names are resolved at once, so bones come before their children and
 * slots, and slots before their attachments; an unknown one throws std::logic_error. Animations
 * are made empty and then filled through the reference that Animation returns.
 */
#include "data/art/generator/rig_builder.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

RigBuilder::RigBuilder(std::string name, std::string atlas) {
    m_data.name = std::move(name);
    m_data.atlas = std::move(atlas);
    m_data.skins.push_back(engine::Skin{"default", {}});
}

int RigBuilder::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation) {
    engine::BoneData bone;
    bone.name = name;
    // An empty parent makes a root, stored as -1. As a parent must already be in the list, its
    // index is lower than that of its child.
    bone.parent = parent.empty() ? -1 : m_data.FindBone(parent);
    if (!parent.empty() && bone.parent < 0) {
        throw std::logic_error("unknown parent bone " + parent);
    }
    bone.x = x;
    bone.y = y;
    bone.rotation = rotation;
    m_data.bones.push_back(bone);
    return static_cast<int>(m_data.bones.size()) - 1;
}

int RigBuilder::Slot(const std::string& name, const std::string& bone,
                     std::optional<std::string> attachment) {
    engine::SlotData slot;
    slot.name = name;
    slot.bone = m_data.FindBone(bone);
    if (slot.bone < 0) {
        throw std::logic_error("unknown bone " + bone);
    }
    slot.attachment = std::move(attachment);
    m_data.slots.push_back(slot);
    return static_cast<int>(m_data.slots.size()) - 1;
}

void RigBuilder::Attach(const std::string& skin, const std::string& slot, const Part& part,
                        engine::Rgba color) {
    auto it = std::find_if(m_data.skins.begin(), m_data.skins.end(),
                           [&](const engine::Skin& s) { return s.name == skin; });
    if (it == m_data.skins.end()) {
        m_data.skins.push_back(engine::Skin{skin, {}});
        // Adding a skin may move the list's storage, so the iterator is taken again.
        it = m_data.skins.end() - 1;
    }
    const int slotIndex = m_data.FindSlot(slot);
    if (slotIndex < 0) {
        throw std::logic_error("unknown slot " + slot);
    }
    engine::RegionAttachment attachment;
    attachment.name = slot;
    attachment.region = part.region;
    attachment.x = part.x;
    attachment.y = part.y;
    attachment.width = part.w;
    attachment.height = part.h;
    attachment.rotation = part.rotation;
    attachment.color = color;
    // A second call for the same skin and slot replaces the earlier attachment.
    it->attachments[slotIndex][slot] = attachment;
}

// The reference points into m_data, and adding another animation may move it: finish one
// animation's keys before starting the next.
engine::Animation& RigBuilder::Animation(const std::string& name, float duration) {
    m_data.animations.push_back(engine::Animation{name, duration, {}, {}, {}});
    return m_data.animations.back();
}

// Keeps one timeline per bone in an animation, so rotation, translation and scale keys of a bone
// end up together whichever is set first.
engine::BoneTimeline& RigBuilder::BoneTimelineOf(engine::Animation& animation, const std::string& bone) {
    const int index = m_data.FindBone(bone);
    if (index < 0) {
        throw std::logic_error("unknown bone " + bone);
    }
    for (auto& timeline : animation.bones) {
        if (timeline.bone == index) {
            return timeline;
        }
    }
    animation.bones.push_back(engine::BoneTimeline{index, {}, {}, {}});
    return animation.bones.back();
}

void RigBuilder::Rotate(engine::Animation& animation, const std::string& bone,
                        std::initializer_list<engine::RotateKey> keys) {
    // Replaces the bone's earlier rotation keys, so pass them all in one call. They are stored in
    // the order given, without sorting.
    BoneTimelineOf(animation, bone).rotate.assign(keys);
}

void RigBuilder::Translate(engine::Animation& animation, const std::string& bone,
                           std::initializer_list<engine::TranslateKey> keys) {
    BoneTimelineOf(animation, bone).translate.assign(keys);
}

void RigBuilder::Scale(engine::Animation& animation, const std::string& bone,
                       std::initializer_list<engine::ScaleKey> keys) {
    BoneTimelineOf(animation, bone).scale.assign(keys);
}

void RigBuilder::Event(engine::Animation& animation, float time, const std::string& name) {
    // An event name is registered on first use and its index shared by later keys, across
    // animations too.
    int index = m_data.FindEvent(name);
    if (index < 0) {
        m_data.events.push_back(engine::EventData{name, 0, 0.0f, {}});
        index = static_cast<int>(m_data.events.size()) - 1;
    }
    animation.events.push_back({time, index});
    // Sorting after each insertion lets callers add events in any order; events at the same time
    // have no guaranteed order between them.
    std::sort(animation.events.begin(), animation.events.end(),
              [](const engine::EventKey& a, const engine::EventKey& b) { return a.time < b.time; });
}

}  // namespace artgen
