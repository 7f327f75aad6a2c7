// The rune equipment popup over a fresh game: the normal slots following the reinforce level as a
// table, a locked normal slot refusing, a soul-stone slot bought for 200 opening the next one
// until all three are open, a rune put in and taken out through the select popup, a capped effect
// red at its cap, and the effect texts.
#include "ui/units/rune_equipment_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/units/hero_store_status.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/units/item_select_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::RuneEquipmentPopup;
using ui::RuneEquipmentPopupCell;
using ui::RuneEquipmentPopupCellData;
using ui::RuneEquipmentPopupCellEffects;

// RuneSlots holds the normal slots first and the soul-stone slots after them, so the number of
// normal slots is also the index of the first soul-stone slot.
constexpr int kFirstSoulSlot = game::RuneDeck::NumberOfNormalSlot;

class RuneEquipmentPopupTest : public uitest::TownPopupFixture {
protected:
    // Opens the hero of type 0 in tier 0 before the test body runs, so he has a row by the time a
    // test opens the popup. The hero object made here is the one RowOf and Deck use to find his
    // row and his deck.
    RuneEquipmentPopupTest() {
        game::HeroStoreStatus::Instance().Get(0)->Open(0);
        hero = game::Hero::Make(0, 0);
    }
    RuneEquipmentPopup* Open() {
        auto* popup = ui::PopupManager::Create<RuneEquipmentPopup>(ui::ZrPopupType::RuneEquipmentPopup);
        Seconds(0.4f);
        return popup;
    }
    // Looks for the fixture's hero by HeroIndex and not by position, since the captain has a row
    // in the same list. The result is null when no cell shows him.
    RuneEquipmentPopupCell* RowOf(RuneEquipmentPopup* popup) const {
        RuneEquipmentPopupCell* found = nullptr;
        popup->Grid->IterateAction<RuneEquipmentPopupCell>([&](RuneEquipmentPopupCell& cell) {
            auto* data = dynamic_cast<RuneEquipmentPopupCellData*>(cell.Data());
            if (data != nullptr && data->Hero().HeroIndex() == hero->HeroIndex()) {
                found = &cell;
            }
        });
        return found;
    }
    // Looks the deck up anew on each call and dereferences the result, so a deck for the hero must
    // exist.
    game::RuneDeck& Deck() const { return *game::RuneStatus::Instance().GetDeck(hero->HeroIndex()); }

    std::shared_ptr<game::Hero> hero;
};

// One row of the table: a reinforce level, the number of normal slots open at it, and the levels
// the remaining slots ask for, from left to right. In both cases the open count is 1 + level / 2:
// level 4 gives 3 open slots and leaves those that ask for 6 and 8.
struct ReinforceCase {
    int32_t reinforce;
    int opened;
    std::vector<std::string> lockedTexts;
};

class RuneSlotOpeningTest : public RuneEquipmentPopupTest,
                            public ::testing::WithParamInterface<ReinforceCase> {};

TEST_P(RuneSlotOpeningTest, NormalSlotsOpenWithTheReinforceLevel) {
    ASSERT_TRUE(started);
    const ReinforceCase& c = GetParam();
    // Set before the popup is opened, so the slots are built from this level and need no refresh.
    hero->Status().ReinforceLevel().SetValue(c.reinforce);
    RuneEquipmentPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Rows().front()->Hero().IsCaptain());
    EXPECT_TRUE(popup->Rows().front()->GetRuneSlot(0).IsOpened()) << "the captain's first slot is open";
    RuneEquipmentPopupCell* row = RowOf(popup);
    ASSERT_NE(row, nullptr);
    // The texts of the locked slots are collected in slot order, so one comparison of the lists
    // checks their wording, their order and their number.
    std::vector<std::string> locked;
    for (int i = 0; i < game::RuneDeck::NumberOfNormalSlot; ++i) {
        ui::RuneEquipmentPopupRuneSlot& slot = *row->RuneSlots[static_cast<size_t>(i)];
        EXPECT_EQ(slot.Data()->IsOpened(), i < c.opened) << i;
        // Condition and Empty exclude each other here: no rune is worn in this test, so a slot
        // shows either what it asks for or that it is free.
        EXPECT_EQ(slot.Condition->ActiveSelf(), i >= c.opened) << i;
        EXPECT_EQ(slot.Empty->ActiveSelf(), i < c.opened) << i;
        if (i >= c.opened) {
            locked.push_back(slot.Label->Text());
        }
    }
    std::vector<std::string> expected;
    for (const std::string& level : c.lockedTexts) {
        // The expected text is put together by the same text manager the popup's texts come from,
        // so the test names the level and does not depend on the wording around it.
        expected.push_back(framework::TextManager::Get("RuneSlotCondition", {level}));
    }
    EXPECT_EQ(locked, expected);

    // A locked normal slot is not for sale.
    row->RuneSlots[game::RuneDeck::NumberOfNormalSlot - 1]->OnTouchSlot();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughReinforceLevel"));
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, RuneSlotOpeningTest,
                         ::testing::Values(ReinforceCase{0, 1, {"2", "4", "6", "8"}},
                                           ReinforceCase{4, 3, {"6", "8"}}),
                         [](const ::testing::TestParamInfo<ReinforceCase>& info) {
                             // Gives Reinforce0 and Reinforce4. GoogleTest needs these names to be
                             // unique and free of spaces and punctuation, so two cases with the
                             // same level would clash.
                             return "Reinforce" + std::to_string(info.param.reinforce);
                         });

