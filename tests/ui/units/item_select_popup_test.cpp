// The item select popups over a fresh game: the hero's own items first and other heroes' after
// them marked and refused, worn items never listed, a pet chosen in two touches, the new mark
// cleared once its row is gone, the caller told at most once, and a popup without a caller
// handing nothing back.
#include "ui/units/item_select_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/hero.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_model.h"
#include "game/units/hero_store_status.h"
#include "tests/ui/popups/town_popup_fixture.h"

namespace {

using ui::EquipmentEquipSelectPopup;
using ui::EquipmentItems;
using ui::PetEquipSelectPopup;
using ui::PetItems;
using ui::RuneEquipSelectPopup;
using ui::RuneItems;

class ItemSelectPopupTest : public uitest::TownPopupFixture {
protected:
    // Runs after the base fixture has set up its fresh game, and opens two hero types on tier 0:
    // one to choose items for and another to own foreign ones. Both indexes are ready before a
    // test body starts.
    ItemSelectPopupTest() {
        game::HeroStoreStatus::Instance().Get(0)->Open(0);
        game::HeroStoreStatus::Instance().Get(1)->Open(0);
        hero = game::Hero::Make(0, 0)->HeroIndex();
        other = game::Hero::Make(1, 0)->HeroIndex();
    }
    // All items have the same stats, so in the order tests the level and the owner are what can
    // tell them apart.
    static std::shared_ptr<game::Equipment> Equipment(int32_t owner, int32_t level) {
        auto item = std::make_shared<game::Equipment>(game::EquipmentModel::MakeUUID(), owner, 0, level,
                                                      framework::SecValueRatio(100, 10000),
                                                      framework::SecValueRatio(100, 10000));
        game::EquipmentStatus::Instance().Add(item);
        return item;
    }
    // Registers the pet in the status, which is where the popup finds it; one fixed set of stats
    // is enough, since no test here compares pets.
    static std::shared_ptr<game::Pet> Pet(int32_t owner) {
        auto pet = std::make_shared<game::Pet>(
            game::PetModel::MakeUUID(), owner, 0, 0, framework::SecValueRatio(100, 10000),
            framework::SecValueRatio(10, 10000), framework::SecValueRatio(5, 10000));
        game::PetStatus::Instance().Add(pet);
        return pet;
    }
    // Every place listed, in order (none for the remove place).
    template <typename F>
    static std::vector<std::shared_ptr<typename F::Item>> Listed(ui::ItemSelectPopup<F>* popup) {
        // Flattens the rows into one list, left to right and top to bottom, so that a single
        // comparison checks content and order together. The pointers are compared, not the stats.
        std::vector<std::shared_ptr<typename F::Item>> listed;
        for (const auto& row : popup->Rows()) {
            for (int i = 0; i < row->Size(); ++i) {
                listed.push_back(row->Get(i));
            }
        }
        return listed;
    }
    // Finds the slot that shows exactly this object, by address, or null if no cell shows it.
    // Callers that use the result without a check rely on the item being listed.
    template <typename F>
    static ui::ItemSelectCellSlot<F>* SlotShowing(ui::ItemSelectPopup<F>* popup,
                                                  const typename F::Item* item) {
        ui::ItemSelectCellSlot<F>* found = nullptr;
        popup->Grid->template IterateAction<ui::ItemSelectCell<F>>([&](ui::ItemSelectCell<F>& cell) {
            for (auto& slot : cell.Slots) {
                if (slot->ShownItem().get() == item) {
                    found = slot.Get();
                }
            }
        });
        return found;
    }

    int32_t hero = 0;
    int32_t other = 0;
    // Counts how often the popup has told its caller, and handed keeps the item from the last
    // call. Together they show both a missing and a doubled answer.
    int calls = 0;
    std::shared_ptr<game::Equipment> handed;
};

TEST_F(ItemSelectPopupTest, OwnItemsLeadOthersAreRefusedAndWornOnesAreNeverListed) {
    ASSERT_TRUE(started);
    // Made with the lower level first and with the highest level belonging to the other hero.
    // Neither the order of making nor the level alone could then give the expected list: foreign
    // has level 5 and still comes after low with level 0.
    auto low = Equipment(hero, 0);
    auto high = Equipment(hero, 2);
    auto foreign = Equipment(other, 5);
    auto wornByOther = Equipment(other, 4);
    auto wornHere = Equipment(hero, 3);
    // Both worn items are set before the popup opens. One belongs to the hero being served and one
    // to the other, and both must be missing from the list.
    game::Hero::MakeByIndex(other)->Status().SetEquipment(wornByOther.get());
    game::Hero::MakeByIndex(hero)->Status().SetEquipment(wornHere.get());
    // The last argument asks for the remove place, listed as a null entry at the front; with
    // false, as in the other tests, there is none.
    EquipmentEquipSelectPopup::Show(
        [this](std::shared_ptr<game::Equipment> item) {
            ++calls;
            handed = std::move(item);
        },
        hero, true);
    Seconds(0.4f);
    EquipmentEquipSelectPopup* popup = EquipmentEquipSelectPopup::Instance();
    ASSERT_NE(popup, nullptr);
    const std::vector<std::shared_ptr<game::Equipment>> expected{nullptr, high, low, foreign};
    EXPECT_EQ(Listed(popup), expected) << "remove place, own items by level, then another hero's";
    ui::ItemSelectCellSlot<EquipmentItems>* refused = SlotShowing(popup, foreign.get());
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->CanNotEquip->ActiveSelf());
    EXPECT_FALSE(SlotShowing(popup, high.get())->CanNotEquip->ActiveSelf());
    // Both ways of choosing are tried on the foreign item. The two frames that follow give a
    // wrongly accepted choice time to show, and the popup must still be the same one, with the
    // caller not told.
    refused->OnTouchItem();
    refused->OnTouchEquip();
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EquipmentEquipSelectPopup::Instance(), popup);

    // For equipment the first touch is already the choice, and the caller is told during that
    // touch, before any time passes.
    SlotShowing(popup, high.get())->OnTouchItem();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handed, high);
    // The popup is still on its way out here, so a second choice can reach it. It must be dropped:
    // the count stays at 1.
    EquipmentEquipSelectPopup::DoEquip(low);
    EXPECT_EQ(calls, 1) << "the caller is told once";
    Seconds(0.4f);
    EXPECT_EQ(EquipmentEquipSelectPopup::Instance(), nullptr);
}

