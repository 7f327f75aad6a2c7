// The laboratory over a fresh game: its dots worked out when it starts and again only when told
// (also through the popup port the research model calls), nothing told while it is closed, the
// menu off while it is open, and its buttons locked and answering "Preparing" while their popups
// are not in the game.
#include "ui/units/laboratory_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/ports/popup_port.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_skill_model.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"

namespace {

using ui::LaboratoryPopup;

class LaboratoryPopupTest : public uitest::TownPopupFixture {
protected:
    ~LaboratoryPopupTest() override {
        game::HeroSkillModel::SetEnoughSkillBooks(0);
        game::HeroSkillModel::SetUnEquippedSkills(0);
        game::HeroResearchModel::SetHasNoti(false);
    }
    LaboratoryPopup* Open() {
        LaboratoryPopup::Show();
        Seconds(0.4f);
        return LaboratoryPopup::Instance();
    }
};

TEST_F(LaboratoryPopupTest, TheResearchDotIsWorkedOutAtTheStartAndWhenTold) {
    game::HeroSkillModel::SetEnoughSkillBooks(1);
    LaboratoryPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(views.menuEnabled);
    EXPECT_TRUE(popup->ResearchNoti->ActiveSelf());
    EXPECT_FALSE(popup->RuneNoti->ActiveSelf());
    EXPECT_FALSE(popup->EquipNoti->ActiveSelf());
    EXPECT_FALSE(popup->PetNoti->ActiveSelf());

    // Each of the three reasons lights it; none left, it goes once told.
    game::HeroSkillModel::SetEnoughSkillBooks(0);
    EXPECT_TRUE(popup->ResearchNoti->ActiveSelf());
    game::PopupPort::Current().UpdateLaboratoryNoti();
    EXPECT_FALSE(popup->ResearchNoti->ActiveSelf());
    game::HeroSkillModel::SetUnEquippedSkills(2);
    LaboratoryPopup::UpdateNoti();
    EXPECT_TRUE(popup->ResearchNoti->ActiveSelf());
    game::HeroSkillModel::SetUnEquippedSkills(0);
    game::HeroResearchModel::SetHasNoti(true);
    LaboratoryPopup::UpdateNoti();
    EXPECT_TRUE(popup->ResearchNoti->ActiveSelf());

    popup->ClosePopup();
    EXPECT_TRUE(views.menuEnabled);
    EXPECT_EQ(LaboratoryPopup::Instance(), nullptr);
    // Closed: telling it changes nothing.
    game::HeroResearchModel::SetHasNoti(false);
    LaboratoryPopup::UpdateNoti();
    EXPECT_TRUE(popup->ResearchNoti->ActiveSelf());
}

TEST_F(LaboratoryPopupTest, AButtonWhosePopupIsMissingIsLockedAndAnswersPreparing) {
    using Kind = ui::ZrPopupType;
    const std::pair<const char*, Kind> buttons[] = {
        {"RuneEquipment", Kind::RuneEquipmentPopup},
        {"RuneInventory", Kind::RuneInventoryPopup},
        {"RuneCombine", Kind::RuneCombinePopup},
        {"EquipmentEquip", Kind::EquipmentEquipPopup},
        {"EquipmentInventory", Kind::EquipmentInventoryPopup},
        {"EquipmentCombine", Kind::EquipmentCombinePopup},
        {"PetEquip", Kind::PetEquipPopup},
        {"PetInventory", Kind::PetInventoryPopup},
        {"PetCombine", Kind::PetCombinePopup},
        {"HeroResearch", Kind::HeroResearchPopup},
        {"VillageUpgrade", Kind::VillageUpdradePopup},
    };
    LaboratoryPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const auto& [name, kind] : buttons) {
        engine::GameObject* button = Child(popup->gameObject(), std::string("Window/") + name);
        ASSERT_NE(button, nullptr) << name;
        const bool missing = !ui::PopupRegistry::Has(kind);
        EXPECT_EQ(Child(button, "Lock") != nullptr, missing) << name;
        if (!missing) {
            continue;
        }
        const int32_t openBefore = Manager().PopupOpenCount();
        Tap(button);
        EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("Preparing")) << name;
        EXPECT_EQ(Manager().PopupOpenCount(), openBefore) << name;
        ui::ToastPopup::ForceClose();
        Frames(2);
    }
}

}  // namespace