TEST_F(RuneEquipmentPopupTest, SoulStoneSlotsAreBoughtInOrderUntilNoPriceShows) {
    ASSERT_TRUE(started);
    RuneEquipmentPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    RuneEquipmentPopupCell* row = RowOf(popup);
    ASSERT_NE(row, nullptr);
    ui::RuneEquipmentPopupRuneSlot& third = *row->RuneSlots[kFirstSoulSlot + 2];
    EXPECT_EQ(third.Label->Text(), "200");
    // The last slot touched each time: the group's next locked slot opens at its price.
    auto buyThird = [&] {
        // A failed ASSERT in a lambda leaves the lambda and not the test. The calls are therefore
        // wrapped in ASSERT_NO_FATAL_FAILURE, which stops the test when no price question
        // appeared.
        third.OnTouchSlot();
        Seconds(0.4f);
        ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
        ASSERT_NE(ask, nullptr);
        ask->Buy();
        Seconds(0.4f);
    };
    // Enough for two slots at 200 and not for a third: 450, then 250, then 50.
    SetHeld(ZrResourceTypes::SoulStone, 450);
    ASSERT_NO_FATAL_FAILURE(buyThird());
    EXPECT_EQ(Deck().OpenedSoulSlot(), 1);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 250);
    // The touch was on the third slot, yet the first one opened, and the third still shows its
    // price.
    EXPECT_TRUE(row->RuneSlots[kFirstSoulSlot]->Empty->ActiveSelf());
    EXPECT_TRUE(third.Condition->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(buyThird());
    EXPECT_EQ(Deck().OpenedSoulSlot(), 2);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 50);

    // 50 soul stones: the price question refuses and nothing opens.
    ASSERT_NO_FATAL_FAILURE(buyThird());
    EXPECT_EQ(Deck().OpenedSoulSlot(), 2);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 50);
    // A refused purchase leaves the question open. It is cancelled before the next attempt, so
    // that buyThird gets a question of its own.
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    ui::AskWithPricePopup::Instance()->Cancel();
    Seconds(0.4f);
    // Exactly the price: having just 200 must be enough, and nothing is left over.
    SetHeld(ZrResourceTypes::SoulStone, 200);
    ASSERT_NO_FATAL_FAILURE(buyThird());
    EXPECT_EQ(Deck().OpenedSoulSlot(), 3);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), 0);
    for (int i = kFirstSoulSlot; i < kFirstSoulSlot + game::RuneDeck::NumberOfSoulSlot; ++i) {
        EXPECT_FALSE(row->RuneSlots[static_cast<size_t>(i)]->Condition->ActiveSelf())
            << "no price shows: " << i;
    }
}

TEST_F(RuneEquipmentPopupTest, ARuneGoesInThroughTheSelectPopupAndComesOutAgain) {
    ASSERT_TRUE(started);
    // The 2 given here comes out as "Lv. 3" on the slot: the level is stored from 0 and shown from
    // 1.
    std::shared_ptr<game::Rune> rune = game::RuneModel::Make(0, 2);
    RuneEquipmentPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    RuneEquipmentPopupCell* row = RowOf(popup);
    ui::RuneEquipmentPopupRuneSlot& slot = *row->RuneSlots[0];
    slot.OnTouchSlot();
    Seconds(0.4f);
    ui::RuneEquipSelectPopup* select = ui::RuneEquipSelectPopup::Instance();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->HasEquipmentNow());
    // Stands in for picking a row in the select popup. The call names no slot; the rune goes into
    // the one whose touch opened the popup.
    ui::RuneEquipSelectPopup::DoEquip(rune);
    Seconds(0.4f);
    EXPECT_EQ(Deck().GetRune(0), rune);
    EXPECT_TRUE(rune->Equipped());
    EXPECT_TRUE(slot.Equipped->ActiveSelf());
    EXPECT_EQ(slot.RuneLevel->Text(), "Lv. 3");
    EXPECT_EQ(slot.BaseAttr->Text(), rune->BaseAttributeString());

    slot.OnTouchSlot();
    Seconds(0.4f);
    // Fetched again after the second touch, since the pointer from the first opening belongs to a
    // selection that has already been made.
    select = ui::RuneEquipSelectPopup::Instance();
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(select->Rows().empty());
    EXPECT_TRUE(select->Rows()[0]->HasRemovePlace()) << "the rune is in the slot: remove first";
    // The one entry is the place for removing. The only rune the test made is the worn one, so a
    // size of 2 would mean that it was listed as well.
    EXPECT_EQ(select->Rows()[0]->Size(), 1) << "the worn rune is not listed";
    // A null rune means taking out the one in the slot. The rune object lives on through the
    // shared pointer held here, so its Equipped flag can still be read.
    ui::RuneEquipSelectPopup::DoEquip(nullptr);
    Seconds(0.4f);
    EXPECT_EQ(Deck().GetRune(0), nullptr);
    EXPECT_FALSE(rune->Equipped());
    EXPECT_TRUE(slot.Empty->ActiveSelf());
}

