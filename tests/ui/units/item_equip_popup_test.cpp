// The equipment and pet equip popups over a fresh game: the captain's slot first on every tier,
// rows of three slots, the automatic equipping as a table of cases for both families, the mark
// of an item made for another hero, removing through the select popup, and closing the pet
// popup telling the village.
#include "ui/units/item_equip_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/hero.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/units/hero_store_status.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/units/item_select_popup.h"

namespace {

using ui::EquipmentEquipPopup;
using ui::EquipmentItems;
using ui::PetEquipPopup;
using ui::PetItems;

constexpr int32_t kTierC = 0;
constexpr int32_t kTierB = 1;
// The hero index that stands for the captain. It serves both as the owner of an item made for the
// captain and as the index from which the captain's own Hero is built.
constexpr int32_t kCaptainIndex = 1000;

class ItemEquipPopupTest : public uitest::TownPopupFixture {
protected:
    // Lets 0.4 seconds of game time pass after the creation, so the tests look at a popup that has
    // had time to start and fill its grid. Items and stores must be set up before this call,
    // because the tests read the rows straight after it.
    template <typename Popup>
    Popup* Open(ui::ZrPopupType kind) {
        auto* popup = ui::PopupManager::Create<Popup>(kind);
        Seconds(0.4f);
        return popup;
    }
    // Opens the hero types 0 to count - 1 at one tier. Calls add up: opening type 0 at tier C and
    // then at tier B leaves a hero of that type on both tabs.
    static void OpenStores(int32_t count, int32_t tier) {
        for (int32_t type = 0; type < count; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(tier);
        }
    }
    static int32_t HeroIndex(int32_t type, int32_t tier) { return game::Hero::Make(type, tier)->HeroIndex(); }
    // Makes an item with exact stats, as numerators over 10000 (600 is 0.06), and registers it in
    // the status so that the popup can find it. Owner is the hero index the item is made for,
    // which says nothing about who wears it.
    static std::shared_ptr<game::Equipment> Equipment(int32_t owner, int32_t att, int32_t hp,
                                                      int32_t level = 0) {
        auto item = std::make_shared<game::Equipment>(game::EquipmentModel::MakeUUID(), owner, 0, level,
                                                      framework::SecValueRatio(att, 10000),
                                                      framework::SecValueRatio(hp, 10000));
        game::EquipmentStatus::Instance().Add(item);
        return item;
    }
    // The pet counterpart of Equipment: the same scale of 10000, with damage, double and triple
    // attack in the order in which the case table lists them.
    static std::shared_ptr<game::Pet> Pet(int32_t owner, int32_t damage, int32_t twice, int32_t thrice) {
        auto pet = std::make_shared<game::Pet>(
            game::PetModel::MakeUUID(), owner, 0, 0, framework::SecValueRatio(damage, 10000),
            framework::SecValueRatio(twice, 10000), framework::SecValueRatio(thrice, 10000));
        game::PetStatus::Instance().Add(pet);
        return pet;
    }
};

TEST_F(ItemEquipPopupTest, TheCaptainLeadsEveryTierAndFiveSlotsMakeTwoRows) {
    ASSERT_TRUE(started);
    // Four heroes and the captain give tier C five slots, split 3 + 2. Tier B gets one hero and
    // the captain, so two slots in a single row.
    OpenStores(4, kTierC);
    OpenStores(1, kTierB);
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>(ui::ZrPopupType::EquipmentEquipPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), kTierC);
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_EQ(popup->Rows()[0]->Size(), 3);
    EXPECT_EQ(popup->Rows()[1]->Size(), 2);
    EXPECT_TRUE(popup->Rows()[0]->Get(0)->TargetHero().IsCaptain());
    bool thirdHidden = false;
    popup->Grid->IterateAction<ui::ItemEquipCell<EquipmentItems>>(
        [&](ui::ItemEquipCell<EquipmentItems>& cell) {
            // The cell is found by the row it shows, so the check doesn't depend on the order in
            // which the grid visits its cells. The flag starts false, so a second row without a
            // cell fails the test too.
            if (cell.Data() == popup->Rows()[1].get()) {
                // A cell has three slots even when its row holds two. The spare one must be both
                // hidden and without data, or it could still show or answer for a hero from an
                // earlier row.
                thirdHidden = !cell.Slots[2]->gameObject()->ActiveSelf() && cell.Slots[2]->Data() == nullptr;
            }
        });
    EXPECT_TRUE(thirdHidden);
    // Every slot of the row views stands in a grid cell of its own within the 28.
    std::vector<int> cells;
    popup->Grid->IterateAction<ui::ItemEquipCell<EquipmentItems>>(
        [&](ui::ItemEquipCell<EquipmentItems>& cell) {
            for (auto& slot : cell.Slots) {
                if (slot->Data() != nullptr) {
                    EXPECT_LT(slot->GridCell(), 28);
                    // The count is taken before the slot's own cell is added, so it must be 0; a 1
                    // would mean that two slots share a grid cell.
                    EXPECT_EQ(std::count(cells.begin(), cells.end(), slot->GridCell()), 0);
                    cells.push_back(slot->GridCell());
                }
            }
        });
    EXPECT_EQ(cells.size(), 5u);

