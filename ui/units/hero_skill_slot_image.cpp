/*
 * Maps a skill, a book or a bare type and tier onto the slot's sprites. The pointer overloads of
 * Set reduce their argument to that pair, so the pair overload is the one place that changes frame
 * and icon. It also remembers the tier, which SetSelected needs to pick its frame, so Set must
 * come before SetSelected.
 */
#include "ui/units/hero_skill_slot_image.h"

#include "engine/text/format.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

// The icon stands inside the frame's border.
constexpr float kIconShare = 0.84f;

}  // namespace

void HeroSkillSlotImage::Set(int32_t type, int32_t tier) {
    if (type == kNoSkill) {
        if (Tier) {
            Tier->SetSpriteName(kEmptySprite);
        }
        if (IconImage) {
            IconImage->gameObject()->SetActive(false);
        }
        // Type 12 ignores the tier passed with it; selecting the empty slot then asks for the
        // frame ui_skill_selected_tier_0.
        m_tier = 0;
        return;
    }
    if (Tier) {
        Tier->SetSpriteName(game::HeroSkillModel::TierSprite(tier));
    }
    if (IconImage) {
        IconImage->gameObject()->SetActive(true);
        IconImage->SetSpriteName(game::HeroSkillModel::SkillIconSprite(type));
    }
    m_tier = tier;
    m_type = type;
}

void HeroSkillSlotImage::Set(const game::HeroSkill* skill) {
    if (skill == nullptr) {
        Set(kNoSkill, kNoTier);
        return;
    }
    Set(skill->SkillType(), skill->SkillTier());
}

void HeroSkillSlotImage::Set(const game::HeroSkillBook* book) {
    if (book == nullptr) {
        Set(kNoSkill, kNoTier);
        return;
    }
    Set(book->SkillType(), book->SkillTier());
}

void HeroSkillSlotImage::SetSelected(bool selected) {
    if (!SelectedImage) {
        return;
    }
    // The frame's sprite is chosen only at the moment of selecting, so a Set with another tier
    // needs a new SetSelected(true) to follow.
    SelectedImage->gameObject()->SetActive(selected);
    if (selected) {
        SelectedImage->SetSpriteName(SelectedSprite(m_tier));
    }
}

std::string HeroSkillSlotImage::SelectedSprite(int32_t tier) {
    return engine::Format("ui_skill_selected_tier_{0}", tier);
}

HeroSkillSlotImage* HeroSkillSlotImage::Build(engine::GameObject* parent, const std::string& name, float x,
                                              float y, int size, int depth, bool withSelection) {
    engine::GameObject* holder = unit_layout::Group(parent, name, x, y);
    auto* slot = holder->AddComponent<HeroSkillSlotImage>();
    slot->Tier = dialog::Icon(holder, "Tier", kEmptySprite, 0, 0, size, size, depth);
    // The cast cuts the fraction off: a slot of 90 gives 75.6, so an icon of 75.
    const int iconSize = static_cast<int>(static_cast<float>(size) * kIconShare);
    slot->IconImage = dialog::Icon(holder, "IconImage", {}, 0, 0, iconSize, iconSize, depth + 1);
    slot->IconImage->gameObject()->SetActive(false);
    if (withSelection) {
        slot->SelectedImage = dialog::Icon(holder, "SelectedImage", {}, 0, 0, size, size, depth + 2);
        slot->SelectedImage->gameObject()->SetActive(false);
    }
    return slot;
}

}  // namespace ui
