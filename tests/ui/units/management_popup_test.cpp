// The hero management popup over a fresh game: its first opening (tier C, one level a touch, the
// captain's row first without the store upgrade's HP), the step wrapping both ways, the
// minimum-level button bringing a row from below the view to the top and upgrading it (and its
// highlight also when the step is too dear), a second upgrade during the gain's count, a
// reinforcement with its effect, and a soul level bought in the store popup showing on its row.
#include "ui/units/management_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/store_upgrade_status.h"
#include "game/core/upgradable.h"
#include "game/ports/battle_effect_port.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/toast_popup.h"
#include "ui/units/captain_upgrade_popup.h"
#include "ui/units/hero_store_upgrade_popup.h"

namespace {

using game::HeroStatLine;
using game::HeroUpgrade;
using testing_support::SetHeld;
using ui::ManagementPopup;
using ui::ManagementPopupCell;
using ui::ManagementPopupCellData;

// Type() of the captain's row. The hero types in these tests are counted from 0 up to
// NumberOfHeroTypes - 1, so the captain is looked up by this value and not by one of those.
constexpr int32_t kCaptainType = 100;

class ManagementPopupTest : public uitest::TownPopupFixture {
protected:
    // Runs 0.4 s after creating the popup, so a test reads and touches it after that opening time
    // and not in the frame of its creation. Anything that must be in place at opening, such as
    // opened heroes or gold levels, has to be set before this call.
    ManagementPopup* Open() {
        auto* popup = ui::PopupManager::Create<ManagementPopup>(ui::ZrPopupType::ManagementPopup);
        Seconds(0.4f);
        return popup;
    }
    // The bound is inclusive: OpenTierC(2) opens types 0, 1 and 2, which together with the captain
    // give the four rows the first test expects. The 0 passed to Open is tier C.
    static void OpenTierC(int32_t upToType) {
        for (int32_t type = 0; type <= upToType; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(0);
        }
    }
    // Reads a row's data by its position in the list, which works whether or not a cell is drawn
    // for it. Position 0 is the captain, so hero type n stands at n + 1 when all lower types are
    // open too.
    static ManagementPopupCellData* Row(ManagementPopup* popup, int i) {
        return dynamic_cast<ManagementPopupCellData*>(popup->Grid->GetCellData(i));
    }
    // Searches the cells the grid iterates, not the whole data list, so the result is null while
    // no cell shows the type. The scrolling test depends on that difference from Row: there a null
    // means that the row is out of the view.
    static ManagementPopupCell* CellOf(ManagementPopup* popup, int32_t type) {
        ManagementPopupCell* found = nullptr;
        popup->Grid->IterateAction<ManagementPopupCell>([&](ManagementPopupCell& cell) {
            auto* data = dynamic_cast<ManagementPopupCellData*>(cell.Data());
            if (data != nullptr && data->Type() == type) {
                found = &cell;
            }
        });
        return found;
    }
    // Four quadrillion gold, enough that the price plays no part in the tests that call it.
    static void Rich() { SetHeld(game::ZrResourceTypes::Gold, 4'000'000'000'000'000); }
};

TEST_F(ManagementPopupTest, FirstOpeningShowsTierCByOneLevelWithTheCaptainFirstAndNoStoreBonusOnHisHP) {
    ASSERT_TRUE(started);
    OpenTierC(2);
    ManagementPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), 0);
    EXPECT_EQ(ManagementPopup::lastTab, 0);
    EXPECT_EQ(popup->StepLabel->Text(), "+1");
    EXPECT_FALSE(views.menuEnabled);
    ASSERT_EQ(popup->Grid->Count(), 4);
    EXPECT_EQ(Row(popup, 0)->Type(), kCaptainType);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Row(popup, i)->Type(), i - 1) << "then the tier's heroes in type order";
    }
    EXPECT_FALSE(popup->TabToggles[1]->Enabled()) << "no tier B hero is open";

    // Both stats are read before the store levels are raised, as they are the baselines for the
    // two comparisons below.
    const int64_t captainHP = Row(popup, 0)->HP().CurStat();
    const int64_t heroHP = Row(popup, 1)->HP().CurStat();
    // The store levels are written straight into the status for all types, past any popup, so the
    // rows are told to refresh with UpdateCellData before they are read again.
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        game::StoreUpgradeStatus::Instance().Get(type)->Level.SetValue(5);
    }
    ManagementPopup::UpdateCellData();
    EXPECT_EQ(Row(popup, 0)->HP().CurStat(), captainHP) << "the captain has no store";
    EXPECT_GT(Row(popup, 1)->HP().CurStat(), heroHP) << "a store upgrade shows at once";

    popup->ClosePopup();
    EXPECT_TRUE(views.menuEnabled);
    // Checked with no time run after ClosePopup: the instance has to be gone at once, not at the
    // end of a closing animation.
    EXPECT_EQ(ManagementPopup::Instance(), nullptr);
}

