// The skill slot: a skill, a book or a bare pair drawn as tier frame and icon, the empty slot, and
// the selection frame of the tier last shown (only on slots that have one).
#include "ui/units/hero_skill_slot_image.h"

#include <gtest/gtest.h>

#include "game/skills/hero_skill_book.h"
#include "tests/ui/popup_fixture.h"

namespace {

using ui::HeroSkillSlotImage;

class HeroSkillSlotImageTest : public uitest::PopupFixture {
protected:
    HeroSkillSlotImage* Slot(bool withSelection) {
        return HeroSkillSlotImage::Build(root, "Slot", 0, 0, 64, 5, withSelection);
    }
};

TEST_F(HeroSkillSlotImageTest, APairABookAndNothingDrawTheirFrameAndIcon) {
    HeroSkillSlotImage* slot = Slot(false);
    EXPECT_EQ(slot->Tier->SpriteName(), HeroSkillSlotImage::kEmptySprite);
    EXPECT_FALSE(slot->IconImage->gameObject()->ActiveSelf());

    slot->Set(9, 3);
    EXPECT_EQ(slot->Tier->SpriteName(), "ui_skill_tier_3");
    EXPECT_EQ(slot->IconImage->SpriteName(), "ui_skill_icon_9");
    EXPECT_TRUE(slot->IconImage->gameObject()->ActiveSelf());

    const game::HeroSkillBook book(0, 0, 4, 1, 3);
    slot->Set(&book);
    EXPECT_EQ(slot->Tier->SpriteName(), "ui_skill_tier_1");
    EXPECT_EQ(slot->IconImage->SpriteName(), "ui_skill_icon_4");

    slot->Set(static_cast<const game::HeroSkillBook*>(nullptr));
    EXPECT_EQ(slot->Tier->SpriteName(), HeroSkillSlotImage::kEmptySprite);
    EXPECT_FALSE(slot->IconImage->gameObject()->ActiveSelf());
    EXPECT_EQ(slot->ShownTier(), 0);
    EXPECT_EQ(slot->ShownType(), 4);
}

TEST_F(HeroSkillSlotImageTest, TheSelectionFrameFollowsTheTierLastShown) {
    HeroSkillSlotImage* slot = Slot(true);
    slot->Set(2, 4);
    slot->SetSelected(true);
    EXPECT_EQ(slot->SelectedImage->SpriteName(), "ui_skill_selected_tier_4");
    EXPECT_TRUE(slot->SelectedImage->gameObject()->ActiveSelf());

    // An empty slot then selected: tier 0's frame.
    slot->Set(HeroSkillSlotImage::kNoSkill, HeroSkillSlotImage::kNoTier);
    slot->SetSelected(true);
    EXPECT_EQ(slot->SelectedImage->SpriteName(), "ui_skill_selected_tier_0");
    slot->SetSelected(false);
    EXPECT_FALSE(slot->SelectedImage->gameObject()->ActiveSelf());

    HeroSkillSlotImage* plain = Slot(false);
    plain->SetSelected(true);
    EXPECT_FALSE(plain->SelectedImage);
}

}  // namespace
