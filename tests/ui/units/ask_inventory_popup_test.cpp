// The full-inventory prompt over a fresh game: a full rune inventory's figures before and after a
// purchase, the buy button gone at the top size, too few soul stones saying so and spending
// nothing, a refused popup setting up nothing, and the bare prompt offering nothing.
#include "ui/units/ask_inventory_popup.h"

#include <gtest/gtest.h>

#include "framework/text/text_manager.h"
#include "game/items/equipment_status.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/confirm_popup.h"

namespace {

using framework::TextManager;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::AskInventoryPopup;

class AskInventoryPopupTest : public uitest::TownPopupFixture {
protected:
    // Returns null when the popup is refused. The wait lets the opening finish before a test
    // touches the popup.
    AskInventoryPopup* ShowForRune() {
        AskInventoryPopup* popup = AskInventoryPopup::ShowForRune();
        Seconds(0.4f);
        return popup;
    }
    // The topmost stacked popup is of the class.
    template <typename Popup>
    Popup* Top() {
        // The last popup in the list is the topmost. An empty list and a topmost popup of another
        // class both give null, so callers assert before use.
        const auto popups = Manager().Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<Popup>();
    }
};

TEST_F(AskInventoryPopupTest, AFullRuneInventoryShowsItsSizeAndAPurchaseAddsTwentyFive) {
    // Fifty runes match the starting size of 50, which is what turns the count red.
    for (int i = 0; i < 50; ++i) {
        game::RuneModel::Make(0, 0);
    }
    SetHeld(ZrResourceTypes::SoulStone, 120);
    AskInventoryPopup* popup = ShowForRune();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Inventory->Text(), "[FF0000]50[-]/50");
    EXPECT_EQ(popup->Amount->Text(), TextManager::Get("MaxAmountIncrease", {50, 75}));
    EXPECT_EQ(popup->Price->Text(), "50");
    EXPECT_EQ(popup->GetPanel()->Depth(), 20);

    // This only opens the price question; the stones are spent by Buy on that second popup.
    popup->OnTouchPurchase();
    Seconds(0.4f);
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    ui::AskWithPricePopup::Instance()->Buy();
    Seconds(0.4f);
    // 120 held less the price of 50 leaves 70, and the size goes from 50 to 75. The prompt stays
    // open and rewrites its own texts: the count turns white, as 50 is now below 75, and the next
    // offer reads 75 to 100.
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 70);
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 75);
    EXPECT_EQ(popup->Inventory->Text(), "[FFFFFF]50[-]/75");
    EXPECT_EQ(popup->Amount->Text(), TextManager::Get("MaxAmountIncrease", {75, 100}));
    EXPECT_EQ(game::EquipmentStatus::Instance().InventorySize.Value(), 50)
        << "the rune prompt buys rune slots";
}

TEST_F(AskInventoryPopupTest, AtTheTopSizeThePromptOnlyInforms) {
    // The size is set directly to the top value, with no equipment made, so the count reads 0 and
    // the missing button can't be due to a full inventory.
    game::EquipmentStatus::Instance().InventorySize.SetValue(1000);
    AskInventoryPopup* popup = AskInventoryPopup::ShowForEquipment();
    Seconds(0.4f);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->InventoryBuyButton->ActiveSelf());
    EXPECT_EQ(popup->Inventory->Text(), "[FFFFFF]0[-]/1000");
}

TEST_F(AskInventoryPopupTest, TooFewSoulStonesSaySoAndSpendNothing) {
    // One stone short of the price of 50, the nearest case that must be turned down.
    SetHeld(ZrResourceTypes::SoulStone, 49);
    AskInventoryPopup* popup = ShowForRune();
    ASSERT_NE(popup, nullptr);
    popup->OnTouchPurchase();
    Seconds(0.4f);
    // The shortage is caught before the price question, so that popup never opens.
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    ui::ConfirmPopup* confirm = Top<ui::ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Searched for rather than compared whole, since the popup may wrap its message in colour
    // tags.
    EXPECT_NE(confirm->Message->Text().find(TextManager::Get("NotEnoughSoulstone")), std::string::npos);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 49);
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 50);
}

TEST_F(AskInventoryPopupTest, ARefusedPopupSetsUpNothingAndABarePromptOffersNothing) {
    // A request while another popup is being placed is dropped.
    Manager().PopupUseTouchImpossible = true;
    // Taken before the request, so the check holds whatever is already open.
    const int32_t open = Manager().PopupOpenCount();
    EXPECT_EQ(AskInventoryPopup::ShowForRune(), nullptr);
    EXPECT_EQ(Manager().PopupOpenCount(), open);
    Manager().PopupUseTouchImpossible = false;

    // Created straight through the manager, so neither the rune nor the equipment setup has run
    // and the prompt has no inventory to enlarge.
    auto* bare = ui::PopupManager::Create<AskInventoryPopup>(ui::ZrPopupType::AskInventoryPopup);
    Seconds(0.4f);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->InventoryBuyButton->ActiveSelf());
    // Plenty for a purchase, so a lack of stones can't be the reason nothing happens.
    SetHeld(ZrResourceTypes::SoulStone, 500);
    // Called directly because the button is hidden: the handler itself has to do nothing without a
    // setup.
    bare->OnTouchPurchase();
    Seconds(0.4f);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 500);
}

}  // namespace