TEST_F(ManagementPopupTest, TheStepWrapsBothWaysAndThePricesFollowIt) {
    ASSERT_TRUE(started);
    ManagementPopup* popup = Open();
    ManagementPopupCell* captain = CellOf(popup, kCaptainType);
    ASSERT_NE(captain, nullptr);
    // A copy of the text, taken while the step is still +1. The label itself is rewritten as the
    // step changes, so it could not serve as the baseline.
    const std::string onePrice = captain->Damage->Price->Text();
    struct Case {
        void (ManagementPopup::*touch)();
        const char* label;
    };
    // The cases form one walk, each starting from the step the one before it left. From +1, less
    // wraps to +500 and then goes to +200; more goes back to +500 and then wraps to +1.
    // TouchUpgrade3 jumps to +50, and touching it again stays there; TouchUpgrade2 jumps to +10.
    // Reordering the entries changes the labels to expect.
    const std::vector<Case> cases = {
        {&ManagementPopup::OnTouchLessStep, "+500"}, {&ManagementPopup::OnTouchLessStep, "+200"},
        {&ManagementPopup::OnTouchMoreStep, "+500"}, {&ManagementPopup::OnTouchMoreStep, "+1"},
        {&ManagementPopup::TouchUpgrade3, "+50"},    {&ManagementPopup::TouchUpgrade3, "+50"},
        {&ManagementPopup::TouchUpgrade2, "+10"},
    };
    for (const Case& c : cases) {
        (popup->*c.touch)();
        EXPECT_EQ(popup->StepLabel->Text(), c.label);
    }
    // UpgradeStep is a position in the list of steps, not a number of levels: 1 stands for +10.
    EXPECT_EQ(ManagementPopup::UpgradeStep, 1);
    EXPECT_NE(captain->Damage->Price->Text(), onePrice) << "ten levels cost more than one";
    // The step is a static of the class, so it outlives the popup object. Half a second passes
    // between closing and the second opening, and the new popup must start from the kept +10 and
    // not from +1.
    popup->ClosePopup();
    Seconds(0.5f);
    popup = Open();
    EXPECT_EQ(popup->StepLabel->Text(), "+10") << "the step is kept across openings";
}

TEST_F(ManagementPopupTest, TheLowestLevelRowBelowTheViewIsScrolledToTheTopAndUpgraded) {
    ASSERT_TRUE(started);
    OpenTierC(game::NumberOfHeroTypes - 1);
    Rich();
    // Gives all rows level 5 in both stats except the last hero's ATT at 4, so the minimum is
    // unique and sits in the row furthest down. The captain is among the TierRows, which is why he
    // is at 5 as well.
    for (const std::shared_ptr<game::Hero>& hero : HeroUpgrade::TierRows(0)) {
        const bool last = hero->Type() == game::NumberOfHeroTypes - 1;
        HeroUpgrade::GoldLine(*hero, HeroStatLine::ATT)->SetLevel(last ? 4 : 5);
        HeroUpgrade::GoldLine(*hero, HeroStatLine::HP)->SetLevel(5);
    }
    ManagementPopup* popup = Open();
    // This index counts rows, not hero types. The captain takes row 0, so type NumberOfHeroTypes -
    // 1 is found at row NumberOfHeroTypes.
    ASSERT_EQ(popup->MinLevelHeroIndex(), game::NumberOfHeroTypes) << "the last row";
    EXPECT_EQ(popup->MinLevelLine(), HeroStatLine::ATT);
    EXPECT_TRUE(popup->MinLevelButtonEnabled->ActiveSelf());
    // Without this check the search after the tap would prove nothing, since the cell might have
    // been in the view from the start.
    EXPECT_EQ(CellOf(popup, game::NumberOfHeroTypes - 1), nullptr) << "its row is below the view";

    Tap(popup->MinLevelButtonEnabled.Get());
    ManagementPopupCell* cell = CellOf(popup, game::NumberOfHeroTypes - 1);
    ASSERT_NE(cell, nullptr) << "scrolled into the view";
    EXPECT_TRUE(cell->NotiEffect->gameObject()->ActiveSelf());
    // The level belongs to the type and tier, not to the Hero object, so a newly made hero reads
    // what the popup bought: 4 plus the one level of the step.
    std::shared_ptr<game::Hero> last = game::Hero::Make(game::NumberOfHeroTypes - 1, 0);
    EXPECT_EQ(HeroUpgrade::GoldLine(*last, HeroStatLine::ATT)->Level(), 5);
    // With all levels equal, the tie goes to the first row and to ATT before HP.
    EXPECT_EQ(popup->MinLevelHeroIndex(), 0) << "now every level is 5: the captain's ATT";
}

