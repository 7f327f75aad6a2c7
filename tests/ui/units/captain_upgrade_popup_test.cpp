// The captain upgrade popup over a fresh game: costume 0 worn and the other ten priced, a costume
// bought after the price question, levelled for its own level's gems up to its last level and
// worn; the captain's panel buying 50 gold levels at their summed price; a gain that goes after
// 1.5 s even at time scale 0.
#include "ui/units/captain_upgrade_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/town/hero_upgrade.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "tests/ui/units/captain_cells.h"
#include "ui/popup/ask_with_price_popup.h"

namespace {

using game::CaptainCostumeTypes;
using game::CaptainModel;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::CaptainUpgradePopup;
using ui::CaptainUpgradePopupCostumeCell;
using ui::CaptainUpgradePopupCostumeCellData;

// The tests change the engine's time scale and the held resources. Each one sets the resources it
// relies on itself, and the destructor puts the time scale back.
class CaptainUpgradePopupTest : public uitest::TownPopupFixture {
protected:
    // The time scale is static state and outlives the fixture. Resetting it here instead of at the
    // end of a test also covers a test that stops at a failed ASSERT after setting the scale to 0.
    ~CaptainUpgradePopupTest() override { engine::Time::SetTimeScale(1); }
    // Creates the popup through the manager and lets 0.4 s pass before asking for the instance, so
    // callers work on a popup that has had time to open. The same call serves to reopen it after a
    // close.
    CaptainUpgradePopup* Open() {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::CaptainUpgradePopup, true, ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return CaptainUpgradePopup::Instance();
    }
    // Gives 0 both when the line has no price and when the price has no gem part. A caller has to
    // check for more than 0 before using the result as an amount to pay.
    static int64_t GemsOf(game::Upgradable& line) {
        game::ZrResourceSet* price = line.Price();
        const game::ZrResource* gems = price != nullptr ? price->Get(ZrResourceTypes::Gem) : nullptr;
        return gems != nullptr ? gems->Amount() : 0;
    }
};

TEST_F(CaptainUpgradePopupTest, AFreshSaveWearsCostumeZeroAndPricesTheOtherTen) {
    ASSERT_TRUE(started);
    CaptainUpgradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Grid->Count(), 11);
    for (int32_t type = 0; type < 11; ++type) {
        // The cast gives null for missing data as well as for data of another type, so the ASSERT
        // below covers both. The grid's index is used as the costume type: index 0 is the one
        // worn.
        auto* data = dynamic_cast<CaptainUpgradePopupCostumeCellData*>(popup->Grid->GetCellData(type));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->IsOpened(), type == 0) << type;
        EXPECT_EQ(data->IsEquipped(), type == 0) << type;
        if (type > 0) {
            EXPECT_GT(data->OpenPrice().Amount(), 0) << type;
        }
    }
    // The loop above checked the data. From here the cell views are checked, which show or hide
    // their buttons by that data.
    CaptainUpgradePopupCostumeCell* worn = uitest::CostumeCellOf(popup, 0);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->Equipped->ActiveSelf());
    EXPECT_FALSE(worn->EquipButton->ActiveSelf());
    CaptainUpgradePopupCostumeCell* second = uitest::CostumeCellOf(popup, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->PurchaseButton->ActiveSelf());
    EXPECT_TRUE(second->CanNotEquip->ActiveSelf());
    // Grid index 1 goes with Costume2, because types count from 0 and the enumerators' numbers
    // from 1. The same shift explains the value 1 for CurrentCostume after this costume is
    // equipped.
    EXPECT_EQ(second->PurchasePrice->Text(),
              CaptainModel::CostumeOpenPrice(CaptainCostumeTypes::Costume2).AmountString());
}

