// The hero store upgrade popup over a fresh game: the requirement lines of heroes not yet opened,
// the first-time guide paying 10 gems once, the first soul level asked and later ones bought at
// once, a reinforcement sweeping its own cell while the others refresh, the disabled purchase face
// and the gem shortage's toast, a purchase opening the tier, a grant redrawing the cells and the
// list opened at a tier.
#include "ui/units/hero_store_upgrade_popup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/progression/economy/purchase_links.h"
#include "game/units/hero_store_status.h"
#include "game/units/reinforce_upgradable.h"
#include "game/units/unit_model.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/shop_product_tabs.h"

namespace {

using framework::TextManager;
using game::HeroStatLine;
using game::HeroUpgrade;
using testing_support::Held;
using testing_support::SetHeld;
using ui::HeroStoreUpgradePopup;
using ui::HeroStoreUpgradePopupCell;

// Opens the upgrade list for a hero type at a tier and works its cells through their touch
// handlers, checking levels, holdings and the popups that answer. Cells are looked up by the tier
// in their data, since the list can start at different tiers. Levels and opened tiers live in
// shared saved state, so a hero made by a test sees what a cell has bought. Changes made behind
// the popup's back need a refresh call before the cells are read, while purchases made through a
// cell redraw it themselves.
class HeroStoreUpgradePopupTest : public uitest::TownPopupFixture {
protected:
    // A guide not yet shown would open with the popup, lock the list and pay gems. Marking it
    // shown keeps it out of the other tests; the guide's own test takes the mark back.
    HeroStoreUpgradePopupTest() { HeroUpgrade::MarkGuideShown(); }

    HeroStoreUpgradePopup* Open(int32_t type = 0, int32_t tier = 0) {
        HeroStoreUpgradePopup* popup = HeroStoreUpgradePopup::Show(type, tier);
        Seconds(0.4f);
        return popup;
    }
    // Matches the tier held in the cell's data and not the cell's place in the grid. Null means
    // that no cell holds that tier.
    static HeroStoreUpgradePopupCell* CellOf(HeroStoreUpgradePopup* popup, int32_t tier) {
        HeroStoreUpgradePopupCell* found = nullptr;
        popup->Grid->IterateAction<HeroStoreUpgradePopupCell>([&](HeroStoreUpgradePopupCell& cell) {
            if (cell.Data() != nullptr && cell.Data()->Index() == tier) {
                found = &cell;
            }
        });
        return found;
    }
    // Replaces the source of the decoration points with a fixed number, so a test can meet or miss
    // the requirement without placing decorations.
    void Points(int32_t points) {
        installed += game::UnitModel::Instance().Links().DecorationPoint.Install([points] { return points; });
    }
    // The cell hides the labels it does not need, so counting the active ones gives the number of
    // requirement lines.
    static std::vector<std::string> Lines(HeroStoreUpgradePopupCell* cell) {
        std::vector<std::string> lines;
        for (const engine::Ref<engine::Label>& line : cell->Condition->Conditions) {
            if (line->gameObject()->ActiveSelf()) {
                lines.push_back(line->Text());
            }
        }
        return lines;
    }