TEST_F(ManagementPopupTest, ASecondUpgradeDuringTheCountStartsFromThePreviousTarget) {
    ASSERT_TRUE(started);
    Rich();
    ManagementPopup* popup = Open();
    ManagementPopupCell* cell = CellOf(popup, 0);
    ASSERT_NE(cell, nullptr);
    ui::ManagementPopupCellSlot& slot = *cell->Damage;
    const int64_t v0 = slot.Data()->CurStat();
    // The stat in the data rises at once, while the label takes time to count up to it. That is
    // why v1 can be read straight after the call, with the slot still animating.
    slot.TryUpgrade();
    const int64_t v1 = slot.Data()->CurStat();
    ASSERT_GT(v1, v0);
    EXPECT_TRUE(slot.IsAnimating());
    // Half a second lies inside the 1.5 s count, so the second upgrade meets a count that is still
    // running.
    Seconds(0.5f);
    slot.TryUpgrade();
    const int64_t v2 = slot.Data()->CurStat();
    Frame();
    // Only the start of the text is compared, because the number after the arrow is still
    // counting. The left number has to be v1, the first upgrade's target, and not the half-counted
    // value on show when the second began; in the same way the gain is v2 - v1 and not v2 - v0.
    const std::string from = framework::Util::ToAmountString(v1) + " ▶ ";
    EXPECT_EQ(slot.Stat->Text().substr(0, from.size()), from);
    EXPECT_EQ(slot.Increase->Text(), "+" + framework::Util::ToAmountString(v2 - v1));
    // The second upgrade starts the times again: 1.5 s + 0.8 s = 2.3 s, so 2.4 s is just past the
    // end.
    Seconds(2.4f);
    EXPECT_FALSE(slot.IsAnimating()) << "1.5 s of count and 0.8 s held";
    EXPECT_FALSE(slot.Increase->gameObject()->ActiveSelf());
}

TEST_F(ManagementPopupTest, ASoulLevelBoughtInTheStorePopupShowsOnItsRow) {
    ASSERT_TRUE(started);
    // High enough that a soul level's percent shows in the number.
    HeroUpgrade::GoldLine(*game::Hero::Make(0, 0), HeroStatLine::ATT)->SetLevel(500);
    ManagementPopup* popup = Open();
    ManagementPopupCell* cell = CellOf(popup, 0);
    ASSERT_NE(cell, nullptr);
    const int64_t before = cell->Damage->Data()->CurStat();
    // The button is found by its path under the cell, so renaming either object in the cell's
    // layout breaks this step.
    Tap(cell->gameObject()->transform()->Find("Content/UpgradePopupButton")->gameObject());
    Seconds(0.4f);
    ui::HeroStoreUpgradePopup* store = ui::HeroStoreUpgradePopup::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Type(), 0);
    std::shared_ptr<game::Hero> hero = game::Hero::Make(0, 0);
    // The soul line is put at 1 directly, so that a single purchase shows as level 2.
    HeroUpgrade::SoulLine(*hero, HeroStatLine::ATT)->SetLevel(1);
    SetHeld(game::ZrResourceTypes::SoulStone, 1'000'000);
    // Buys through the row with Index 0. Were no such cell drawn, nothing would be bought and the
    // level would stay at 1, so the check that follows also covers the search.
    store->Grid->IterateAction<ui::HeroStoreUpgradePopupCell>([](ui::HeroStoreUpgradePopupCell& c) {
        if (c.Data() != nullptr && c.Data()->Index() == 0) {
            c.OnTouchATTGemUpgrade();
        }
    });
    EXPECT_EQ(HeroUpgrade::SoulLine(*hero, HeroStatLine::ATT)->Level(), 2) << "bought without a question";
    store->ClosePopup();
    // The test does not call UpdateCellData here, so the purchase and the closing alone have to
    // bring the higher stat to the row.
    EXPECT_GT(cell->Damage->Data()->CurStat(), before);
}