TEST_F(RuneEquipmentPopupTest, AnEffectCutToItsCapIsRedAndShowsTheCap) {
    ASSERT_TRUE(started);
    const auto extra = game::RuneExtraAttribute::CriticalRate;
    const int32_t type = static_cast<int32_t>(extra);  // base attribute 0
    // The rune is built by hand to give it an extra ratio of 90000 / 10000, that is 900%, far
    // enough up to be cut. Built this way it has to be added to the status in a separate step
    // before it is equipped.
    auto rune = std::make_shared<game::Rune>(game::RuneModel::MakeUUID(), type, 0,
                                             framework::SecValueRatio(100, 10000),
                                             framework::SecValueRatio(90000, 10000));
    game::RuneStatus::Instance().AddRune(rune);
    Deck().EquipSlot(0, rune);
    RuneEquipmentPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    RuneEquipmentPopupCell* row = RowOf(popup);
    ASSERT_NE(row, nullptr);
    engine::Label* capped = row->Effects->getLabel(extra);
    ASSERT_NE(capped, nullptr);
    // The expected text is worked out from MaxRatio and not written as a number, so the test still
    // holds when the cap changes, as long as the cap stays below the rune's 900%.
    EXPECT_EQ(capped->Text(),
              RuneEquipmentPopupCellEffects::EffectText(game::RuneModel::MaxRatio(hero->HeroIndex(), extra)));
    // Red is tested as much red with little green. The uncut Evade label below has high green,
    // which tells the two colours apart.
    EXPECT_GT(capped->GetColor().r, 0.9f);
    EXPECT_LT(capped->GetColor().g, 0.5f);
    engine::Label* evade = row->Effects->getLabel(game::RuneExtraAttribute::Evade);
    EXPECT_EQ(evade->Text(), "0%");
    EXPECT_GT(evade->GetColor().g, 0.9f);

    // One decimal and grouped thousands: 1234 / 10000 is 12.34% and shows as 12.3%, while 123456 /
    // 10000 is 1234.56% and is rounded up to 1,234.6%. A zero, as for Evade above, shows without a
    // decimal.
    EXPECT_EQ(RuneEquipmentPopupCellEffects::EffectText(framework::SecValueRatio(1234, 10000)), "12.3%");
    EXPECT_EQ(RuneEquipmentPopupCellEffects::EffectText(framework::SecValueRatio(123456, 10000)), "1,234.6%");
}

TEST_F(RuneEquipmentPopupTest, TheTabMarkTellsOfAnUnwornRuneAndClosingRefreshesTheLaboratory) {
    ASSERT_TRUE(started);
    RuneEquipmentPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->TapNoties[0]->ActiveSelf());
    EXPECT_FALSE(views.menuEnabled);
    // Making the rune is enough for the popup to count it; unlike the hand-built one in the test
    // above, it needs no AddRune.
    std::shared_ptr<game::Rune> rune = game::RuneModel::Make(0, 0);
    RuneEquipmentPopup::UpdateCellData();
    EXPECT_TRUE(popup->TapNoties[0]->ActiveSelf());
    Deck().EquipSlot(0, rune);
    RuneEquipmentPopup::UpdateCellData();
    // The one rune is now worn, so the mark goes out, although the captain's open first slot is
    // still empty.
    EXPECT_FALSE(popup->TapNoties[0]->ActiveSelf()) << "the captain's empty slots are not counted";
    popup->ClosePopup();
    Seconds(0.4f);
    EXPECT_TRUE(views.menuEnabled);
}

}  // namespace
