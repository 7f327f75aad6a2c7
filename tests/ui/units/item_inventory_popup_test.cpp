// The item inventories over a fresh game: the size text and its colour, the list order (equipped
// last), the level-0 sale in groups of ten, select-all past equipped and locked items, a lock
// dropping a pick, buying space up to the top, the new mark gone after a rebuild, and the
// laboratory's notices after rune sales and disassemblies.
#include "ui/units/item_inventory_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/zr_resource.h"
#include "game/items/equipment_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/units/laboratory_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::EquipmentInventoryPopup;
using ui::RuneInventoryPopup;

class ItemInventoryPopupTest : public uitest::TownPopupFixture {
protected:
    // Opens the popup by its kind through the manager and fetches it from Instance, which the
    // tests check for null. Overlap lets it lie over a popup already open, as over the laboratory
    // in the last test.
    template <typename Popup>
    Popup* Open(ui::ZrPopupType kind) {
        ui::PopupManager::CreatePopup(kind, true, ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return Popup::Instance();
    }
    RuneInventoryPopup* OpenRunes() { return Open<RuneInventoryPopup>(ui::ZrPopupType::RuneInventoryPopup); }
    // The result may be ignored, as the loops below do: the rune is listed by the inventory
    // anyway, because Make stores it as well as returning it.
    static std::shared_ptr<game::Rune> Rune(int32_t level) { return game::RuneModel::Make(0, level); }
    // Touches the place of the item in its row, as the slot's frame would.
    template <typename Popup, typename Item>
    static void Touch(Popup* popup, const std::shared_ptr<Item>& item) {
        // Stops after the first hit, because a second touch on the same item would take the pick
        // back. The item has to be in a row that a cell shows, otherwise nothing is touched and
        // the test fails.
        bool touched = false;
        using Cell = typename Popup::Cell;
        popup->Grid->template IterateAction<Cell>([&](Cell& cell) {
            // The cell hands out its data as a base type. A cell without a row, or with another
            // kind of data, gives null here and is skipped by the loop condition.
            auto* row = dynamic_cast<typename Popup::Row*>(cell.Data());
            for (int i = 0; row != nullptr && i < row->Size() && !touched; ++i) {
                if (row->Get(i) == item) {
                    cell.doTouch(i);
                    touched = true;
                }
            }
        });
        // Inside a helper a failed ASSERT leaves the helper alone; the calling test goes on.
        ASSERT_TRUE(touched);
    }
    // Confirms the question that a sale, a disassembly or the shop offer has put up, then waits so
    // that its effects and the closing are done before the test reads on.
    void Yes() {
        ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
        ui::YesOrNoPopup::Instance()->OnTouchYes();
        Seconds(0.4f);
    }
};

TEST_F(ItemInventoryPopupTest, TheSizeTextTurnsRedWhenFullAndWhiteAgainAfterASale) {
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    // The colour tags enclose the count alone; the limit after the slash keeps the label's own
    // colour. A fresh game has room for 50.
    EXPECT_EQ(popup->InventorySize->Text(), "[FFFFFF]0[-]/50");
    EXPECT_EQ(popup->SellReward->Text(), "0");
    EXPECT_EQ(popup->DisassemReward->Text(), "0");
    EXPECT_TRUE(popup->Rows().empty());
    popup->ClosePopup();
    Seconds(0.4f);

    // Level 1 and not 0, because a level-0 rune sold singly pays nothing. The runes are made while
    // the popup is closed, so the list is built with all of them on the next opening.
    for (int i = 0; i < 50; ++i) {
        Rune(1);
    }
    popup = OpenRunes();
    EXPECT_EQ(popup->InventorySize->Text(), "[FF0000]50[-]/50");
    // Fifty runes in rows of five make ten rows.
    ASSERT_EQ(popup->Rows().size(), 10u);
    Touch(popup, popup->Rows()[0]->Get(0));
    // The balance is read first, so the test depends on the gain and not on what a fresh game
    // starts with.
    const int64_t soul = Held(ZrResourceTypes::SoulStone);
    popup->OnTouchSell();
    Yes();
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), soul + game::RuneModel::SellReward(1).Amount());
    EXPECT_EQ(popup->InventorySize->Text(), "[FFFFFF]49[-]/50");
}

