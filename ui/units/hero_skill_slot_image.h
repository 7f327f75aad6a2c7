#pragma once
// One hero skill drawn as its tier frame with the skill's icon, or an empty slot: the research
// cells, the skill management slots and the hard tower's win screen show skills and skill books
// with it. It reads nothing itself; the caller hands it a skill, a book or a (type, tier) pair.

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"

namespace game {
class HeroSkill;
class HeroSkillBook;
}  // namespace game

namespace ui {

class HeroSkillSlotImage : public engine::Behaviour {
public:
    // The type that stands for no skill and the tier that stands for none.
    static constexpr int32_t kNoSkill = 12;
    static constexpr int32_t kNoTier = 5;
    static constexpr const char* kEmptySprite = "ui_skill_empty";

    engine::Ref<engine::Sprite> Tier;
    engine::Ref<engine::Sprite> IconImage;
    // Absent on most slots.
    engine::Ref<engine::Sprite> SelectedImage;

    // kNoSkill shows the empty slot (tier 0 from then on, the type kept).
    void Set(int32_t type, int32_t tier);
    // None shows the empty slot.
    void Set(const game::HeroSkill* skill);
    void Set(const game::HeroSkillBook* book);
    // The selection frame of the tier last shown; nothing without a selection frame.
    void SetSelected(bool selected);

    int32_t ShownTier() const { return m_tier; }
    int32_t ShownType() const { return m_type; }
    static std::string SelectedSprite(int32_t tier);

    // A slot of the given size on its own object at (x, y): the frame at depth, the icon above it
    // and, when asked, the selection frame above both. It starts empty.
    static HeroSkillSlotImage* Build(engine::GameObject* parent, const std::string& name, float x, float y,
                                     int size, int depth, bool withSelection);

private:
    int32_t m_tier = 0;
    int32_t m_type = 0;
};

}  // namespace ui