TEST_F(ManagementPopupTest, TheLowestLevelButtonHighlightsItsRowEvenWhenTheStepIsTooDear) {
    ASSERT_TRUE(started);
    ManagementPopup* popup = Open();
    // One level of the captain's ATT affordable, not five hundred.
    SetHeld(game::ZrResourceTypes::Gold, Row(popup, 0)->Damage().TargetPrice());
    popup->OnTouchLessStep();  // 500 levels
    ASSERT_EQ(popup->StepLabel->Text(), "+500");
    EXPECT_TRUE(popup->MinLevelButtonDisabled->ActiveSelf());
    // Calls the handler directly, since the disabled face of the button is the one on show. The
    // highlight must appear although the purchase fails, and the level stays 0.
    popup->OnTouchMinLevelUpgrade();
    ManagementPopupCell* captain = CellOf(popup, kCaptainType);
    ASSERT_NE(captain, nullptr);
    EXPECT_TRUE(captain->NotiEffect->gameObject()->ActiveSelf()) << "kept as the game has it";
    EXPECT_EQ(Row(popup, 0)->Damage().Level(), 0) << "nothing bought";

    // The row opens the captain's own popup.
    Tap(captain->gameObject()->transform()->Find("Content/UpgradePopupButton")->gameObject());
    Seconds(0.4f);
    EXPECT_NE(ui::CaptainUpgradePopup::Instance(), nullptr);
}

// The battle presentation's effects, written down.
class RecordingEffects : public game::BattleEffectPort {
public:
    // Installs this object as the effect port on construction, so it has to be created before the
    // action whose effects are to be recorded.
    RecordingEffects() : m_installed(Install(*this)) {}
    // The position is dropped; type and parent are what the test compares.
    void MakeEffect(game::EffectType type, const engine::Vector3&, engine::Transform* parent) override {
        made.emplace_back(type, parent);
    }
    std::vector<std::pair<game::EffectType, engine::Transform*>> made;

private:
    // Declared last and so destroyed first: the handle goes while the list of recorded effects
    // still exists.
    framework::HookHandle m_installed;
};

TEST_F(ManagementPopupTest, AReinforcementPaysItsPiecesGrowsBothStatsAndShowsItsEffectOnThePopup) {
    ASSERT_TRUE(started);
    RecordingEffects effects;
    Rich();
    SetHeld(game::ZrResource::PieceType(0, 0), 0);
    ManagementPopup* popup = Open();
    ManagementPopupCell* cell = CellOf(popup, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Reinforce->CanNotUpgrade->ActiveSelf());
    // rfind with position 0 can match only at the start of the text, so this tests for the colour
    // prefix and leaves the price after it open.
    EXPECT_EQ(cell->Reinforce->CanPrice->Text().rfind("[FF0000]", 0), 0u) << "too few pieces in red";
    SetHeld(game::ZrResource::PieceType(0, 0), 1'000);
    // No UpdateCellData is called after the pieces change; two frames have to be enough for the
    // slot to notice them by itself.
    Frames(2);
    EXPECT_TRUE(cell->Reinforce->CanUpgrade->ActiveSelf()) << "re-tested each fixed step";
    EXPECT_EQ(cell->Reinforce->Stat->Text(), "+0 ▶ +1");
    cell->Reinforce->TryUpgrade();
    EXPECT_EQ(cell->Reinforce->Stat->Text(), "+1 ▶ +2");
    // One reinforcement raises both stats, so both slots must start their count although neither
    // was touched.
    EXPECT_TRUE(cell->Damage->IsAnimating());
    EXPECT_TRUE(cell->HP->IsAnimating());
    ASSERT_EQ(effects.made.size(), 1u);
    EXPECT_EQ(effects.made[0].first, game::EffectType::CatReinforce);
    // The effect hangs on the popup's own transform, not on the cell that was touched.
    EXPECT_EQ(effects.made[0].second, popup->transform());
}

}  // namespace