TEST_F(CaptainUpgradePopupTest, ACostumeIsBoughtLevelledForItsOwnLevelsGemsAndWorn) {
    ASSERT_TRUE(started);
    const int64_t openPrice = CaptainModel::CostumeOpenPrice(CaptainCostumeTypes::Costume2).Amount();
    // Holding exactly the opening price makes the balance after the purchase exactly 0, so a
    // charge of any other size would show.
    SetHeld(ZrResourceTypes::Gem, openPrice);
    CaptainUpgradePopup* popup = Open();
    CaptainUpgradePopupCostumeCell* cell = uitest::CostumeCellOf(popup, 1);
    ASSERT_NE(cell, nullptr);
    // The touch only asks the question. The payment is made by Buy() on the popup that comes up,
    // so there has to be a wait between the two.
    cell->OnTouchPurchase();
    Seconds(0.4f);
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    ask->Buy();
    Seconds(0.5f);
    EXPECT_TRUE(CaptainModel::IsOpened(CaptainCostumeTypes::Costume2));
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 0);
    EXPECT_TRUE(cell->UpgradeButton->ActiveSelf());
    EXPECT_TRUE(cell->EquipButton->ActiveSelf());

    // An upgrade pays the gems of the level it leaves.
    std::unique_ptr<game::Upgradable> line = CaptainModel::GetUpgradable(CaptainCostumeTypes::Costume2);
    // Read before the level is raised. After the upgrade the costume stands at another level, and
    // its price would no longer be the amount that was paid.
    const int64_t levelPrice = GemsOf(*line);
    ASSERT_GT(levelPrice, 0);
    EXPECT_EQ(cell->UpgradePrice->Text(), framework::Util::ToAmountString(levelPrice));
    // The purchase used up the gems, so this touch has nothing to pay with and must leave the
    // level at 1.
    cell->OnTouchUpgrade();
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 1) << "short of gems";
    SetHeld(ZrResourceTypes::Gem, levelPrice);
    cell->OnTouchUpgrade();
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), 2);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 0);

    // At the last level nothing is paid or raised.
    SetHeld(ZrResourceTypes::Gem, 4'000'000'000);
    // The line is fetched anew on each pass so that HasMoreLevel answers for the level just
    // reached. The ASSERT inside also ends the loop: were an upgrade refused, the condition would
    // stay true forever.
    while (CaptainModel::GetUpgradable(CaptainCostumeTypes::Costume2)->HasMoreLevel()) {
        const int32_t before = CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value();
        cell->OnTouchUpgrade();
        ASSERT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), before + 1);
    }
    // Taken after the loop, so the next touch is the only thing that could change the gems or the
    // level.
    const int64_t gems = Held(ZrResourceTypes::Gem);
    const int32_t top = CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value();
    cell->OnTouchUpgrade();
    EXPECT_EQ(CaptainModel::CostumeLevel(CaptainCostumeTypes::Costume2).Value(), top);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems);
    EXPECT_TRUE(cell->MaxButton->ActiveSelf());
    EXPECT_FALSE(cell->UpgradeButton->ActiveSelf());

    // Buying and levelling leave the viewed costume at 0; it moves to 1 with the equip touch
    // below.
    const int32_t viewCostume = popup->ViewCostume();
    EXPECT_EQ(viewCostume, 0);
    cell->OnTouchEquip();
    EXPECT_EQ(game::CaptainStatus::Instance().CurrentCostume.Value(), 1);
    EXPECT_EQ(popup->ViewCostume(), 1);
    EXPECT_TRUE(cell->Equipped->ActiveSelf());
    EXPECT_TRUE(uitest::CostumeCellOf(popup, 0)->EquipButton->ActiveSelf());
}

TEST_F(CaptainUpgradePopupTest, StepTwoBuysFiftyLevelsAtTheirSumAndTheGainGoesAfterItsTime) {
    ASSERT_TRUE(started);
    SetHeld(ZrResourceTypes::Gold, 4'000'000'000'000'000);
    CaptainUpgradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Selects the step of 50 levels, which both the attack and the health label then show.
    popup->TouchUpgrade3();
    ui::CaptainUpgradePopupUpgradeParts& parts = *popup->UpgradeParts;
    EXPECT_EQ(parts.ATTLevelupStep->Text(), "Lv +50");
    EXPECT_EQ(parts.HPLevelupStep->Text(), "Lv +50");
    std::shared_ptr<game::Hero> captain = game::Hero::MakeCaptainWithCurrentCostume();
    std::unique_ptr<game::Upgradable> att = game::HeroUpgrade::GoldLine(*captain, game::HeroStatLine::ATT);
    const int32_t level = att->Level();
    int64_t sum = 0;
    // Works out the expected price without the popup. Each pass raises a fresh clone by l - level
    // and reads the price there: the first by 0, the last by 49, which makes 50 prices. Raising
    // one shared clone instead would add the offsets up.
    for (int32_t l = level; l < level + 50; ++l) {
        std::unique_ptr<game::Upgradable> at = att->Clone();
        at->LevelUp(l - level, true);
        sum += at->Price()->Get(ZrResourceTypes::Gold)->Amount();
    }
    EXPECT_EQ(parts.ATTPrice->Text(), framework::Util::ToAmountString(sum));
    const int64_t gold = Held(ZrResourceTypes::Gold);
    // Set before the touch so that the gain's whole showing falls into stopped game time. A timer
    // running on scaled time would never end and the last check below would fail.
    engine::Time::SetTimeScale(0);
    parts.OnTouchATTUpgrade();
    EXPECT_EQ(game::HeroUpgrade::GoldLine(*captain, game::HeroStatLine::ATT)->Level(), level + 50);
    EXPECT_EQ(gold - Held(ZrResourceTypes::Gold), sum);
    EXPECT_TRUE(parts.ATTIncrease->gameObject()->ActiveSelf());
    // The two waits stand on either side of the 1.5 s: at 1.4 s the gain is still shown, at 1.6 s
    // it is gone.
    Seconds(1.4f);
    EXPECT_TRUE(parts.ATTIncrease->gameObject()->ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(parts.ATTIncrease->gameObject()->ActiveSelf());

    // The step is the popup's own and survives reopening.
    popup->ClosePopup();
    Seconds(0.5f);
    // No step is touched after reopening, so the "+50" can only come from the earlier choice.
    EXPECT_EQ(Open()->StepLabel->Text(), "+50");
}

}  // namespace
