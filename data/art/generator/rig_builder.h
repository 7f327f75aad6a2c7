#pragma once
// A small helper for writing skeletons in code: bones, slots, attachments per skin, animations
// with keys and events.

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace artgen {

struct Part {
    const char* region;
    float x, y, w, h;
    float rotation = 0.0f;
};

class RigBuilder {
public:
    RigBuilder(std::string name, std::string atlas);

    int Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.0f);
    int Slot(const std::string& name, const std::string& bone, std::optional<std::string> attachment);
    // Puts an attachment named after its slot into the skin (made on first use, in call order).
    void Attach(const std::string& skin, const std::string& slot, const Part& part, engine::Rgba color);

    engine::Animation& Animation(const std::string& name, float duration);
    void Rotate(engine::Animation& animation, const std::string& bone,
                std::initializer_list<engine::RotateKey> keys);
    void Translate(engine::Animation& animation, const std::string& bone,
                   std::initializer_list<engine::TranslateKey> keys);
    void Scale(engine::Animation& animation, const std::string& bone,
               std::initializer_list<engine::ScaleKey> keys);
    void Event(engine::Animation& animation, float time, const std::string& name);

    engine::SkeletonData& Data() { return m_data; }

private:
    engine::BoneTimeline& BoneTimelineOf(engine::Animation& animation, const std::string& bone);
    engine::SkeletonData m_data;
};

}  // namespace artgen