    // Keeps the handles of the installed point sources, so that one case can remove its source
    // before the next installs another.
    framework::HookHandles installed;
};

TEST_F(HeroStoreUpgradePopupTest, TheRequirementLinesNameTheShortPointsAndTheTwoLowerTiers) {
    ASSERT_TRUE(started);
    game::UnitModel& model = game::UnitModel::Instance();
    struct Case {
        const char* what;
        int32_t tier;
        bool enoughPoints;
        size_t lines;
        bool firstIsPoints;
    };
    // The line count is one for missing points plus one for each of at most two lower tiers. Tier
    // S without points gives 1 + 2 = 3; tier SS with points gives 2, although four tiers lie below
    // it.
    const std::vector<Case> cases = {
        {"tier C with the points: nothing", 0, true, 0, false},
        {"tier C without: the points in red", 0, false, 1, true},
        {"tier B: one lower tier", 1, true, 1, false},
        {"tier S without the points: three lines", 3, false, 3, true},
        {"tier SS: the two next lower tiers only", 4, true, 2, false},
    };
    for (const Case& c : cases) {
        installed.RemoveAll();
        // The largest int32 meets whatever number is needed, and 0 falls short of it.
        Points(c.enoughPoints ? std::numeric_limits<int32_t>::max() : 0);
        HeroStoreUpgradePopup* popup = Open(1, 0);
        HeroStoreUpgradePopupCell* cell = CellOf(popup, c.tier);
        ASSERT_NE(cell, nullptr) << c.what;
        std::shared_ptr<game::Hero> hero = game::Hero::Make(1, c.tier);
        // Fills the lines from the hero directly, so the result does not depend on which face the
        // cell shows.
        cell->Condition->SetCondition(*hero);
        const std::vector<std::string> lines = Lines(cell);
        ASSERT_EQ(lines.size(), c.lines) << c.what;
        if (c.firstIsPoints) {
            EXPECT_EQ(
                lines[0],
                "[FF3636]" + TextManager::Get("HeroOpenCondition1", {model.CurrentNeedDecoPoint()}) + "[-]")
                << c.what;
        }
        // More lines than the points line means that a lower tier is named. The last line then has
        // index 1 from tier 2 up, where two tiers are named, and index 0 for tier 1, which has one
        // tier below it.
        if (c.lines > (c.firstIsPoints ? 1u : 0u)) {
            EXPECT_EQ(lines.back(), *model.GetOpenConditionString(hero->Data(), c.tier >= 2 ? 1 : 0))
                << c.what;
        }
        popup->ClosePopup();
        // Gives the closed popup time to go before the next case opens its own.
        Seconds(0.5f);
    }
}

TEST_F(HeroStoreUpgradePopupTest, TheGuidePaysTenGemsOnceAndLocksTheListUntilItEnds) {
    ASSERT_TRUE(started);
    // Takes back the mark set by the constructor, so the guide runs in this test. The gems start
    // at 0, so the amount held below is exactly what the guide has paid.
    game::CommonStatus::SetState(game::ExtraStatsTypes::HeroUpgradeTutorialShown, false);
    SetHeld(game::ZrResourceTypes::Gem, 0);
    // Opened at tier 2 on purpose: the guide has to bring the list back to the first cell.
    HeroStoreUpgradePopup* popup = Open(0, 2);
    ASSERT_TRUE(popup->GuideLine->gameObject()->ActiveSelf());
    EXPECT_TRUE(popup->Tuto1->ActiveSelf());
    EXPECT_TRUE(popup->Grid->m_ReuseScrollView->scrollLock);
    EXPECT_NE(CellOf(popup, 0), nullptr) << "the list is back at tier C";
    // The mark is already set while the first step shows, not when the guide ends.
    EXPECT_TRUE(HeroUpgrade::GuideShown());

    // Each touch finishes one of the two steps and pays one reward: 5 gems after the first, 10
    // after the second. The second touch also hides the guide and frees the list.
    popup->GuideLine->OnTouchBG();
    EXPECT_EQ(Held(game::ZrResourceTypes::Gem), HeroStoreUpgradePopup::TutorialReward);
    EXPECT_TRUE(popup->Tuto2->ActiveSelf());
    popup->GuideLine->OnTouchBG();
    EXPECT_EQ(Held(game::ZrResourceTypes::Gem), 2 * HeroStoreUpgradePopup::TutorialReward);
    EXPECT_FALSE(popup->GuideLine->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->TutorialArea->ActiveSelf());
    EXPECT_FALSE(popup->Grid->m_ReuseScrollView->scrollLock);

    // A replay asked for by hand goes through the same two touches, but the gems have to stay at
    // 10.
    popup->ShowTutorial();
    popup->GuideLine->OnTouchBG();
    popup->GuideLine->OnTouchBG();
    EXPECT_EQ(Held(game::ZrResourceTypes::Gem), 10) << "the replay pays nothing";
    popup->ClosePopup();
    Seconds(0.5f);
    popup = Open();
    EXPECT_FALSE(popup->GuideLine->gameObject()->ActiveSelf()) << "once per saved game";
}

TEST_F(HeroStoreUpgradePopupTest, TheFirstSoulLevelAsksWithItsPriceAndLaterOnesBuyAtOnce) {
    ASSERT_TRUE(started);
    SetHeld(game::ZrResourceTypes::SoulStone, 1'000'000);
    HeroStoreUpgradePopup* popup = Open();
    HeroStoreUpgradePopupCell* cell = CellOf(popup, 0);
    ASSERT_NE(cell, nullptr);
    std::shared_ptr<game::Hero> hero = game::Hero::Make(0, 0);
    // Built on a separate hero of the same type and tier. It still follows what the cell buys,
    // because the level belongs to the saved state and not to the hero object.
    std::unique_ptr<game::Upgradable> soul = HeroUpgrade::SoulLine(*hero, HeroStatLine::HP);
    const int64_t hp = cell->Bound()->Hero()->MaxHP();
    cell->OnTouchHPGemUpgrade();
    Seconds(0.4f);
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr) << "level 0 asks";
    EXPECT_EQ(soul->Level(), 0);
    // The level moves on this answer and not on the touch before it, which left it at 0.
    ask->Buy();
    EXPECT_EQ(soul->Level(), 1);
    EXPECT_GT(cell->Bound()->Hero()->MaxHP(), hp);
    EXPECT_TRUE(cell->HPIncrease->gameObject()->ActiveSelf());
    Seconds(0.4f);
    cell->OnTouchHPGemUpgrade();
    EXPECT_EQ(soul->Level(), 2) << "level 1 buys without a question";
    Seconds(1.6f);
    EXPECT_FALSE(cell->HPIncrease->gameObject()->ActiveSelf()) << "the gain shows 1.5 s";

