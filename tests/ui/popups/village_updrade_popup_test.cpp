// The village upgrade over a fresh game: picks stopping at the level's need (the last may
// overshoot; only the need is priced and added), a level-up starting the next level at 0 and
// destroying every pick, locked items unpickable and a lock dropping a pick, the level filters,
// equipped items never listed, and the top level where nothing is picked or paid.
#include "ui/popups/village_updrade_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/town/village_upgrade_model.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::VillageUpdradePopup;
using ui::VillageUpdradePopupCell;
using ui::VillageUpdradePopupCellData;
using ui::VillageUpdradePopupCellSlot;

// A rune of level 4 is worth 17, the first level needs 100.
constexpr int32_t kRuneLevel = 4;
// Five runes make 85 and six make 102, so six is the smallest number that fills an empty first
// level.
constexpr int32_t kRuneExp = 17;
constexpr int32_t kFirstNeed = 100;

class VillageUpdradePopupTest : public uitest::TownPopupFixture {
protected:
    // Runs 24 frames after asking for the popup, then returns the current instance, which is null
    // if none opened; tests check it before use.
    VillageUpdradePopup* Open() {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::VillageUpdradePopup, true, ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return VillageUpdradePopup::Instance();
    }
    // Compares the rune object and not its values, so runes of the same kind and level are told
    // apart. It sees only what the grid's cells hold and gives null for a rune that is not among
    // them, which callers do not check.
    static VillageUpdradePopupCellSlot* SlotOf(VillageUpdradePopup* popup,
                                               const std::shared_ptr<game::Rune>& rune) {
        VillageUpdradePopupCellSlot* found = nullptr;
        popup->Grid->IterateAction<VillageUpdradePopupCell>([&](VillageUpdradePopupCell& cell) {
            for (const auto& slot : cell.Slots) {
                // A slot can be missing or hold no material, so both are checked before the rune
                // is read.
                if (slot && slot->Material() != nullptr && slot->Material()->Rune() == rune) {
                    found = slot.Get();
                }
            }
        });
        return found;
    }
    // Counts the rows' data and not the cells, so the number does not depend on what is in view.
    static int Listed(VillageUpdradePopup* popup) {
        int count = 0;
        for (const auto& row : popup->Rows()) {
            count += row->Size();
        }
        return count;
    }
    // Writes the values straight in, with no level-up rule run, so it belongs before the popup
    // opens and draws them.
    static void Village(int32_t level, int32_t exp) {
        game::CommonStatus::Instance().VillageLevel.SetValue(level);
        game::CommonStatus::Instance().VillageEXP.SetValue(exp);
    }
};

TEST_F(VillageUpdradePopupTest, PicksStopAtTheNeedAndOnlyTheNeedIsPricedAndAdded) {
    // 90 of 100 leaves a need of 10, which a single rune worth 17 passes by 7.
    Village(0, 90);
    SetHeld(ZrResourceTypes::Gold, 1000000000);
    auto first = game::RuneModel::Make(0, kRuneLevel);
    auto second = game::RuneModel::Make(1, kRuneLevel);
    VillageUpdradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Price->Text(), "0");
    EXPECT_EQ(popup->Progress->Text(), "90.0%");
    SlotOf(popup, first)->Touch();
    EXPECT_EQ(VillageUpdradePopupCellData::SelectedExpSum(), kRuneExp);
    SlotOf(popup, second)->Touch();
    EXPECT_EQ(VillageUpdradePopupCellData::SelectedMaterials().size(), 1u) << "the need is reached";
    // The picks are still worth 17, but only the missing 10 is added and priced.
    EXPECT_EQ(VillageUpdradePopupCellData::FinalExpSum(), 10);
    EXPECT_EQ(popup->Progress->Text(), "100.0%");
    const game::ZrResource price = game::VillageUpgradeModel::Instance().GetPrice(10);
    EXPECT_EQ(popup->Price->Text(), price.AmountString());
    EXPECT_TRUE(popup->NextATT->gameObject()->ActiveSelf());

    popup->OnTouchUpgrade();
    Seconds(0.4f);
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    ui::AskWithPricePopup::Instance()->Buy();
    Seconds(0.4f);
    EXPECT_EQ(Held(ZrResourceTypes::Gold), 1000000000 - price.Amount());
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Level(), 1);
    // The 7 over the need is lost and not carried into level 1.
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Exp(), 0);
    EXPECT_EQ(game::RuneStatus::Instance().FindRune(first->UUID()), nullptr);
    // The refused second rune was never a pick, so the upgrade leaves it alone.
    EXPECT_NE(game::RuneStatus::Instance().FindRune(second->UUID()), nullptr);
    EXPECT_TRUE(VillageUpdradePopupCellData::SelectedMaterials().empty());
    EXPECT_EQ(popup->Price->Text(), "0");
    EXPECT_EQ(popup->Level->Text(),
              "Lv. 1/" + std::to_string(game::VillageUpgradeModel::Instance().MaxLevel()));
}