TEST_F(ItemSelectPopupTest, APetIsSelectedFirstAndChosenByItsEquipButton) {
    ASSERT_TRUE(started);
    auto pet = Pet(hero);
    std::shared_ptr<game::Pet> chosen;
    // The callback writes to a local variable by reference, so the variable has to outlive any
    // choice made in the popup.
    PetEquipSelectPopup::Show([&](std::shared_ptr<game::Pet> item) { chosen = std::move(item); }, hero,
                              false);
    Seconds(0.4f);
    PetEquipSelectPopup* popup = PetEquipSelectPopup::Instance();
    ASSERT_NE(popup, nullptr);
    // -1 means that no pet is selected yet, and the equip button of the slot is hidden to match.
    EXPECT_EQ(popup->SelectedUUID(), -1);
    ui::ItemSelectCellSlot<PetItems>* slot = SlotShowing(popup, pet.get());
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->EquipButton->ActiveSelf());
    slot->OnTouchItem();
    EXPECT_EQ(chosen, nullptr) << "the first touch only selects";
    // The selection is kept by UUID in the popup, while the slot shows its button in answer; the
    // pet is handed over by the second touch, on that button.
    EXPECT_EQ(popup->SelectedUUID(), pet->UUID());
    EXPECT_TRUE(slot->EquipButton->ActiveSelf());
    slot->OnTouchEquip();
    EXPECT_EQ(chosen, pet);
}

TEST_F(ItemSelectPopupTest, NewMarksGoWithTheirRowsAndAnyRuneMayBeChosen) {
    ASSERT_TRUE(started);
    std::shared_ptr<game::Rune> rune = game::RuneModel::Make(0, 0);
    ASSERT_NE(rune, nullptr);
    ASSERT_TRUE(rune->IsNew);
    std::shared_ptr<game::Rune> chosen;
    // Runes are opened with -1 in place of a hero index. With no hero to compare against, the rune
    // must not be marked as refused.
    RuneEquipSelectPopup::Show([&](std::shared_ptr<game::Rune> item) { chosen = std::move(item); }, -1,
                               false);
    Seconds(0.4f);
    RuneEquipSelectPopup* popup = RuneEquipSelectPopup::Instance();
    ASSERT_NE(popup, nullptr);
    ui::ItemSelectCellSlot<RuneItems>* slot = SlotShowing(popup, rune.get());
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->IsNew->ActiveSelf());
    EXPECT_FALSE(slot->CanNotEquip->ActiveSelf());
    EXPECT_TRUE(rune->IsNew) << "new while its row is shown";
    slot->OnTouchItem();
    EXPECT_EQ(chosen, rune);
    // The flag is cleared when the row goes and not when the rune is shown or chosen, so the popup
    // needs time to close before the check.
    Seconds(0.5f);
    EXPECT_FALSE(rune->IsNew);

    // An equipment item shows "NEW" in its info label until its row goes.
    auto item = Equipment(hero, 0);
    // Opened with no callback, which the popup has to bear when an item is touched.
    EquipmentEquipSelectPopup::Show(nullptr, hero, false);
    Seconds(0.4f);
    EquipmentEquipSelectPopup* equipment = EquipmentEquipSelectPopup::Instance();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(SlotShowing(equipment, item.get())->ItemInfo->Text(), "[EFFF00]NEW[-]");
    // Without a caller a choice hands nothing back and closes.
    SlotShowing(equipment, item.get())->OnTouchItem();
    Seconds(0.5f);
    EXPECT_EQ(EquipmentEquipSelectPopup::Instance(), nullptr);
    EXPECT_FALSE(item->IsNew);
    // The popup itself puts nothing on a hero; that is left to the caller, so without one the
    // chosen item stays unworn.
    EXPECT_FALSE(item->Equipped());
}

TEST_F(ItemSelectPopupTest, NoFreeItemAndAnEmptySlotListNothing) {
    ASSERT_TRUE(started);
    // No item has been made and the remove place is not asked for, so there must be no rows at
    // all, not one empty row.
    EquipmentEquipSelectPopup::Show([this](std::shared_ptr<game::Equipment>) { ++calls; }, hero, false);
    Seconds(0.4f);
    EquipmentEquipSelectPopup* popup = EquipmentEquipSelectPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Rows().empty());
    // Closing without a choice must not be reported as one: a call with a null item could be taken
    // by the caller as a removal.
    popup->ClosePopup();
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