    // Level 2 no longer asks for confirmation, so the popup that opens now is about the missing
    // soul stones.
    SetHeld(game::ZrResourceTypes::SoulStone, 0);
    cell->OnTouchHPGemUpgrade();
    Seconds(0.4f);
    EXPECT_EQ(soul->Level(), 2);
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr) << "short: the shop is offered";
    ui::YesOrNoPopup::Instance()->OnTouchYes();
    Seconds(0.4f);
    ASSERT_NE(ui::ShopPopup::Instance(), nullptr);
    EXPECT_TRUE(ui::ShopPopup::Instance()->ItemTab->gameObject()->ActiveSelf()) << "on its item tab";
}

TEST_F(HeroStoreUpgradePopupTest, AReinforcementSweepsItsCellWhileTheOthersRefreshAtOnce) {
    ASSERT_TRUE(started);
    // Opens tier B, so that there is a second cell to compare with the one being reinforced.
    game::HeroStoreStatus::Instance().Get(0)->Open(1);
    HeroStoreUpgradePopup* popup = Open();
    HeroStoreUpgradePopupCell* c = CellOf(popup, 0);
    HeroStoreUpgradePopupCell* b = CellOf(popup, 1);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(c->ReinforceEnabled->ActiveSelf());
    std::shared_ptr<game::Hero> hero = game::Hero::Make(0, 0);
    // Earns exactly the price of one reinforcement. One touch can therefore succeed, and the cell
    // must fall back to its disabled face afterwards.
    game::ZrResourceSet price = *hero->ReinforceUpgradable()->Price();
    price.Earn();
    Frame();
    // The price was earned outside the popup, so the cells are refreshed before their faces are
    // read.
    popup->Grid->UpdateAllCellData();
    EXPECT_TRUE(c->ReinforceEnabled->ActiveSelf());
    const int32_t level = hero->ReinforceUpgradable()->Level();
    c->OnReinforceTouch();
    EXPECT_EQ(hero->ReinforceUpgradable()->Level(), level + 1);
    EXPECT_TRUE(c->ATT->IsAnimating()) << "its own numbers sweep";
    EXPECT_FALSE(b->ATT->IsAnimating()) << "the others are set at once";
    // The mark is static and so shared by the cells. It has to be back at -1 after the touch, or
    // it would carry over into later refreshes.
    EXPECT_EQ(HeroStoreUpgradePopupCell::m_updateSkipCell, -1);
    EXPECT_EQ(c->ReinforceLv->Text(), "+" + std::to_string(level + 1));
    EXPECT_TRUE(c->ReinforceDisabled->ActiveSelf()) << "the pieces are spent";
}