TEST_F(VillageUpdradePopupTest, ALevelUpStartsTheNextAtZeroAndDestroysEveryPick) {
    Village(0, 0);
    SetHeld(ZrResourceTypes::Gold, 1000000000);
    std::vector<std::shared_ptr<game::Rune>> runes;
    for (int i = 0; i < 7; ++i) {
        runes.push_back(game::RuneModel::Make(0, kRuneLevel));
    }
    VillageUpdradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const auto& rune : runes) {
        SlotOf(popup, rune)->Touch();
    }
    // 6 x 17 reaches 100; the seventh is refused.
    EXPECT_EQ(VillageUpdradePopupCellData::SelectedMaterials().size(), 6u);
    // The picks are worth 6 x 17 = 102 and are cut to the need of 100. The sixth is still taken
    // because five reach only 85.
    EXPECT_EQ(VillageUpdradePopupCellData::FinalExpSum(), kFirstNeed);
    popup->OnTouchUpgrade();
    Seconds(0.4f);
    ui::AskWithPricePopup::Instance()->Buy();
    Seconds(0.4f);
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Level(), 1);
    EXPECT_EQ(game::VillageUpgradeModel::Instance().Exp(), 0);
    // Seven were made and six used up; the list must drop them too without being opened again.
    EXPECT_EQ(game::RuneStatus::Instance().GetRunes().size(), 1u);
    EXPECT_EQ(Listed(popup), 1);
    EXPECT_EQ(popup->Progress->Text(), "0.0%");
}

TEST_F(VillageUpdradePopupTest, LockedItemsCannotBePickedAndLockingAPickDropsIt) {
    Village(0, 0);
    auto locked = game::RuneModel::Make(0, kRuneLevel);
    locked->SetLocked(true);
    auto rune = game::RuneModel::Make(0, kRuneLevel);
    auto equipped = game::RuneModel::Make(0, kRuneLevel);
    equipped->SetEquipped(true);
    VillageUpdradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(popup), 2) << "equipped items never appear";
    SlotOf(popup, locked)->Touch();
    EXPECT_TRUE(VillageUpdradePopupCellData::SelectedMaterials().empty());
    // The slot is kept because the lock button belongs to the same slot, whose selected mark is
    // checked at the end.
    VillageUpdradePopupCellSlot* slot = SlotOf(popup, rune);
    slot->Touch();
    ASSERT_EQ(VillageUpdradePopupCellData::SelectedMaterials().size(), 1u);
    // Locking an item that is already picked must take it out of the picks at once, and its worth
    // and price with it; otherwise a locked item could be used up.
    slot->Rune->LockButton->OnTouchButton();
    EXPECT_TRUE(rune->Locked());
    EXPECT_TRUE(VillageUpdradePopupCellData::SelectedMaterials().empty());
    EXPECT_EQ(VillageUpdradePopupCellData::SelectedExpSum(), 0);
    EXPECT_EQ(popup->Price->Text(), "0");
    EXPECT_FALSE(slot->Rune->Selected->ActiveSelf());
}

TEST_F(VillageUpdradePopupTest, FilterKListsLevelKMinusOne) {
    // Two runes share level 1, so the filtered count of 2 differs from that of the other levels
    // and from the full 4.
    for (int32_t level : {0, 1, 1, 2}) {
        game::RuneModel::Make(0, level);
    }
    VillageUpdradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->FilterLabels[0]->Text(), "Lv. ALL");
    // Labels count from 1 and levels from 0: the label with 2 stands for level 1.
    EXPECT_EQ(popup->FilterLabels[2]->Text(), "Lv.  2");
    EXPECT_EQ(Listed(popup), 4);
    EXPECT_EQ(popup->Rows()[0]->Get(0)->Level(), 0) << "lowest level first";
    popup->FilterToggles[2]->Set(true);
    // The filter holds the toggle's index less one, so toggle 2 gives 1 and toggle 0, which lists
    // everything, gives -1.
    EXPECT_EQ(popup->CurrentFilter(), 1);
    EXPECT_EQ(Listed(popup), 2);
    // The same tab again lists every level.
    popup->OnTouchTab1();
    EXPECT_EQ(popup->CurrentFilter(), -1);
    EXPECT_TRUE(popup->FilterToggles[0]->Value());
    EXPECT_EQ(Listed(popup), 4);
    popup->OnTouchTab2();
    EXPECT_EQ(popup->FilterLabels[0]->Text(), "★ ALL");
    // The runes made above do not belong to this tab, so its list is empty even with no level
    // filtered out.
    EXPECT_EQ(Listed(popup), 0);
}

TEST_F(VillageUpdradePopupTest, AtTheTopLevelNothingIsPickedOrPaid) {
    // Set before the popup opens, so the top level is what it first draws.
    Village(game::VillageUpgradeModel::Instance().MaxLevel(), 0);
    SetHeld(ZrResourceTypes::Gold, 1000);
    auto rune = game::RuneModel::Make(0, kRuneLevel);
    VillageUpdradePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Progress->Text(), "MAX");
    EXPECT_TRUE(popup->ProgressBar->gameObject()->ActiveSelf());
    // The rune is still listed and can be touched, but there is no need left to fill, so the pick
    // is refused.
    SlotOf(popup, rune)->Touch();
    EXPECT_TRUE(VillageUpdradePopupCellData::SelectedMaterials().empty());
    EXPECT_EQ(popup->Price->Text(), "0");
    // With nothing picked the touch must end before the question, leaving both the gold and the
    // rune as they were.
    popup->OnTouchUpgrade();
    Seconds(0.4f);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    EXPECT_EQ(Held(ZrResourceTypes::Gold), 1000);
    EXPECT_NE(game::RuneStatus::Instance().FindRune(rune->UUID()), nullptr);
}

}  // namespace
