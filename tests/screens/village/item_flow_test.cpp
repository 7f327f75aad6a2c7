// The item popups as the player reaches them on the main screen, by taps, over a save holding 60
// items: the laboratory from the menu; in the equipment inventory an item locked, the rest
// selected by select-all and sold; the pets selected and disassembled; rune space bought; three
// runes combined into one; two runes fed to the village for its next level; resources, item
// counts, the village level and the lock all still there after the game starts again.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/common_status.h"
#include "game/items/equipment_model.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_model.h"
#include "game/items/pet_status.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/town/village_upgrade_model.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/support/starting_state.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/village_updrade_popup.h"
#include "ui/units/item_combine_popup.h"
#include "ui/units/item_inventory_popup.h"
#include "ui/units/laboratory_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;

constexpr int32_t kCaptainIndex = 1000;
constexpr int kRunes = 25;
constexpr int kEquipment = 20;
constexpr int kPets = 15;
constexpr int64_t kSoulStones = 200;
constexpr int64_t kGold = 100'000'000;
constexpr int32_t kVillageExp = 90;
// Gold the village earns over the test's few seconds, at most.
constexpr int64_t kIncomeAllowance = 500;

class ItemFlowTest : public screenstest::MainScreenFixture {
protected:
    // A place of the list's first row: the frame (at the path under the place) that takes the tap.
    template <typename Cell>
    static engine::GameObject* Place(ui::UIReuseGrid* grid, int index, const std::string& frame = "Frame") {
        engine::GameObject* found = nullptr;
        grid->IterateAction<Cell>([&](Cell& cell) {
            if (found == nullptr && cell.Data() != nullptr && cell.Data()->Index() == 0) {
                found = Find(cell.Slots[static_cast<size_t>(index)].Get(), frame);
            }
        });
        EXPECT_NE(found, nullptr);
        return found;
    }
    void Yes() {
        ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr);
        TapAndSettle(Find(ui::YesOrNoPopup::Instance(), "Window/YesButton"));
    }
    void Buy() {
        ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
        TapAndSettle(Find(ui::AskWithPricePopup::Instance(), "Window/BuyButton"));
    }
    template <typename Popup>
    void Close(Popup* popup) {
        TapAndSettle(Find(popup, "Window/CloseButton"));
        ASSERT_TRUE(Until([] { return Popup::Instance() == nullptr; }));
    }
};