    popup->OnTab2();
    EXPECT_EQ(popup->CurrentTab(), kTierB);
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(popup->Rows()[0]->Size(), 2);
    EXPECT_TRUE(popup->Rows()[0]->Get(0)->TargetHero().IsCaptain());
    // The tab that was shown must stay, along with its tier, when the touched tier has no hero.
    popup->OnTab3();
    EXPECT_EQ(popup->CurrentTab(), kTierB) << "no tier A hero: the tab changes nothing";
}

// Stats of an item: ATT and HP raises, or a pet's damage, double and triple attack.
struct HeldItem {
    // Chooses the owner: the captain if true, otherwise the one hero the test opens on the case's
    // tier.
    bool forCaptain;
    // Equipment reads the first two values and ignores the third, which the table leaves at 0.
    std::array<int32_t, 3> stats;
};
struct AutoEquipCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    bool pets;
    int32_t tier;
    // The order matters: the items are made in this order, and equal scores are settled by it.
    std::vector<HeldItem> items;
    // Indexes into items; -1: nothing worn.
    int heroWears;
    int captainWears;
};

class ItemAutoEquipTest : public ItemEquipPopupTest, public ::testing::WithParamInterface<AutoEquipCase> {};

// Opens a single hero on the case's tier, makes the items, touches the tab and then the automatic
// equipping, and compares what the hero and the captain wear with the table. The captain is
// checked on tier B too, where he has a slot but must stay as he was.
TEST_P(ItemAutoEquipTest, TheTiersHeroesWearTheirBestOwnItem) {
    ASSERT_TRUE(started);
    const AutoEquipCase& c = GetParam();
    OpenStores(1, c.tier);
    const int32_t hero = HeroIndex(0, c.tier);
    // Raw pointers, compared by address later. The shared pointers returned by the helpers are
    // dropped at once, so these rely on the status to keep the items alive.
    std::vector<game::EquippableItem*> items;
    for (const HeldItem& held : c.items) {
        const int32_t owner = held.forCaptain ? kCaptainIndex : hero;
        if (c.pets) {
            items.push_back(Pet(owner, held.stats[0], held.stats[1], held.stats[2]).get());
        } else {
            items.push_back(Equipment(owner, held.stats[0], held.stats[1]).get());
        }
    }
    // Builds the hero anew from his index, so the answer comes from the stored status and not from
    // a Hero object the popup may hold.
    auto worn = [&](int32_t index) -> game::EquippableItem* {
        std::shared_ptr<game::Hero> unit = game::Hero::MakeByIndex(index);
        return c.pets ? unit->Status().Pet() : unit->Status().Equipment();
    };
    auto expected = [&](int i) { return i < 0 ? nullptr : items[static_cast<size_t>(i)]; };
    if (c.pets) {
        PetEquipPopup* popup = Open<PetEquipPopup>(ui::ZrPopupType::PetEquipPopup);
        ASSERT_NE(popup, nullptr);
        // The tab comes first, because the automatic equipping is meant for the tier on show;
        // afterwards the popup must still be on that tab.
        popup->OnTouchTab(c.tier);
        popup->OnTouchAutoEquip();
        EXPECT_EQ(popup->CurrentTab(), c.tier);
    } else {
        EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>(ui::ZrPopupType::EquipmentEquipPopup);
        ASSERT_NE(popup, nullptr);
        popup->OnTouchTab(c.tier);
        popup->OnTouchAutoEquip();
        EXPECT_EQ(popup->CurrentTab(), c.tier);
    }
    EXPECT_EQ(worn(hero), expected(c.heroWears));
    EXPECT_EQ(worn(kCaptainIndex), expected(c.captainWears));
}

// In the first case the hero's items add up to 1200, 1500 and 1500, so the earlier of the two
// equals, index 1, wins. Among the pets, 800/99/99 loses on damage alone, 900/50/10 loses on the
// double attack, and 900/70/8 beats 900/70/5 on the triple one, giving index 2. An item owned by
// someone else is passed over even when nothing else is there, hence the -1 entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemAutoEquipTest,
    ::testing::Values(
        AutoEquipCase{
            "BestScoreFirstOfEquals",
            false,
            kTierC,
            {{false, {600, 600, 0}}, {false, {1000, 500, 0}}, {false, {500, 1000, 0}}, {true, {10, 10, 0}}},
            1,
            3},
        AutoEquipCase{
            "CaptainOnlyOnTierC", false, kTierB, {{false, {100, 100, 0}}, {true, {900, 900, 0}}}, 0, -1},
        AutoEquipCase{"PetsByRatioThenDoubleThenTriple",
                      true,
                      kTierC,
                      {{false, {900, 50, 10}},
                       {false, {900, 70, 5}},
                       {false, {900, 70, 8}},
                       {false, {800, 99, 99}},
                       {true, {1, 1, 1}}},
                      2,
                      4},
        AutoEquipCase{"PetsCaptainOnlyOnTierC", true, kTierB, {{true, {900, 9, 9}}}, -1, -1},
        AutoEquipCase{"AnotherHerosItemIsNeverTaken", false, kTierC, {{true, {900, 900, 0}}}, -1, 0}),
    [](const ::testing::TestParamInfo<AutoEquipCase>& info) { return std::string(info.param.name); });

