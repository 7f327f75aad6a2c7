// The skill management popup over a fresh game for the captain: one popup at a time, rows of two
// with an odd last row's right half hidden, equipping replacing the content's skill (the old one
// offers Change, the new one shows Applied), the book bar at 7 of 10 and at the last level.
#include "ui/units/hero_skill_manage_popup.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/battle/hero.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_model.h"
#include "tests/ui/popups/town_popup_fixture.h"

namespace {

using ui::HeroSkillManagePopup;
using ui::HeroSkillManagePopupCell;
using ui::HeroSkillManagePopupCellData;
using ui::HeroSkillManagePopupCellSlot;

class HeroSkillManagePopupTest : public uitest::TownPopupFixture {
protected:
    HeroSkillManagePopup* Open() {
        // The popup is given the hero to manage. Show does nothing while one is already up, which
        // the first test checks with another hero.
        HeroSkillManagePopup::Show(game::Hero::MakeCaptainWithCurrentCostume());
        Seconds(0.4f);
        return HeroSkillManagePopup::Instance();
    }
    // The slot views of the rows shown, left then right.
    static std::vector<HeroSkillManagePopupCellSlot*> Slots(HeroSkillManagePopup* popup) {
        // Rows without data are skipped, and a right half counts only while it is shown, so an odd
        // last row adds one slot. Entries 0 and 1 are the two halves of the first full row.
        std::vector<HeroSkillManagePopupCellSlot*> slots;
        popup->Grid->IterateAction<HeroSkillManagePopupCell>([&](HeroSkillManagePopupCell& cell) {
            if (cell.Data() == nullptr) {
                return;
            }
            slots.push_back(cell.Left.Get());
            if (cell.Right->gameObject()->ActiveSelf()) {
                slots.push_back(cell.Right.Get());
            }
        });
        return slots;
    }
};

TEST_F(HeroSkillManagePopupTest, OneAtATimeInRowsOfTwoOnTheDungeonFirst) {
    ASSERT_TRUE(started);
    HeroSkillManagePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentContent(), 0);
    // Kept so that the pointers can be compared after the second Show. The same popup must still
    // hold the same hero, not the one passed in later.
    game::Hero* shown = popup->TargetHero();
    HeroSkillManagePopup::Show(game::Hero::Make(0, 0));
    Seconds(0.4f);
    EXPECT_EQ(HeroSkillManagePopup::Instance(), popup);
    EXPECT_EQ(popup->TargetHero(), shown) << "a second Show is ignored";

    // Counts the skills usable in the dungeon straight from the model, over every tier and twelve
    // types, so the grid is checked against a number it did not produce.
    int usable = 0;
    for (int32_t tier = 0; tier < game::HeroSkillModel::NumberOfTiers; ++tier) {
        for (int32_t type = 0; type < 12; ++type) {
            usable += game::HeroSkillModel::HeroSkillSupportContent(shown->Data(), type, tier,
                                                                    game::HeroSkillContents::Dungeon)
                          ? 1
                          : 0;
        }
    }
    ASSERT_GT(usable, 0);
    const int rows = popup->Grid->Count();
    // Rounds up: 7 skills take 4 rows, the last holding one, and 6 take 3 full rows.
    EXPECT_EQ(rows, (usable + 1) / 2);
    auto* last = dynamic_cast<HeroSkillManagePopupCellData*>(popup->Grid->GetCellData(rows - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Size(), usable % 2 == 1 ? 1 : 2);
}

TEST_F(HeroSkillManagePopupTest, EquippingReplacesAndTheBarReadsTheBooks) {
    ASSERT_TRUE(started);
    HeroSkillManagePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    std::vector<HeroSkillManagePopupCellSlot*> slots = Slots(popup);
    // Two slots are needed to swap the equipped skill, and a third that is left unlearnt.
    ASSERT_GE(slots.size(), 3u);
    HeroSkillManagePopupCellSlot* a = slots[0];
    HeroSkillManagePopupCellSlot* b = slots[1];
    a->Data()->Skill().SkillLevel.SetValue(1);
    b->Data()->Skill().SkillLevel.SetValue(1);
    // The levels were written straight into the data, so the views have to be updated to show both
    // skills as learnt.
    a->UpdateData();
    b->UpdateData();
    EXPECT_TRUE(a->Change->ActiveSelf());
    EXPECT_TRUE(a->EquipNoti->ActiveSelf()) << "the dungeon slot is empty";

    a->OnTouchEquipSkill();
    EXPECT_TRUE(a->Applied->ActiveSelf());
    EXPECT_EQ(popup->ContentsSlots[0]->IconImage->SpriteName(),
              game::HeroSkillModel::SkillIconSprite(a->Data()->Skill().SkillType()));
    b->OnTouchEquipSkill();
    EXPECT_TRUE(b->Applied->ActiveSelf());
    // The test does not update the first slot after the second is equipped. Equipping has to
    // refresh the replaced skill's view as well, or both would show Applied.
    EXPECT_TRUE(a->Change->ActiveSelf());
    EXPECT_FALSE(a->Applied->ActiveSelf());

    // A skill not learnt is not equipped.
    HeroSkillManagePopupCellSlot* c = slots[2];
    // This slot's level was never set, so it still shows as missing. The touch must leave the
    // skill equipped before it in place.
    EXPECT_TRUE(c->NotExist->ActiveSelf());
    c->OnTouchEquipSkill();
    EXPECT_TRUE(b->Data()->IsApplied());

    // Books: 7 of 10 needed, then the last level.
    game::HeroSkill& skill = a->Data()->Skill();
    const int32_t need = a->Data()->NeedSkillBook();
    ASSERT_GT(need, 0);
    // Integer division cuts the amount: a need of 10 gives 7 books and a bar of 0.7, a need of 5
    // gives 3 and a bar of 0.6. The label and the bar below are worked out with the same cut.
    skill.BookAmount.SetValue(need * 7 / 10);
    a->UpdateData();
    EXPECT_EQ(a->ProgressLabel->Text(), std::to_string(need * 7 / 10) + " / " + std::to_string(need));
    EXPECT_NEAR(a->ProgressBar->transform()->LocalScale().x, static_cast<float>(need * 7 / 10) / need, 1e-5f);
    // The number of books is left as it was. At the last level it no longer matters: the label
    // reads MAX and the bar is full.
    skill.SkillLevel.SetValue(game::HeroSkillModel::MaxLevel());
    a->UpdateData();
    EXPECT_EQ(a->ProgressLabel->Text(), "[FF0000]MAX[-]");
    EXPECT_FLOAT_EQ(a->ProgressBar->transform()->LocalScale().x, 1.0f);
}

}  // namespace