TEST_F(HeroStoreUpgradePopupTest, TheDisabledFaceBuysNothingAndAGemShortageToasts) {
    ASSERT_TRUE(started);
    // Points and gold are plentiful, so for tier B the lower tier's missing reinforcement is what
    // disables the purchase.
    Points(std::numeric_limits<int32_t>::max());
    SetHeld(game::ZrResourceTypes::Gold, 1'000'000'000);
    SetHeld(game::ZrResourceTypes::Gem, 0);
    HeroStoreUpgradePopup* popup = Open(0, 4);
    HeroStoreUpgradePopupCell* b = CellOf(popup, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->PurchasePart->ActiveSelf());
    EXPECT_TRUE(b->PurchaseDisabled->ActiveSelf()) << "tier C is not reinforced yet";
    // Calls the handler although the disabled face is up. It must neither open the price question
    // nor buy.
    b->OnPurchaseTouch();
    Seconds(0.4f);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    EXPECT_FALSE(game::HeroStoreStatus::IsPurchased(0, 1));

    // Opens the four lower tiers and reinforces them far enough for tier SS, straight in the saved
    // state. The cells learn of it through the refresh that follows.
    for (int32_t tier = 0; tier < 4; ++tier) {
        game::HeroStoreStatus::Instance().Get(0)->Open(tier);
        game::HeroStoreStatus::Instance().Get(0, tier)->ReinforceLevel().SetValue(100);
    }
    popup->Grid->UpdateAllCellData();
    HeroStoreUpgradePopupCell* ss = CellOf(popup, 4);
    ASSERT_NE(ss, nullptr);
    EXPECT_TRUE(ss->GemIcon->ActiveSelf());
    // The enabled face shows even with 0 gems. The shortage comes up on the touch and is answered
    // with a toast, not with a disabled button.
    EXPECT_TRUE(ss->PurchaseEnabled->ActiveSelf());
    ss->OnPurchaseTouch();
    EXPECT_EQ(ui::ToastPopup::LastMessage(), TextManager::Get("NotEnoughGem"));
    EXPECT_FALSE(game::HeroStoreStatus::IsPurchased(0, 4));

    // The same touch with gems in hand now opens the price question, and the tier opens only once
    // that is answered.
    SetHeld(game::ZrResourceTypes::Gem, 1'000'000);
    ss->OnPurchaseTouch();
    Seconds(0.4f);
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    ui::AskWithPricePopup::Instance()->Buy();
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(0, 4));
    EXPECT_TRUE(ss->ReinforcePart->ActiveSelf()) << "the cell shows the opened hero";
}

TEST_F(HeroStoreUpgradePopupTest, AGrantRedrawsTheOpenPopupsCellsThroughThePurchaseLinks) {
    ASSERT_TRUE(started);
    HeroStoreUpgradePopup* popup = Open();
    HeroStoreUpgradePopupCell* cell = CellOf(popup, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ATTLv->Text(), "Lv. 1");
    // Sets the level in the saved state without telling the popup, so the cell changes only
    // through the link called next. The label shows the level plus one: a fresh line at 0 reads
    // Lv. 1, and 9 reads Lv. 10.
    HeroUpgrade::GoldLine(*game::Hero::Make(0, 0), HeroStatLine::ATT)->SetLevel(9);
    game::PurchaseLinks::Links().updateStoreUpgradeCells();
    EXPECT_EQ(cell->ATTLv->Text(), "Lv. 10");
}

TEST_F(HeroStoreUpgradePopupTest, ShownAtATierTheListStartsWithThatTiersCell) {
    ASSERT_TRUE(started);
    HeroStoreUpgradePopup* popup = Open(0, 2);
    EXPECT_EQ(popup->Title->Text(), TextManager::Get("HeroTowerName0"));
    // Starting at a tier moves the scroll view up by one cell height per tier, here two heights
    // for tier 2.
    EXPECT_FLOAT_EQ(popup->Grid->m_ReuseScrollView->transform()->LocalPosition().y,
                    2.0f * HeroStoreUpgradePopupCell::kHeight);
    // The tier's cell stands at the view's top edge: as far down the grid as the view moved up.
    HeroStoreUpgradePopupCell* b = CellOf(popup, 2);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->transform()->LocalPosition().y, -2.0f * HeroStoreUpgradePopupCell::kHeight);
    popup->ClosePopup();
    Seconds(0.5f);
    // A popup opened at tier 0 must stand at offset 0, so the earlier scroll position may not
    // carry over.
    popup = Open(0, 0);
    EXPECT_FLOAT_EQ(popup->Grid->m_ReuseScrollView->transform()->LocalPosition().y, 0.0f);
    EXPECT_NE(CellOf(popup, 0), nullptr);
}

}  // namespace