TEST_F(ItemEquipPopupTest, AnItemForAnotherHeroIsMarkedAndRemovingEmptiesTheSlot) {
    ASSERT_TRUE(started);
    OpenStores(2, kTierC);
    const int32_t first = HeroIndex(0, kTierC);
    const int32_t second = HeroIndex(1, kTierC);
    auto foreign = Equipment(second, 500, 500);
    auto own = Equipment(second, 100, 100);
    // Set directly on the status, which accepts an item made for the second hero. That gives the
    // first hero a foreign item before the popup draws its slots.
    game::Hero::MakeByIndex(first)->Status().SetEquipment(foreign.get());
    game::Hero::MakeByIndex(second)->Status().SetEquipment(own.get());
    EquipmentEquipPopup* popup = Open<EquipmentEquipPopup>(ui::ZrPopupType::EquipmentEquipPopup);
    ASSERT_NE(popup, nullptr);
    ui::ItemEquipCellSlot<EquipmentItems>* slot = popup->SlotOf(first);
    ASSERT_NE(slot, nullptr);
    // The foreign item counts as worn and carries the mark as well; the second hero, wearing his
    // own, shows no mark.
    EXPECT_TRUE(slot->Decrease->ActiveSelf());
    EXPECT_TRUE(slot->Equipped->ActiveSelf());
    EXPECT_FALSE(popup->SlotOf(second)->Decrease->ActiveSelf());

    // The slot's select popup lists the remove place first; it empties the slot.
    slot->OnTouchSlot();
    Seconds(0.4f);
    ui::EquipmentEquipSelectPopup* select = ui::EquipmentEquipSelectPopup::Instance();
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(select->Rows().empty());
    EXPECT_TRUE(select->Rows()[0]->HasRemovePlace());
    ui::ItemSelectCellSlot<EquipmentItems>* remove = nullptr;
    select->Grid->IterateAction<ui::ItemSelectCell<EquipmentItems>>(
        [&](ui::ItemSelectCell<EquipmentItems>& cell) {
            if (cell.Data() == select->Rows()[0].get()) {
                // The remove place is the first slot of the first row, ahead of the items.
                remove = cell.Slots[0].Get();
            }
        });
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->UnEquipButton->ActiveSelf());
    // On the remove place the equip touch takes the worn item off. The wait then lets the select
    // popup close before its Instance is checked.
    remove->OnTouchEquip();
    Seconds(0.4f);
    EXPECT_EQ(ui::EquipmentEquipSelectPopup::Instance(), nullptr);
    EXPECT_EQ(game::Hero::MakeByIndex(first)->Status().Equipment(), nullptr);
    EXPECT_FALSE(foreign->Equipped());
    // The slot pointer was taken before the removal, so this also shows that the same slot view is
    // redrawn in place.
    EXPECT_TRUE(slot->Empty->ActiveSelf());
    EXPECT_FALSE(slot->Decrease->ActiveSelf());

    // Now empty, the slot's list has no remove place.
    slot->OnTouchSlot();
    Seconds(0.4f);
    // Asked for again, since the earlier select popup is closed and its pointer must not be used.
    // The rows are not empty even without the remove place: the item just taken off is free and
    // listed again.
    select = ui::EquipmentEquipSelectPopup::Instance();
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(select->Rows().empty());
    EXPECT_FALSE(select->Rows()[0]->HasRemovePlace());
}

TEST_F(ItemEquipPopupTest, ClosingThePetPopupRedrawsTheVillagesPetsTheEquipmentPopupDoesNot) {
    ASSERT_TRUE(started);
    // The equipment popup goes first, while the count of pet updates is still 0, so its closing
    // can be judged alone. The pet popup must then raise the count to exactly 1. Both closings
    // must give the menu back.
    EquipmentEquipPopup* equipment = Open<EquipmentEquipPopup>(ui::ZrPopupType::EquipmentEquipPopup);
    ASSERT_NE(equipment, nullptr);
    equipment->ClosePopup();
    Seconds(0.4f);
    EXPECT_EQ(views.petUpdates, 0);
    EXPECT_TRUE(views.menuEnabled);
    PetEquipPopup* pets = Open<PetEquipPopup>(ui::ZrPopupType::PetEquipPopup);
    ASSERT_NE(pets, nullptr);
    EXPECT_FALSE(views.menuEnabled);
    pets->ClosePopup();
    Seconds(0.4f);
    EXPECT_EQ(views.petUpdates, 1);
    EXPECT_TRUE(views.menuEnabled);
}

}  // namespace