TEST_F(ItemInventoryPopupTest, EquippedItemsComeAfterEveryUnequippedOne) {
    // The equipped item is made first and has the higher level, so neither the order of making nor
    // a higher-level-first order could put it second: being equipped is what moves it back.
    auto high = game::EquipmentModel::Make(1000, 5);
    auto low = game::EquipmentModel::Make(1000, 0);
    ASSERT_TRUE(high && low);
    high->SetEquipped(true);
    auto* popup = Open<EquipmentInventoryPopup>(ui::ZrPopupType::EquipmentInventoryPopup);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(popup->Rows()[0]->Get(0), low);
    EXPECT_EQ(popup->Rows()[0]->Get(1), high);
}

// Ten level-0 runes pay one soul stone and the rest is shown as a fraction of the next group: 12
// gives 1 with 2/10 left over. The sale takes the left-over runes too, without paying for them, so
// 9 runes go for 0.
TEST_F(ItemInventoryPopupTest, LevelZeroItemsSellInGroupsOfTen) {
    struct Case {
        int count;
        const char* text;
        int64_t paid;
    };
    // The cases share one game. This works because each sale empties the inventory, so the counts
    // of one case don't carry over into the next.
    for (const Case& c : {Case{9, "0 (9/10)", 0}, Case{10, "1", 1}, Case{12, "1 (2/10)", 1}}) {
        SCOPED_TRACE(c.count);
        for (int i = 0; i < c.count; ++i) {
            Rune(0);
        }
        RuneInventoryPopup* popup = OpenRunes();
        ASSERT_NE(popup, nullptr);
        popup->OnTouchSelectAll();
        EXPECT_EQ(popup->SellReward->Text(), c.text);
        const int64_t soul = Held(ZrResourceTypes::SoulStone);
        popup->OnTouchSell();
        Yes();
        EXPECT_EQ(Held(ZrResourceTypes::SoulStone), soul + c.paid);
        EXPECT_TRUE(game::RuneStatus::Instance().GetRunes().empty());
        popup->ClosePopup();
        Seconds(0.4f);
    }
}

TEST_F(ItemInventoryPopupTest, SelectAllSkipsEquippedAndLockedItemsAndAgainClearsAll) {
    auto free1 = Rune(2);
    auto free2 = Rune(1);
    auto locked = Rune(1);
    locked->SetLocked(true);
    auto equipped = Rune(3);
    equipped->SetEquipped(true);
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    popup->OnTouchSelectAll();
    EXPECT_TRUE(popup->IsSelectAll());
    EXPECT_TRUE(popup->SelectAll->ActiveSelf());
    // The selection is static, shared by the popup type and not held by one popup, and it keeps
    // the list's order: level 2 before level 1.
    ASSERT_EQ(RuneInventoryPopup::Selection().size(), 2u);
    EXPECT_EQ(RuneInventoryPopup::Selection()[0], free1);
    EXPECT_EQ(RuneInventoryPopup::Selection()[1], free2);
    // The label must show the sum over the picked runes, here one of level 2 and one of level 1,
    // without the locked and the equipped one.
    const int64_t fame =
        game::RuneModel::DisassemReward(2).Amount() + game::RuneModel::DisassemReward(1).Amount();
    EXPECT_EQ(popup->DisassemReward->Text(), std::to_string(fame));

    // A single touch keeps the other picks but ends the mode.
    Touch(popup, free1);
    EXPECT_FALSE(popup->IsSelectAll());
    EXPECT_FALSE(popup->SelectAll->ActiveSelf());
    EXPECT_EQ(RuneInventoryPopup::Selection().size(), 1u);
    // The mode has ended, so this touch picks both free runes again although one was still picked.
    // The next touch finds the mode on and clears them: the mode decides, not the number of picks.
    popup->OnTouchSelectAll();
    EXPECT_EQ(RuneInventoryPopup::Selection().size(), 2u);
    popup->OnTouchSelectAll();
    EXPECT_TRUE(RuneInventoryPopup::Selection().empty());
    EXPECT_EQ(popup->DisassemReward->Text(), "0");

    // A locked item answers with the toast; an equipped one does nothing.
    Touch(popup, locked);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("IsLockState"));
    Touch(popup, equipped);
    EXPECT_TRUE(RuneInventoryPopup::Selection().empty());
}

