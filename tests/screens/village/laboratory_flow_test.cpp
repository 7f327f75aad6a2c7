// The laboratory from the main menu's button on the main screen: the captain stands on the
// research button without a pet, research opens over it and closes back to it, a locked button
// answers "Preparing".

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/text/text_manager.h"
#include "game/battle/unit_view_port.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/units/hero_research_popup.h"
#include "ui/units/laboratory_popup.h"

namespace {

using LaboratoryFlowTest = screenstest::MainScreenFixture;

TEST_F(LaboratoryFlowTest, TheMenuButtonOpensItWithTheCaptainOnTheResearchButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapAndSettle(Find(Menu(), "Buttons/Laboratory"));
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    EXPECT_FALSE(lab->ResearchNoti->ActiveSelf()) << "a fresh save has nothing to research";
    ASSERT_NE(lab->Character(), nullptr);
    EXPECT_EQ(lab->Character()->Parent(), lab->CharacterButtonSkeleton->transform());

    // Research opens over it, and its closing leaves the laboratory open.
    TapAndSettle(Find(lab, "Window/HeroResearch"));
    ui::HeroResearchPopup* research = ui::HeroResearchPopup::Instance();
    ASSERT_NE(research, nullptr);
    TapAndSettle(Find(research, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::HeroResearchPopup::Instance() == nullptr; }));
    EXPECT_EQ(ui::LaboratoryPopup::Instance(), lab);

    // A button whose popup is not in the game (while there is one) answers "Preparing".
    const std::pair<const char*, ui::ZrPopupType> buttons[] = {
        {"RuneEquipment", ui::ZrPopupType::RuneEquipmentPopup},
        {"EquipmentEquip", ui::ZrPopupType::EquipmentEquipPopup},
        {"PetEquip", ui::ZrPopupType::PetEquipPopup},
        {"RuneCombine", ui::ZrPopupType::RuneCombinePopup},
        {"VillageUpgrade", ui::ZrPopupType::VillageUpdradePopup},
    };
    for (const auto& [name, kind] : buttons) {
        if (!ui::PopupRegistry::Has(kind)) {
            TapAndSettle(Find(lab, std::string("Window/") + name));
            EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("Preparing")) << name;
            break;
        }
    }

    TapAndSettle(Find(lab, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::LaboratoryPopup::Instance() == nullptr; }));
}

}  // namespace
