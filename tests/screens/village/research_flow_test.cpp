// Hero research and skills as the player reaches them on the main screen, by taps: the
// laboratory from the menu, research from it, the captain's research started for fame coins and
// finished on a stand-in server clock, books for a captain's skill lighting the dots, the skill
// levelled and equipped in the skill popup, the tier's skills applied automatically and the dots
// clearing, the laboratory's dot told on closing; all of it still there after the game starts
// again from its save.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/battle/hero.h"
#include "game/skills/hero_research_data.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_equip_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/units/hero_research_popup.h"
#include "ui/units/hero_skill_manage_popup.h"
#include "ui/units/laboratory_popup.h"

namespace {

using game::HeroSkillContents;
using game::HeroSkillModel;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;

constexpr int32_t kCaptainIndex = 1000;

class ResearchFlowTest : public screenstest::MainScreenFixture {
protected:
    ResearchFlowTest() {
        game::HeroResearchModel::SetServerClock([this] { return serverSecond; });
    }
    ~ResearchFlowTest() override { game::HeroResearchModel::SetServerClock(nullptr); }
    std::optional<int64_t> serverSecond = 1'000'000;
};

TEST_F(ResearchFlowTest, AResearchASkillLevelledEquippedAndAutoAppliedAreSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapAndSettle(Find(Menu(), "Buttons/Laboratory"));
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    TapAndSettle(Find(lab, "Window/HeroResearch"));
    ui::HeroResearchPopup* research = ui::HeroResearchPopup::Instance();
    ASSERT_NE(research, nullptr);
    auto* data = dynamic_cast<ui::HeroResearchPopupCellData*>(research->Grid->GetCellData(0));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->Hero().IsCaptain());
    ui::HeroResearchPopupCelll* row = nullptr;
    research->Grid->IterateAction<ui::HeroResearchPopupCelll>([&](ui::HeroResearchPopupCelll& cell) {
        if (cell.Data() == data) {
            row = &cell;
        }
    });
    ASSERT_NE(row, nullptr);

    // The captain's research for its fame coins, ended by the server clock.
    const int64_t price = data->Research().Price()->Amount();
    const int64_t time = data->Research().Data()->ResearchTime.Value();
    SetHeld(ZrResourceTypes::FameCoin, price);
    TapAndSettle(row->UpgradeButton.Get());
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), 0);
    EXPECT_TRUE(row->UpgradingPanel->ActiveSelf());
    serverSecond = *serverSecond + time + 5;
    Seconds(0.3f);
    EXPECT_EQ(game::HeroResearchStatus::Instance().GetLevel(kCaptainIndex), 1);
    EXPECT_TRUE(row->UpgradeButton->ActiveSelf());

    // Books for one level of the captain's first dungeon skill light the row and the tab.
    game::Hero& captain = data->Hero();
    int32_t type = -1;
    int32_t tier = 0;
    for (int32_t t = 0; t < HeroSkillModel::NumberOfTiers && type < 0; ++t) {
        for (int32_t s = 0; s < 12 && type < 0; ++s) {
            if (HeroSkillModel::HeroSkillSupportContent(captain.Data(), s, t, HeroSkillContents::Dungeon)) {
                type = s;
                tier = t;
            }
        }
    }
    ASSERT_GE(type, 0);
    game::HeroSkillBook(captain, type, tier, HeroSkillModel::NeedSkillBooks(0, tier)).Earn();
    Seconds(0.1f);
    EXPECT_TRUE(research->SkillNoti[0]->ActiveSelf());
    EXPECT_TRUE(row->SkillNoti->ActiveSelf());

    // Levelled and equipped in the skill popup.
    TapAndSettle(Find(row, "Content/SkillChange"));
    ui::HeroSkillManagePopup* skills = ui::HeroSkillManagePopup::Instance();
    ASSERT_NE(skills, nullptr);
    ui::HeroSkillManagePopupCellSlot* slot = nullptr;
    skills->Grid->IterateAction<ui::HeroSkillManagePopupCell>([&](ui::HeroSkillManagePopupCell& cell) {
        for (ui::HeroSkillManagePopupCellSlot* half : {cell.Left.Get(), cell.Right.Get()}) {
            if (half->Data() != nullptr && half->Data()->Skill().SkillType() == type &&
                half->Data()->Skill().SkillTier() == tier) {
                slot = half;
            }
        }
    });
    ASSERT_NE(slot, nullptr);
    TapAndSettle(slot->LevelUpButton.Get());
    EXPECT_EQ(slot->Data()->Level(), 1);
    TapAndSettle(slot->Change.Get());
    EXPECT_TRUE(slot->Applied->ActiveSelf());
    TapAndSettle(Find(skills, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::HeroSkillManagePopup::Instance() == nullptr; }));

    // The other contents take it too, automatically; nothing is left to do.
    TapAndSettle(Find(research, "Window/AutoApply"));
    Seconds(0.1f);
    EXPECT_FALSE(research->SkillNoti[0]->ActiveSelf());
    EXPECT_FALSE(row->SkillNoti->ActiveSelf());
    TapAndSettle(Find(research, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::HeroResearchPopup::Instance() == nullptr; }));
    EXPECT_FALSE(lab->ResearchNoti->ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(game::HeroResearchStatus::Instance().GetLevel(kCaptainIndex), 1);
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), 0);
    std::shared_ptr<game::Hero> reloaded = game::Hero::MakeCaptainWithCurrentCostume();
    game::HeroSkillEquipStatus& equipped = game::HeroSkillStatus::Instance().GetEquipStatus(*reloaded);
    for (int c = 0; c < 4; ++c) {
        const game::HeroSkill* skill = equipped.Get(static_cast<HeroSkillContents>(c));
        if (HeroSkillModel::HeroSkillSupportContent(reloaded->Data(), type, tier,
                                                    static_cast<HeroSkillContents>(c))) {
            ASSERT_NE(skill, nullptr) << c;
            EXPECT_EQ(skill->SkillType(), type) << c;
            EXPECT_EQ(skill->SkillLevel.Value(), 1) << c;
        }
    }
}

}  // namespace
