// The item combines over a fresh game: the first pick narrowing the list to its level (its chance
// shown) and the last dropped widening it again, the top level never listed, four picks costing
// twice and showing only the fourth, select-all filling up to what is paid and free, a combine of
// nine reporting its results per level and spending the price shown, four pets a row, and a
// combine without picks doing nothing.
#include "ui/units/item_combine_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "game/core/zr_resource.h"
#include "game/items/pet_model.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "tests/game/items/rune_fixture.h"
#include "tests/support/scoped_random.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/toast_popup.h"

namespace {

using framework::TextManager;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::PetCombinePopup;
using ui::RuneCombinePopup;

// Makes runes or pets in the saved inventory, opens the combine popup over them and picks items
// through its static functions, then checks the list, the price, the buttons and the soul stones
// left. The rule behind most numbers is that one combine takes three items of the same level. The
// picks are shared static state, which closing the popup empties. Items, holdings and any replaced
// tables have to be in place before the popup opens, because it draws its list from them.
constexpr uint64_t kSeed = 1;

class ItemCombinePopupTest : public uitest::TownPopupFixture {
protected:
    // One test replaces the rune tables, which are static. Resetting them in the destructor also
    // covers a test that leaves early on a failed assertion.
    ~ItemCombinePopupTest() override { game::RuneModel::UseTables(); }
    RuneCombinePopup* OpenRunes() {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::RuneCombinePopup, true, ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return RuneCombinePopup::Instance();
    }
    // Making a rune also adds it to the inventory, so tests may drop the returned pointer and
    // still find the rune in the list.
    static std::shared_ptr<game::Rune> Rune(int32_t level, int32_t type = 0) {
        return game::RuneModel::Make(type, level);
    }
    // Goes through the rows from first to last and each row from its first item, so the levels
    // come out in the order of the list.
    static std::vector<int32_t> ListedLevels(const RuneCombinePopup* popup) {
        std::vector<int32_t> levels;
        for (const auto& row : popup->Rows()) {
            for (int i = 0; i < row->Size(); ++i) {
                levels.push_back(row->Get(i)->Level());
            }
        }
        return levels;
    }
    // Formats the amount through the resource's own text, so the checks do not depend on how
    // numbers are written.
    static std::string Price(int64_t amount) {
        return game::ZrResource(ZrResourceTypes::SoulStone, amount).AmountString();
    }
};

TEST_F(ItemCombinePopupTest, TheFirstPickNarrowsTheListToItsLevelAndTheTopLevelIsNeverListed) {
    // Levels count from 0, so the highest one is one below the number of levels.
    const int32_t top = game::RuneModel::MaxLevel() - 1;
    Rune(0);
    Rune(1);
    auto pick = Rune(2);
    Rune(2);
    Rune(top);
    RuneCombinePopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    // Five runes were made but four are listed, highest level first; the one at the top level is
    // left out.
    EXPECT_EQ(ListedLevels(popup), (std::vector<int32_t>{2, 2, 1, 0}));
    EXPECT_EQ(popup->CombinePrice->Text(), "-");
    EXPECT_EQ(popup->Probability->Text(), "");
    EXPECT_FALSE(popup->CheckBoxCollider->Enabled());

    RuneCombinePopup::SelectItem(pick, true);
    EXPECT_EQ(ListedLevels(popup), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(popup->Probability->Text(), "90%");
    EXPECT_EQ(popup->CombinePrice->Text(), Price(game::RuneModel::CombinePrice(2).Amount()));
    EXPECT_TRUE(popup->CheckBoxCollider->Enabled());
    // One pick is not a full set of three, so the combine button stays disabled although a price
    // is shown.
    EXPECT_TRUE(popup->CombineDisabled->ActiveSelf());

    // Dropping the last pick removes the level filter, and the list, the price and the check box
    // return to where they started.
    RuneCombinePopup::SelectItem(pick, false);
    EXPECT_EQ(ListedLevels(popup), (std::vector<int32_t>{2, 2, 1, 0}));
    EXPECT_EQ(popup->CombinePrice->Text(), "-");
    EXPECT_FALSE(popup->CheckBoxCollider->Enabled());
}

TEST_F(ItemCombinePopupTest, FourPicksCostTwiceAndShowOnlyTheFourthPick) {
    // Enough soul stones for the picks below, so the button depends on their number alone.
    SetHeld(ZrResourceTypes::SoulStone, 1000);
    std::vector<std::shared_ptr<game::Rune>> runes;
    // Six different types, so that the sprite in a slot tells which rune it shows.
    for (int32_t type = 0; type < 6; ++type) {
        runes.push_back(Rune(1, type));
    }
    RuneCombinePopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 4; ++i) {
        RuneCombinePopup::SelectItem(runes[static_cast<size_t>(i)], true);
    }
    // The price counts begun sets of three: four picks are one full set and one begun, so two
    // combines are charged.
    EXPECT_EQ(popup->CombinePrice->Text(), Price(2 * game::RuneModel::CombinePrice(1).Amount()));
    EXPECT_TRUE(popup->SelectedImages[0]->gameObject()->ActiveSelf());
    // The slots show the set being filled. The fourth pick begins the second set, so it stands in
    // the first slot and the other two are empty.
    EXPECT_EQ(popup->SelectedImages[0]->SpriteName(), runes[3]->SpriteName());
    EXPECT_FALSE(popup->SelectedImages[1]->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->SelectedImages[2]->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->CombineEnabled->ActiveSelf());
    // With six picks both sets are full, and the button turns on.
    RuneCombinePopup::SelectItem(runes[4], true);
    RuneCombinePopup::SelectItem(runes[5], true);
    EXPECT_TRUE(popup->CombineEnabled->ActiveSelf());
    EXPECT_FALSE(popup->CombineDisabled->ActiveSelf());
}

TEST_F(ItemCombinePopupTest, SelectAllFillsUpToWhatIsPaidAndFreeAndKeepsHandPicks) {
    struct Case {
        int hand;
        int free;
        int combinesPaid;  // 0: plenty
        size_t picks;
    };
    const int64_t base = game::RuneModel::CombinePrice(1).Amount();
    // Select-all adds whole sets only. One pick and one free rune make 2, too few, so 1 stays; two
    // and two make 4, so 3 are picked; three and four with two combines paid give 6; five picks
    // without free runes stay 5 and are not cut to 3.
    for (const Case& c : {Case{1, 1, 0, 1}, Case{2, 2, 0, 3}, Case{3, 4, 2, 6}, Case{5, 0, 0, 5}}) {
        SCOPED_TRACE(c.hand * 10 + c.free);
        // Clears the runes of the previous case, which would otherwise count as free ones here.
        game::RuneStatus::Instance().Initialize();
        SetHeld(ZrResourceTypes::SoulStone, c.combinesPaid > 0 ? c.combinesPaid * base : 100000);
        std::vector<std::shared_ptr<game::Rune>> hand;
        for (int i = 0; i < c.hand; ++i) {
            hand.push_back(Rune(1));
        }
        for (int i = 0; i < c.free; ++i) {
            Rune(1);
        }
        // A locked and an equipped rune of the same level must not be taken. If they were, the
        // case with two and two would find six runes and pick 6 in place of 3.
        Rune(1)->SetLocked(true);
        Rune(1)->SetEquipped(true);
        RuneCombinePopup* popup = OpenRunes();
        ASSERT_NE(popup, nullptr);
        for (const auto& rune : hand) {
            RuneCombinePopup::SelectItem(rune, true);
        }
        popup->SelectAllItems();
        EXPECT_EQ(RuneCombinePopup::Picks().size(), c.picks);
        for (size_t i = 0; i < hand.size() && i < RuneCombinePopup::Picks().size(); ++i) {
            EXPECT_EQ(RuneCombinePopup::Picks()[i], hand[i]) << "hand picks stay first";
        }
        popup->ClosePopup();
        Seconds(0.4f);
        EXPECT_TRUE(RuneCombinePopup::Picks().empty()) << "closing empties the picks";
    }
}

TEST_F(ItemCombinePopupTest, NinePicksReportTheirResultsPerLevelAndSpendThePriceShown) {
    // Level 0 succeeds half the time in this table; the seed gives two successes and a failure.
    const auto runes = game::testing::RuneTable(std::vector<game::testing::RuneLevelRow>(
        {{.levelupProb = 50000}, {.levelupProb = 50000}, {.levelupProb = 50000}}));
    const auto caps = game::testing::RuneMaxTable(
        {std::array<int32_t, 8>{1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000, 1000000}});
    // The rune path gets the rows and any other path the caps. The tables are captured by value,
    // so the loader stays valid after this test's locals are gone, and it is installed before the
    // first rune is made.
    game::RuneModel::UseTables([runes, caps](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        return path == "Data/Rune" ? runes : caps;
    });
    testing_support::ScopedRandom random;
    SetHeld(ZrResourceTypes::SoulStone, 100);
    std::vector<std::shared_ptr<game::Rune>> picks;
    for (int i = 0; i < 9; ++i) {
        picks.push_back(Rune(0));
    }
    RuneCombinePopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    for (const auto& rune : picks) {
        RuneCombinePopup::SelectItem(rune, true);
    }
    // Nine picks are three combines, so one costs 10 in this table, and 100 soul stones leave 70.
    EXPECT_EQ(popup->CombinePrice->Text(), "30");
    // Seeded right before the combine draws: the frames that open the popup may draw too.
    random.Seed(kSeed);
    popup->OnTouchCombine();
    Seconds(0.4f);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 70);
    EXPECT_TRUE(RuneCombinePopup::Picks().empty());
    EXPECT_EQ(popup->CombinePrice->Text(), "-");
    const auto stacked = Manager().Popups();
    ASSERT_FALSE(stacked.empty());
    auto* result = stacked.back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(result, nullptr);
    // The failed combine leaves one rune at level 0 and the two successes give two at level 1. The
    // message counts levels from 1, so it reports one rune of level 1 and two of level 2.
    const std::string expected = TextManager::Get("CombineResult") + "\n\n" +
                                 TextManager::Get("CombineResultAmount", {1, 1}) + "\n" +
                                 TextManager::Get("CombineResultAmount", {2, 2}) + "\n";
    EXPECT_NE(result->Message->Text().find(expected), std::string::npos) << result->Message->Text();
}

