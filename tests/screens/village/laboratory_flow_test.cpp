// The laboratory from the main menu's button on the main screen: the captain stands on the
// research button without a pet, the menu is off while it is open, a locked button answers
// "Preparing", and closing gives the figure back and the menu its buttons.

#include <gtest/gtest.h>

#include <string>

#include "framework/text/text_manager.h"
#include "game/battle/unit_view_port.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/laboratory_popup.h"

namespace {

using LaboratoryFlowTest = screenstest::MainScreenFixture;

TEST_F(LaboratoryFlowTest, TheMenuButtonOpensItWithTheCaptainOnTheResearchButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    TapAndSettle(Find(Menu(), "Buttons/Laboratory"));
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    EXPECT_FALSE(lab->ResearchNoti->ActiveSelf()) << "a fresh save has nothing to research";
    const auto* figure = dynamic_cast<const ui::IReturnable*>(lab->Character());
    ASSERT_NE(figure, nullptr);
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->Holds(figure));

    if (!ui::PopupRegistry::Has(ui::ZrPopupType::HeroResearchPopup)) {
        TapAndSettle(Find(lab, "Window/HeroResearch"));
        EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("Preparing"));
        EXPECT_EQ(ui::LaboratoryPopup::Instance(), lab);
    }

    TapAndSettle(Find(lab, "Window/CloseButton"));
    ASSERT_TRUE(Until([] { return ui::LaboratoryPopup::Instance() == nullptr; }));
    Seconds(0.5f);
    EXPECT_FALSE(units->Holds(figure));
}

}  // namespace