TEST_F(ItemInventoryPopupTest, LockingAPickDropsItAndUnlockingDoesNotPickItAgain) {
    auto rune = Rune(1);
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    Touch(popup, rune);
    ASSERT_EQ(RuneInventoryPopup::Selection().size(), 1u);
    ui::RuneLockButton* lock = nullptr;
    // One rune makes one row, so the first slot of its cell holds the lock button that is wanted.
    popup->Grid->IterateAction<ui::RuneInventoryPopupCell>(
        [&](ui::RuneInventoryPopupCell& cell) { lock = cell.Slots[0]->LockButton.Get(); });
    ASSERT_NE(lock, nullptr);
    // Locking has to undo the pick in three places: the shared selection, the reward text and the
    // row's own flag. A flag left set would mark the rune as picked with nothing selected.
    lock->OnTouchButton();
    EXPECT_TRUE(rune->Locked());
    EXPECT_TRUE(lock->Locked->ActiveSelf());
    EXPECT_TRUE(RuneInventoryPopup::Selection().empty());
    EXPECT_EQ(popup->DisassemReward->Text(), "0");
    EXPECT_FALSE(popup->Rows()[0]->IsSelected[0]);
    lock->OnTouchButton();
    EXPECT_FALSE(rune->Locked());
    EXPECT_TRUE(RuneInventoryPopup::Selection().empty());
}

TEST_F(ItemInventoryPopupTest, BuyingSpaceAt975ReachesTheTopAndHidesTheButton) {
    // Set directly just below the top: the purchase adds 25 and ends at 1000. Of the 60 soul
    // stones 50 are spent, which leaves 10.
    game::RuneStatus::Instance().InventorySize.SetValue(975);
    SetHeld(ZrResourceTypes::SoulStone, 60);
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->InventoryBuyButton->ActiveSelf());
    popup->AskBuyInventory();
    Seconds(0.4f);
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    ui::AskWithPricePopup::Instance()->Buy();
    Seconds(0.4f);
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 1000);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 10);
    EXPECT_EQ(popup->InventorySize->Text(), "[FFFFFF]0[-]/1000");
    // At the top there is nothing more to buy, so the button must go in the same open popup,
    // without a reopening.
    EXPECT_FALSE(popup->InventoryBuyButton->ActiveSelf());
}

TEST_F(ItemInventoryPopupTest, TooFewSoulStonesForSpaceOfferTheShopsItemsTab) {
    // One soul stone short of the price of 50. The price popup must not come up at all; a
    // yes-or-no question takes its place, and answering yes leads to the shop while the inventory
    // keeps its 50 places.
    SetHeld(ZrResourceTypes::SoulStone, 49);
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    popup->AskBuyInventory();
    Seconds(0.4f);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    Yes();
    ASSERT_NE(ui::ShopPopup::Instance(), nullptr);
    EXPECT_EQ(ui::ShopPopup::Instance()->CurrentTab(), ui::ShopPopup::TabType::Items);
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 50);
}

TEST_F(ItemInventoryPopupTest, TheNewMarkGoesOnceTheListIsRebuilt) {
    auto rune = Rune(1);
    Rune(1);
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    ui::RuneInventoryPopupCellSlot* slot = nullptr;
    // Two runes share the one row, and the first slot is kept to be read before and after the
    // rebuild.
    popup->Grid->IterateAction<ui::RuneInventoryPopupCell>(
        [&](ui::RuneInventoryPopupCell& cell) { slot = cell.Slots[0].Get(); });
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Info->Text(), "NEW");
    // The rebuild must clear the flag on the rune itself as well as the label. With the flag alone
    // left set, the mark would come back on the next drawing.
    popup->refreshGrid();
    EXPECT_FALSE(rune->IsNew);
    EXPECT_EQ(slot->Info->Text(), "");
}

TEST_F(ItemInventoryPopupTest, RuneSalesLeaveTheLaboratorysNoticesAndDisassembliesRefreshThem) {
    // The laboratory opens before any rune exists, so its dot is worked out as off. It stays open
    // under the inventory, which is what lets the test watch the dot while runes come and go.
    ui::LaboratoryPopup::Show();
    Seconds(0.4f);
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    EXPECT_FALSE(lab->RuneNoti->ActiveSelf()) << "no rune to wear";
    auto first = Rune(1);
    auto second = Rune(1);
    // A third rune remains after one is sold and one disassembled, so there is still a rune to
    // wear when the dot is worked out again.
    Rune(1);
    // From here on the dot would be lit if it were worked out anew. Its staying off after the sale
    // therefore shows that the sale did not refresh it, and its lighting after the disassembly
    // shows that this did.
    ASSERT_TRUE(game::RuneEquipmentMonitor::HasNoRuneHeros());
    RuneInventoryPopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    Touch(popup, first);
    popup->OnTouchSell();
    Yes();
    EXPECT_FALSE(lab->RuneNoti->ActiveSelf());
    Touch(popup, second);
    popup->OnTouchDisassemble();
    Yes();
    EXPECT_TRUE(lab->RuneNoti->ActiveSelf());
}

}  // namespace