TEST_F(ItemFlowTest, LockSellDisassembleBuySpaceCombineAndRaiseTheVillageAreSaved) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (int i = 0; i < kRunes; ++i) {
        game::RuneModel::Make(i % 16, 0);
    }
    for (int i = 0; i < kEquipment; ++i) {
        game::EquipmentModel::Make(kCaptainIndex, 0);
    }
    for (int i = 0; i < kPets; ++i) {
        game::PetModel::Make(kCaptainIndex, 0);
    }
    SetHeld(ZrResourceTypes::SoulStone, kSoulStones);
    SetHeld(ZrResourceTypes::FameCoin, 0);
    SetHeld(ZrResourceTypes::Gold, kGold);
    game::CommonStatus::Instance().VillageEXP.SetValue(kVillageExp);
    // The items come from the save.
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(game::RuneStatus::Instance().GetRunes().size() +
                  game::EquipmentStatus::Instance().GetEquipments().size() +
                  game::PetStatus::Instance().GetPets().size(),
              60u);

    TapAndSettle(Find(Menu(), "Buttons/Laboratory"));
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);

    // Equipment: the first item locked, select-all takes the other 19, sold: one soul stone for
    // each full ten of level 0.
    TapAndSettle(Find(lab, "Window/EquipmentInventory"));
    ui::EquipmentInventoryPopup* equipment = ui::EquipmentInventoryPopup::Instance();
    ASSERT_NE(equipment, nullptr);
    std::shared_ptr<game::Equipment> locked = equipment->Rows()[0]->Get(0);
    engine::GameObject* lockButton = nullptr;
    equipment->Grid->IterateAction<ui::EquipmentInventoryPopupCell>(
        [&](ui::EquipmentInventoryPopupCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == 0) {
                lockButton = cell.Slots[0]->LockButton->gameObject();
            }
        });
    ASSERT_NE(lockButton, nullptr);
    TapAndSettle(lockButton);
    EXPECT_TRUE(locked->Locked());
    TapAndSettle(Find(equipment, "Window/Bottom/SelectAllButton"));
    EXPECT_EQ(ui::EquipmentInventoryPopup::Selection().size(), 19u);
    EXPECT_EQ(equipment->SellReward->Text(), "1 (9/10)");
    TapAndSettle(Find(equipment, "Window/Bottom/SellButton"));
    ASSERT_NO_FATAL_FAILURE(Yes());
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), kSoulStones + 1);
    EXPECT_EQ(equipment->InventorySize->Text(), "[FFFFFF]1[-]/50");
    ASSERT_NO_FATAL_FAILURE(Close(equipment));

    // Pets: all 15 disassembled for fame coins.
    TapAndSettle(Find(lab, "Window/PetInventory"));
    ui::PetInventoryPopup* pets = ui::PetInventoryPopup::Instance();
    ASSERT_NE(pets, nullptr);
    TapAndSettle(Find(pets, "Window/Bottom/SelectAllButton"));
    const int64_t fame = kPets * game::PetModel::DisassemReward(0).Amount();
    EXPECT_EQ(pets->DisassemReward->Text(), std::to_string(fame));
    TapAndSettle(Find(pets, "Window/Bottom/DisassembleButton"));
    ASSERT_NO_FATAL_FAILURE(Yes());
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), fame);
    EXPECT_TRUE(pets->Rows().empty());
    ASSERT_NO_FATAL_FAILURE(Close(pets));

    // Runes: 25 more places for 50 soul stones.
    TapAndSettle(Find(lab, "Window/RuneInventory"));
    ui::RuneInventoryPopup* runes = ui::RuneInventoryPopup::Instance();
    ASSERT_NE(runes, nullptr);
    TapAndSettle(Find(runes, "Window/Bottom/InventoryBuyButton"));
    ASSERT_NO_FATAL_FAILURE(Buy());
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 75);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), kSoulStones + 1 - 50);
    EXPECT_EQ(runes->InventorySize->Text(), "[FFFFFF]25[-]/75");
    ASSERT_NO_FATAL_FAILURE(Close(runes));

    // Three runes combined: level 0 always rises.
    TapAndSettle(Find(lab, "Window/RuneCombine"));
    ui::RuneCombinePopup* combine = ui::RuneCombinePopup::Instance();
    ASSERT_NE(combine, nullptr);
    for (int i = 0; i < 3; ++i) {
        TapAndSettle(Place<ui::RuneCombinePopupCell>(combine->Grid.Get(), i));
    }
    ASSERT_EQ(ui::RuneCombinePopup::Picks().size(), 3u);
    const int64_t price = game::RuneModel::CombinePrice(0).Amount();
    EXPECT_EQ(combine->CombinePrice->Text(), std::to_string(price));
    const int64_t soulBefore = Held(ZrResourceTypes::SoulStone);
    TapAndSettle(Find(combine, "Window/Picks/CombineEnabled"));
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), soulBefore - price);
    auto* result = ui::PopupManager::Instance()->Popups().back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(result, nullptr);
    TapAndSettle(Find(result, "Window/OkButton"));
    ASSERT_NO_FATAL_FAILURE(Close(combine));
    EXPECT_EQ(game::RuneStatus::Instance().GetRunes().size(), static_cast<size_t>(kRunes - 2));

    // The village: two level-0 runes (5 each) fill the last 10 of the first level.
    TapAndSettle(Find(lab, "Window/VillageUpgrade"));
    ui::VillageUpdradePopup* village = ui::VillageUpdradePopup::Instance();
    ASSERT_NE(village, nullptr);
    for (int i = 0; i < 2; ++i) {
        TapAndSettle(Place<ui::VillageUpdradePopupCell>(village->Grid.Get(), i, "Rune/Frame"));
    }
    ASSERT_EQ(ui::VillageUpdradePopupCellData::SelectedMaterials().size(), 2u);
    const game::ZrResource gold = game::VillageUpgradeModel::Instance().GetPrice(10);
    EXPECT_EQ(village->Price->Text(), gold.AmountString());
    TapAndSettle(Find(village, "Window/Bottom/UpgradeButton"));
    const int64_t goldBefore = Held(ZrResourceTypes::Gold);
    ASSERT_NO_FATAL_FAILURE(Buy());
    // The village's heroes earn a little gold meanwhile.
    const int64_t spent = goldBefore - Held(ZrResourceTypes::Gold);
    EXPECT_LE(spent, gold.Amount());
    EXPECT_GT(spent, gold.Amount() - kIncomeAllowance);
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Level(), 1);
    EXPECT_EQ(village->Level->Text().rfind("Lv. 1/", 0), 0u);
    ASSERT_NO_FATAL_FAILURE(Close(village));

    const int64_t soul = Held(ZrResourceTypes::SoulStone);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), soul);
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), fame);
    EXPECT_LT(Held(ZrResourceTypes::Gold), kGold - gold.Amount() + kIncomeAllowance);
    EXPECT_EQ(game::RuneStatus::Instance().GetRunes().size(), static_cast<size_t>(kRunes - 4));
    EXPECT_EQ(game::RuneStatus::Instance().InventorySize.Value(), 75);
    EXPECT_EQ(game::PetStatus::Instance().GetPets().size(), 0u);
    const auto kept = game::EquipmentStatus::Instance().GetEquipments();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0]->Locked());
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Level(), 1);
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Exp(), 0);
    const auto levels =
        game::RuneStatus::Instance().GetRunes([](const game::Rune& rune) { return rune.Level() == 1; });
    EXPECT_EQ(levels.size(), 1u) << "the combined rune";
}

}  // namespace