TEST_F(ItemCombinePopupTest, PetsComeFourARowAndACombineWithoutPicksDoesNothing) {
    // Five pets at four a row fill the first row and leave one for a second.
    for (int i = 0; i < 5; ++i) {
        game::PetModel::Make(1000, 0);
    }
    SetHeld(ZrResourceTypes::SoulStone, 1000);
    ui::PopupManager::CreatePopup(ui::ZrPopupType::PetCombinePopup, true, ui::PopupAddType::Overlap);
    Seconds(0.4f);
    PetCombinePopup* popup = PetCombinePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_EQ(popup->Rows()[0]->Size(), 4);
    // The number of open popups must not change, which shows that neither a question nor a result
    // came up. The soul stones are plentiful, so the missing picks are what stops the combine.
    const int32_t open = Manager().PopupOpenCount();
    popup->OnTouchCombine();
    Seconds(0.4f);
    EXPECT_EQ(Manager().PopupOpenCount(), open);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 1000);
}

TEST_F(ItemCombinePopupTest, SelectAllShortOfSoulStonesOnlySaysSo) {
    // Three runes of one level make a full set, so payment is the one thing missing. The toast
    // says so, and the hand pick stays as it was.
    SetHeld(ZrResourceTypes::SoulStone, 0);
    auto pick = Rune(1);
    Rune(1);
    Rune(1);
    RuneCombinePopup* popup = OpenRunes();
    ASSERT_NE(popup, nullptr);
    RuneCombinePopup::SelectItem(pick, true);
    popup->SelectAllItems();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Not Enough SoulStone");
    EXPECT_EQ(RuneCombinePopup::Picks().size(), 1u);
}

}  // namespace
