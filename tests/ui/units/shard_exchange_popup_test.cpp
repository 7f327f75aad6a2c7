// The piece exchange over a fresh game: the trades as a table (tier S x20 of the same tier, S x5
// to the next tier, C x1), the same-tier hero never the row's own type, an SS row's higher trade
// refused with "-", a trade refreshing the faces, and the result panel going 1.5 s after its tween.
#include "ui/units/shard_exchange_popup.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/hero.h"
#include "game/core/zr_resource.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

using game::ZrResource;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::PieceExchangeCell;
using ui::PieceExchangePopup;

class PieceExchangePopupTest : public uitest::TownPopupFixture {
protected:
    // Creates the popup by its type alone and reads it from Instance after 0.4 s, so a failed
    // creation reaches the tests as null.
    PieceExchangePopup* Open() {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroPieceExchangePopup, true,
                                      ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return PieceExchangePopup::Instance();
    }
    // Finds the cell that shows a hero type on the current tab. Cells without a row are skipped,
    // as their Row() is null.
    static PieceExchangeCell* Row(PieceExchangePopup* popup, int32_t type) {
        PieceExchangeCell* found = nullptr;
        popup->Grid->IterateAction<PieceExchangeCell>([&](PieceExchangeCell& cell) {
            if (cell.Row() != nullptr && cell.Row()->Hero()->Type() == type) {
                found = &cell;
            }
        });
        return found;
    }
    // The piece types of a tier held now, by hero type.
    static std::vector<int64_t> Pieces(int32_t tier) {
        // Filled in type order, so the index in the result is the hero type.
        std::vector<int64_t> held;
        for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
            held.push_back(Held(ZrResource::PieceType(type, tier)));
        }
        return held;
    }
};

TEST_F(PieceExchangePopupTest, TradesGiveTheirPiecesAndGoldForTheirShare) {
    // One trade: the tab and step to touch, which of the two buttons to press, what it costs in
    // gold and own pieces, and how many pieces come back.
    struct Case {
        const char* what;
        int32_t tier;
        int32_t step;
        bool higher;
        int64_t gold;
        int64_t given;
        int64_t received;
    };
    // Pieces grow with the step's multiplier. In the same tier 5 give 4, so x20 takes 100 and
    // gives 80; to the next tier 3 give 2, so x5 takes 15 and gives 10. The step column is a
    // position: 0 is x1, 1 is x5 and 2 is x20.
    const std::vector<Case> cases = {
        {"S x20, same tier", 3, 2, false, 8'000'000, 100, 80},
        {"S x5, higher tier", 3, 1, true, 8'000'000, 15, 10},
        {"C x1, same tier", 0, 0, false, 50'000, 5, 4},
    };
    PieceExchangePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), 0);
    EXPECT_EQ(popup->Grid->Count(), 13) << "every hero of the tier, opened or not";
    // A set drops duplicates, so 13 entries mean that no two rows share a CellIndex.
    std::set<int> slots;
    popup->Grid->IterateAction<PieceExchangeCell>([&slots](PieceExchangeCell& cell) {
        if (cell.Row() != nullptr) {
            slots.insert(cell.CellIndex);
        }
    });
    EXPECT_EQ(slots.size(), 13u) << "each row's figure in a render grid cell of its own";
    for (const Case& c : cases) {
        // The type received is drawn at random, so each trade is made under four fixed seeds. That
        // tries the rule about the row's own type on several draws and keeps a failure repeatable.
        for (unsigned seed = 1; seed <= 4; ++seed) {
            engine::Random::Seed(seed);
            popup->OnTouchTab(c.tier);
            popup->OnTouchStep(c.step);
            constexpr int32_t kType = 2;
            // Looked up again after the touch on the tab, since the cells now show another tier's
            // heroes.
            PieceExchangeCell* row = Row(popup, kType);
            ASSERT_NE(row, nullptr) << c.what;
            const ZrResourceTypes own = ZrResource::PieceType(kType, c.tier);
            // 7 gold and 1 piece more than the price: what is left afterwards shows that exactly
            // the price was taken, and is too little for a second trade.
            SetHeld(ZrResourceTypes::Gold, c.gold + 7);
            SetHeld(own, c.given + 1);
            // The holdings were written directly, so the buttons have to be refreshed before their
            // state is read.
            popup->UpdateCellDatas();
            ASSERT_TRUE((c.higher ? row->HigherEnabled : row->SameEnabled)->ActiveSelf()) << c.what;
            const int32_t toTier = c.higher ? c.tier + 1 : c.tier;
            // Taken after the holdings are set and before the trade, in the tier the pieces arrive
            // in, which for a higher trade is not the tier they are paid from.
            const std::vector<int64_t> before = Pieces(toTier);
            c.higher ? row->OnTouchHigher() : row->OnTouchSame();
            EXPECT_EQ(Held(ZrResourceTypes::Gold), 7) << c.what;
            const std::vector<int64_t> after = Pieces(toTier);
            int64_t gained = 0;
            int32_t gainedType = -1;
            for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
                // In a same-tier trade the price is paid from the counts being compared. Adding it
                // back hides the payment: for x20 the own type goes from 101 to 1, and 1 + 100
                // equals the 101 before, so what still differs is the gain.
                const int64_t own_loss = (!c.higher && type == kType) ? c.given : 0;
                if (after[static_cast<size_t>(type)] + own_loss != before[static_cast<size_t>(type)]) {
                    gained += after[static_cast<size_t>(type)] + own_loss - before[static_cast<size_t>(type)];
                    gainedType = type;
                }
            }
            EXPECT_EQ(gained, c.received) << c.what << ", seed " << seed;
            if (!c.higher) {
                EXPECT_NE(gainedType, kType) << "never the row's own type, seed " << seed;
                // The added term matters only when the check above has already failed; otherwise
                // one piece is left.
                EXPECT_EQ(Held(own), 1 + (gainedType == kType ? c.received : 0)) << c.what;
            } else {
                EXPECT_EQ(Held(own), 1) << c.what;
            }
            ASSERT_NE(popup->Result->ShownHero(), nullptr) << c.what;
            EXPECT_EQ(popup->Result->ShownHero()->Type(), gainedType);
            EXPECT_EQ(popup->Result->ShownHero()->Tier(), toTier);
            // The trade has to refresh the buttons itself, as the test makes no UpdateCellDatas
            // call after it.
            EXPECT_FALSE((c.higher ? row->HigherEnabled : row->SameEnabled)->ActiveSelf()) << "gold spent";
        }
    }
}

TEST_F(PieceExchangePopupTest, AnSSRowRefusesTheHigherTradeAndTheResultGoesAfterItsTween) {
    PieceExchangePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnTouchTab(4);
    PieceExchangeCell* row = Row(popup, 0);
    ASSERT_NE(row, nullptr);
    // More than enough gold and pieces, so the refusal below can come only from the tier.
    SetHeld(ZrResourceTypes::Gold, 100'000'000);
    SetHeld(ZrResource::PieceType(0, 4), 500);
    popup->UpdateCellDatas();
    EXPECT_FALSE(row->HigherEnabled->ActiveSelf());
    EXPECT_TRUE(row->HigherDisabled->ActiveSelf());
    EXPECT_EQ(row->HigherPrice->Text(), "-");
    EXPECT_EQ(row->HigherToTier->SpriteName(), "ui_hero_tier_4");
    // Called although the button shows its disabled face: the handler has to refuse by itself,
    // without paying and without showing a result.
    row->OnTouchHigher();
    EXPECT_EQ(Held(ZrResource::PieceType(0, 4)), 500);
    EXPECT_FALSE(popup->Result->gameObject()->ActiveSelf());

    row->OnTouchSame();
    EXPECT_TRUE(popup->Result->gameObject()->ActiveSelf());
    // The step is still x1, which takes 5 pieces: 500 - 5 = 495.
    EXPECT_EQ(Held(ZrResource::PieceType(0, 4)), 495);
    // The tween takes 0.2 s and the 1.5 s run from its end, so the panel goes at 1.7 s. It is
    // checked on both sides of that, at 1.6 s and at 1.8 s.
    Seconds(0.2f + 1.4f);
    EXPECT_TRUE(popup->Result->gameObject()->ActiveSelf()) << "1.5 s from the tween's end";
    Seconds(0.2f);
    EXPECT_FALSE(popup->Result->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->Result->ShownHero(), nullptr);

    // Every opening starts on tier C with step 1.
    popup->OnTouchStep(2);
    popup->ClosePopup();
    Seconds(0.5f);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), 0);
    EXPECT_EQ(PieceExchangePopup::Step(), game::ExchangeStep::Step1);
}

}  // namespace
