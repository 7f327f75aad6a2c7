// The shop over a fresh game: its tabs and tiers, the rows of the product tabs, the hero and skin
// lists' tier rules and purchases through the stand-in store, the unit grid's state over the hero
// store upgrade popup, the purchase result and the character offer.
#include "ui/popups/shop_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "framework/native/desktop_stand_in_store.h"
#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/shop_port.h"
#include "game/progression/economy/products.h"
#include "game/progression/economy/purchase_model.h"
#include "game/progression/package_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"
#include "tests/game/progression/fake_session_clock.h"
#include "tests/support/scoped_env.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/shop_test_rows.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/character_offer_popup.h"
#include "ui/popups/purchase_result_popup.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_money_price.h"
#include "ui/popups/shop_popup_layout.h"
#include "ui/popups/shop_product_tabs.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_store_upgrade_popup.h"

namespace {

using game::ProductTypes;
using game::ZrResourceTypes;
using ui::ShopPopup;
using Tab = ShopPopup::TabType;
using Outcome = framework::DesktopStandInStore::Outcome;

// Scrolls the item list to the product's row.
void ScrollToItem(ShopPopup* shop, ProductTypes type) {
    // The row index comes from the tab's data, not from the pooled cells, so it also works for a
    // row not yet on screen. The product must be in the list: a missing one would give an index
    // past the last row.
    const auto& items = shop->ItemTab->Items();
    const auto at =
        std::find_if(items.begin(), items.end(), [type](const auto& item) { return item->Type() == type; });
    uitest::ScrollToRow(shop->ItemTab->Grid.Get(), static_cast<int>(at - items.begin()));
}

// Searches the cells the grid has in use, so a row far down has to be scrolled to first, with
// frames run for the cells to follow. Otherwise the result can be null.
ui::ShopPopupItemTabCell* ShownItemRow(ShopPopup* shop, ProductTypes type) {
    return uitest::ShopRow<ui::ShopPopupItemTabCell, ui::ShopProductCellData>(
        shop->ItemTab->Grid.Get(), [type](const ui::ShopProductCellData& d) { return d.Type() == type; });
}

// The type is the store's number. The tier is whichever one the skin tab now lists, so the tests
// check selectedTierForSkin before they ask for a row.
ui::ShopPopupSkinTabCell* SkinRow(ShopPopup* shop, int32_t type) {
    return uitest::ShopRow<ui::ShopPopupSkinTabCell, ui::ShopPopupSkinTabCellData>(
        shop->SkinTab->Grid.Get(),
        [type](const ui::ShopPopupSkinTabCellData& d) { return d.Type() == type; });
}

// Writes the step straight into the status, with no purchase or payment. In these tests 0 is a
// hero without its skin and 1 a hero wearing it.
void SetEvolution(int32_t type, int32_t tier, int32_t step) {
    game::HeroStoreStatus::Instance().Get(type, tier)->Evolution.SetValue(step);
}

class ShopTest : public uitest::TownPopupFixture {
protected:
    ShopTest() {
        // No store bought, no hero opened: each test builds what it needs.
        game::HeroStoreStatus::Instance().Initialize();
        // The chosen skin tier is static and outlives the popup. It is reset before and after a
        // test, so neither an earlier test nor this one decides where the next shop opens.
        ShopPopup::selectedTierForSkin = 0;
    }
    ~ShopTest() override { ShopPopup::selectedTierForSkin = 0; }

    // Opens heroes directly in the status, leaving out the store and its payloads.
    static void OpenHeroes(int32_t type, std::initializer_list<int32_t> tiers) {
        for (int32_t tier : tiers) {
            game::HeroStoreStatus::Instance().Get(type)->Open(tier);
        }
    }
    // Runs time for the popup to open and hands the same pointer back, so it can wrap Show. A null
    // passes through, and the caller has to check for it.
    ShopPopup* Settle(ShopPopup* shop) {
        Seconds(0.4f);
        return shop;
    }
    // Closing takes time to finish, so the wait belongs to it; a test that opens the next popup or
    // reads the state straight after would otherwise still meet the old one.
    void Close(ui::PopupBase* popup) {
        popup->ClosePopup();
        Seconds(0.5f);
    }
    // The cast is to a reference, so a game running with another kind of store throws here and
    // does not go on with a null.
    framework::DesktopStandInStore& Store() {
        return dynamic_cast<framework::DesktopStandInStore&>(game->Store());
    }
    static engine::GameObject* Button(ui::UIReuseScrollViewCell* cell, const std::string& name) {
        return Child(cell->gameObject(), "Content/" + name);
    }
};

TEST_F(ShopTest, OpensOnTheChosenTabOnceAndOnGemsAfterwardsWithTheMenuOffMeanwhile) {
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::Items));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), Tab::Items);
    // ToggleTabs counts from zero, while the window's tab children are named from 1.
    EXPECT_TRUE(shop->ToggleTabs[1]->Value());
    EXPECT_TRUE(ShopPopup::IsShowing());
    EXPECT_FALSE(views.menuEnabled);
    Close(shop);
    EXPECT_FALSE(ShopPopup::IsShowing());
    EXPECT_TRUE(views.menuEnabled);

    // The main menu's button opens the kind as it is.
    auto* again = Settle(Manager().Create<ShopPopup>(ui::ZrPopupType::ShopPopup));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentTab(), Tab::IAP);
    // The address of the first row's data shows whether the list was built anew: a rebuild would
    // put another object in its place.
    const ui::ShopProductCellData* first = again->IAPTab->Items().front().get();
    Tap(Child(again->gameObject(), "Window/Tab1"));
    Tap(Child(again->gameObject(), "Window/Tab2"));
    Tap(Child(again->gameObject(), "Window/Tab1"));
    EXPECT_EQ(again->IAPTab->Items().front().get(), first) << "a tab shown again keeps its rows";
    EXPECT_EQ(again->ItemTab->Items().size(), 20u);
}

TEST_F(ShopTest, TheSkinTabOpensOnTheAskedTierOnlyWhileItHasASkinToSell) {
    struct Case {
        const char* name;
        std::vector<int32_t> skinned;  // tiers of store 4 already wearing their skin
        int32_t asked;
        int32_t shown;
    };
    // A tier has a skin to sell when its own hero lacks one and the tier below wears one. With {0}
    // skinned and tier 2 asked, tier 2 is held back by tier 1, so the shop opens on tier 1. With
    // nothing skinned only tier 0 qualifies, and with nothing left to sell it also falls back to
    // 0.
    const std::vector<Case> cases = {
        {"A has one", {0, 1}, 2, 2},       {"only B has one", {0}, 2, 1},     {"only C has one", {}, 2, 0},
        {"none has one", {0, 1, 2}, 2, 0}, {"asked B, B has one", {0}, 1, 1},
    };
    OpenHeroes(4, {0, 1, 2});
    for (const Case& c : cases) {
        // The status persists between cases, so all three tiers are written each time, including
        // those that go back to 0.
        for (int32_t tier = 0; tier < 3; ++tier) {
            SetEvolution(4, tier,
                         std::find(c.skinned.begin(), c.skinned.end(), tier) != c.skinned.end() ? 1 : 0);
        }
        ShopPopup* shop = Settle(ShopPopup::ShowSkinTab(c.asked));
        ASSERT_NE(shop, nullptr) << c.name;
        EXPECT_EQ(shop->CurrentTab(), Tab::Skin) << c.name;
        EXPECT_EQ(ShopPopup::selectedTierForSkin, c.shown) << c.name;
        EXPECT_TRUE(shop->HeroSkinTierTabs[static_cast<size_t>(c.shown)]->Value()) << c.name;
        EXPECT_TRUE(shop->TierTabForSkin->ActiveSelf()) << c.name;
        // The next case needs a newly opened shop, since the tier is picked on opening.
        Close(shop);
    }
}

TEST_F(ShopTest, EveryHeroOpenedShowsTierSSWithItsEmptyListNotice) {
    // Store 2 is the one store with heroes here. With its five tiers open nothing is left to
    // offer, so the tier moves to the last one and the notice takes the grid's place.
    OpenHeroes(2, {0, 1, 2, 3, 4});
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::IAP));
    Tap(Child(shop->gameObject(), "Window/Tab3"));
    EXPECT_EQ(shop->CurrentTab(), Tab::Heros);
    EXPECT_EQ(ShopPopup::selectedTier, 4);
    EXPECT_TRUE(shop->TierTab->ActiveSelf());
    EXPECT_TRUE(shop->HeroTab->NoItems->ActiveSelf());
    EXPECT_FALSE(shop->HeroTab->Grid->gameObject()->ActiveSelf());
}

TEST_F(ShopTest, AHeroBoughtInTheStoreMovesTheTierAndItsToggleWhenItWasTheTiersLast) {
    // With tier 0 open in store 3 alone, tier 1 lists a single hero. Buying that hero empties the
    // tier, which is what makes the selection move.
    OpenHeroes(3, {0});
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::IAP));
    Tap(Child(shop->gameObject(), "Window/Tab3"));
    ASSERT_EQ(ShopPopup::selectedTier, 1);
    ASSERT_EQ(shop->HeroTab->Items().size(), 1u);
    // Any row will do, as the list was just checked to hold one.
    auto* row = uitest::ShopRow<ui::ShopPopupHeroProductTabCell, ui::ShopPopupHeroProductTabCellData>(
        shop->HeroTab->Grid.Get(), [](const auto&) { return true; });
    EXPECT_EQ(row->Price->Text(), ui::MoneyPriceText(ProductTypes::IAPHeroPackageB));
    // One scripted outcome covers the first purchase; the second tap finds the script used up and
    // goes through.
    Store().ScriptOutcomes({Outcome::Cancel});
    Tap(Button(row, "BuyButton"));
    // Checked before any frame runs: the payload is stored when the purchase starts, not when the
    // store answers. It holds no tier, since the product itself stands for one.
    EXPECT_EQ(
        game::PackageStatus::Instance().GetIAPPayload(static_cast<int32_t>(ProductTypes::IAPHeroPackageB)),
        std::optional<std::string>(R"({"hero_type":3})"));
    Frames(2);
    EXPECT_FALSE(game::HeroStoreStatus::IsPurchased(3, 1)) << "a cancelled purchase grants nothing";

    // The cancelled purchase left the list alone, so the same row can be tapped again.
    Tap(Button(row, "BuyButton"));
    Frames(2);
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(3, 1));
    EXPECT_GE(views.storeListUpdates, 1) << "the grant redraws the village's store strip";
    EXPECT_EQ(ShopPopup::selectedTier, 2);
    // These toggles begin at tier 1, so index 1 stands for tier 2. The skin toggles are indexed by
    // the tier itself.
    EXPECT_TRUE(shop->HeroPackageTierTabs[1]->Value());
    EXPECT_FALSE(shop->HeroPackageTierTabs[0]->Value());
    EXPECT_NE(engine::FindObjectOfType<ui::PurchaseResultPopup>(), nullptr);
}

TEST_F(ShopTest, TheGemTabHasSevenRowsInKoreanAndEightInTheOtherLanguages) {
    using L = framework::SupportedLanguages;
    const std::vector<std::pair<L, size_t>> cases = {
        {L::Korean, 7}, {L::English, 8}, {L::Japanese, 8}, {L::CN_Traditional, 8}, {L::CN_Simplified, 8}};
    for (auto [language, rows] : cases) {
        // The product list depends on the current language, so it is changed before the tab is
        // asked. A bare tab is enough; no popup is needed.
        framework::LocaleManager::ChangeLanguage(language);
        ui::ShopPopupIAPTab tab;
        EXPECT_EQ(tab.GetProducts().size(), rows) << static_cast<int>(language);
    }
    // The language is shared by the whole program and has to be put back for the tests that
    // follow.
    framework::LocaleManager::ChangeLanguage(L::English);
}

TEST_F(ShopTest, ABundleBoughtTodayCountsDownToMidnightAndSellsAgainAfterIt) {
    // The day ends at local midnight, so the zone is fixed; on a machine in another zone the
    // countdown would differ.
    testing_support::ScopedTimeZone zone{"UTC"};
    game::testing_clock::FakeSessionClock clock;
    // Ninety seconds before midnight, which the row must show as 1 minute and 30 seconds.
    clock.now = game::testing_clock::Utc(2026, 12, 29, 23, 58, 30);
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::IAP));
    auto* row = uitest::ShopRow<ui::ShopPopupIAPTabCell, ui::ShopProductCellData>(
        shop->IAPTab->Grid.Get(),
        [](const ui::ShopProductCellData& d) { return d.Type() == ProductTypes::IAPSpecialGem1; });
    ASSERT_NE(row, nullptr);
    const int64_t gems = testing_support::Held(ZrResourceTypes::Gem);
    Tap(Button(row, "BuyButton"));
    Frames(2);
    ASSERT_EQ(testing_support::Held(ZrResourceTypes::Gem), gems + 1500);
    ui::PurchaseResultPopup* result = engine::FindObjectOfType<ui::PurchaseResultPopup>();
    ASSERT_NE(result, nullptr);
    // The result popup came up over the shop and is closed before the row is used again.
    Close(result);
    // The grant refreshes the shop, so the row is looked up again and the earlier pointer is not
    // relied on.
    row = uitest::ShopRow<ui::ShopPopupIAPTabCell, ui::ShopProductCellData>(
        shop->IAPTab->Grid.Get(),
        [](const ui::ShopProductCellData& d) { return d.Type() == ProductTypes::IAPSpecialGem1; });
    EXPECT_EQ(row->IAPPrice->Text(), framework::TextManager::Get("FreeChargeRemainTime", {1, 30}));
    // Kept so that the same sprite can be watched changing back after midnight.
    auto* face = Button(row, "BuyButton")->GetComponent<engine::Sprite>();
    EXPECT_EQ(face->SpriteName(), ui::shop_layout::kDisabledFace);
    // The dimmed face does not stop the tap from being sent; the unchanged balance shows that the
    // purchase itself is refused.
    Tap(Button(row, "BuyButton"));
    Frames(2);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::Gem), gems + 1500) << "bought once a day";

    // One second into the next day. The shop stays open and nothing is touched, so the row has to
    // notice the change by itself.
    clock.now = game::testing_clock::Utc(2026, 12, 30, 0, 0, 1);
    Frames(2);
    EXPECT_EQ(row->IAPPrice->Text(), ui::MoneyPriceText(ProductTypes::IAPSpecialGem1));
    EXPECT_EQ(face->SpriteName(), ui::shop_layout::kBuyFace);
}

TEST_F(ShopTest, BeforeTheServerClockIsKnownADailyRowShowsItsPriceOnTheDisabledFaceUntilItIs) {
    testing_support::ScopedTimeZone zone{"UTC"};
    game::testing_clock::FakeSessionClock clock;
    clock.now = game::testing_clock::Utc(2026, 12, 28, 12);
    // Marking today needs a known time, so the clock is set first and taken away afterwards.
    game::PackageStatus::Instance().YMDMarker(ProductTypes::IAPSpecialSoul1)->MarkToday();
    clock.now.reset();  // a new start: the server has not told the time yet
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::Package));
    auto* row = uitest::ShopRow<ui::ShopPopupPackageTabCell, ui::ShopProductCellData>(
        shop->PackageTab->Grid.Get(),
        [](const ui::ShopProductCellData& d) { return d.Type() == ProductTypes::IAPSpecialSoul1; });
    ASSERT_NE(row, nullptr);
    auto* face = Button(row, "BuyButton")->GetComponent<engine::Sprite>();
    // Without a time there is no remainder to count down, so the price stays, while the face keeps
    // the button disabled.
    EXPECT_EQ(row->Price->Text(), ui::MoneyPriceText(ProductTypes::IAPSpecialSoul1));
    EXPECT_EQ(face->SpriteName(), ui::shop_layout::kDisabledFace);
    const int64_t souls = testing_support::Held(ZrResourceTypes::SoulStone);
    Tap(Button(row, "BuyButton"));
    Frames(2);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::SoulStone), souls);

    // The day after the mark, so the bundle may be sold again as soon as the time is known.
    clock.now = game::testing_clock::Utc(2026, 12, 29, 12);
    Frames(2);
    EXPECT_EQ(face->SpriteName(), ui::shop_layout::kBuyFace) << "tested again each fixed step";
}

TEST_F(ShopTest, TheTopKeyCapacityReadsMaxWithoutPriceAndBuysNothing) {
    // Puts the key capacity at its top level directly, without buying the steps up to it.
    game::CommonStatus::Instance().MaxKeyLevel.SetValue(15);
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::Items));
    ScrollToItem(shop, ProductTypes::KeyMax);
    Frames(2);
    ui::ShopPopupItemTabCell* row = ShownItemRow(shop, ProductTypes::KeyMax);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Desc->Text(), "MAX");
    EXPECT_EQ(row->Price->Text(), "-");
    EXPECT_TRUE(row->MaxIcon->ActiveSelf());
    const int64_t gems = testing_support::Held(ZrResourceTypes::Gem);
    // The button is the object that holds the price label, so it is reached through the label's
    // parent.
    Tap(row->IAPPrice->transform()->Parent()->gameObject());
    Seconds(0.4f);
    // Neither the question nor a payment may follow: a question alone would already offer
    // something that cannot be bought.
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::Gem), gems);
}

TEST_F(ShopTest, AKeyForGemsIsBoughtAfterThePriceQuestionAndTheRowFollows) {
    // A fixed balance makes the result exact: 120 - 50 leaves 70. The 50 keys gained are a
    // separate amount that happens to equal the price.
    testing_support::SetHeld(ZrResourceTypes::Gem, 120);
    const int64_t keys = testing_support::Held(ZrResourceTypes::TowerKey);
    ShopPopup* shop = Settle(ShopPopup::Show(Tab::Items));
    ScrollToItem(shop, ProductTypes::Key);
    Frames(2);
    ui::ShopPopupItemTabCell* row = ShownItemRow(shop, ProductTypes::Key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Price->Text(), "50");
    Tap(row->IAPPrice->transform()->Parent()->gameObject());
    Seconds(0.4f);
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    // Answers the question directly. Until then the tap has only asked, and the gems are taken by
    // this answer.
    ask->Buy();
    Seconds(0.5f);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::Gem), 70);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::TowerKey), keys + 50);
}

TEST_F(ShopTest, ASkinWhoseLowerHeroHasNoSkinIsShownBlockedAndSoldByNeitherButton) {
    // Both heroes are open and neither wears a skin, so tier 0 can be sold and tier 1 is held back
    // by it.
    OpenHeroes(5, {0, 1});
    // Plenty of red stones, so a refusal below cannot come from a lack of them.
    testing_support::SetHeld(ZrResourceTypes::RedStone, 10000);
    ShopPopup* shop = Settle(ShopPopup::ShowSkinTab(1));
    ASSERT_EQ(ShopPopup::selectedTierForSkin, 0) << "B has nothing to sell while C lacks its skin";
    // A touch may go to a tier with nothing to sell; just the opening avoids it.
    Tap(Child(shop->TierTabForSkin.Get(), "OnTouchSkinTierB"));
    ASSERT_EQ(ShopPopup::selectedTierForSkin, 1);
    ui::ShopPopupSkinTabCell* row = SkinRow(shop, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->NeedLowerSkin->ActiveSelf());
    EXPECT_TRUE(row->ButtonBlock->ActiveSelf());
    // The label names the hero of the tier below, whose skin has to come first.
    EXPECT_NE(row->NeedLowerSkinLabel->Text().find(game::UnitModel::Instance().GetData(5, 0)->Name()),
              std::string::npos);
    // Buttons reached past the block (a scripted tap) still sell nothing.
    row->OnTouchPurchase();
    row->OnTouchIAPPurchase();
    Seconds(0.4f);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    // No payload means the money purchase was refused before it started, not cancelled later.
    EXPECT_FALSE(game::PackageStatus::Instance().GetIAPPayload(static_cast<int32_t>(ProductTypes::IAPSkin2)));
    Frames(2);
    EXPECT_EQ(game::HeroStoreStatus::Instance().Get(5, 1)->Evolution.Value(), 0);
}

TEST_F(ShopTest, ARedStoneSkinEvolvesTheHeroAndTheListMovesOnWithItsPayloadForMoney) {
    OpenHeroes(3, {0, 1});
    // The lower tier wears its skin, so tier 1 is for sale and the shop stays on the tier asked
    // for.
    SetEvolution(3, 0, 1);
    // 3,000 held against a price of 2,500 leaves the 500 checked below.
    testing_support::SetHeld(ZrResourceTypes::RedStone, 3000);
    ShopPopup* shop = Settle(ShopPopup::ShowSkinTab(1));
    ASSERT_EQ(ShopPopup::selectedTierForSkin, 1);
    ui::ShopPopupSkinTabCell* row = SkinRow(shop, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->ButtonBlock->ActiveSelf());
    EXPECT_EQ(row->Price->Text(), "2,500");

    // The money purchase is cancelled on purpose: its payload can be read while the skin stays
    // unsold for the red stone purchase that follows.
    Store().ScriptOutcomes({Outcome::Cancel});
    row->OnTouchIAPPurchase();
    // A skin's payload names the tier as well as the store, unlike the payload of a hero package.
    EXPECT_EQ(game::PackageStatus::Instance().GetIAPPayload(static_cast<int32_t>(ProductTypes::IAPSkin2)),
              std::optional<std::string>(R"({"hero_type":3,"hero_tier":1})"));
    // Lets the cancellation arrive before the next purchase begins.
    Frames(2);

    Tap(Button(row, "BuyButton"));
    Seconds(0.4f);
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
    ASSERT_NE(ask, nullptr);
    ask->Buy();
    Seconds(0.5f);
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::RedStone), 500);
    EXPECT_EQ(game::HeroStoreStatus::Instance().Get(3, 1)->Evolution.Value(), 1);
    // B is done; A counts as having a skin to sell while B wears its own, opened or not.
    EXPECT_EQ(ShopPopup::selectedTierForSkin, 2);
    // Skin toggles are indexed by tier, so index 2 belongs to the tier the shop has moved to.
    EXPECT_TRUE(shop->HeroSkinTierTabs[2]->Value());
    EXPECT_TRUE(shop->SkinTab->NoItems->ActiveSelf()) << "store 3's tier A is not opened";
    EXPECT_GE(views.resourceUpdates, 1);
}

TEST_F(ShopTest, LookingAtEverySkinTierClearsTheNoticeMarks) {
    // False stands for a tier not looked at yet, so all three marks start out due.
    game::CommonStatus::SetHeroSkinNotiC(false);
    game::CommonStatus::SetHeroSkinNotiB(false);
    game::CommonStatus::SetHeroSkinNotiA(false);
    // Opening on tier 0 already counts as a look at it: its own mark is off at once, while the one
    // on tier B stays.
    ShopPopup* shop = Settle(ShopPopup::ShowSkinTab(0));
    EXPECT_TRUE(shop->HeroSkinNoti->ActiveSelf()) << "shown until C and B have been looked at";
    EXPECT_FALSE(shop->SkinTab->HeroSkinNotiC->ActiveSelf());
    EXPECT_TRUE(shop->SkinTab->HeroSkinNotiB->ActiveSelf());
    Tap(Child(shop->TierTabForSkin.Get(), "OnTouchSkinTierB"));
    // The look at B is not enough here; the shop's mark goes off with the touch on A that follows.
    EXPECT_TRUE(shop->HeroSkinNoti->ActiveSelf());
    Tap(Child(shop->TierTabForSkin.Get(), "OnTouchSkinTierA"));
    EXPECT_TRUE(game::CommonStatus::HeroSkinNotiA());
    EXPECT_FALSE(shop->HeroSkinNoti->ActiveSelf());
    // The grid reuses its cells, so going through the tiers must not make the pool grow past its
    // limit.
    EXPECT_LE(shop->SkinTab->Grid->PoolSize(), ui::ShopPopupSkinTab::kMaxPooledRows);
}

TEST_F(ShopTest, TheTicketAndKeyPackageTellsEachAmountByItsOwnWord) {
    // The keys are given first, yet the tickets are expected on the first line, so the order of
    // the text is not that of the set. Different amounts make a swapped word show up.
    const game::ZrResourceSet rewards{game::ZrResource(ZrResourceTypes::TowerKey, 7),
                                      game::ZrResource(ZrResourceTypes::RaidTicket, 5)};
    EXPECT_EQ(ui::shop_rows::TicketKeyDescription(rewards), "5 raid tickets\n7 tower keys");
}

TEST_F(ShopTest, OverTheStoreUpgradePopupTheUnitGridIsPushedAndPoppedWhicheverClosesFirst) {
    OpenHeroes(2, {0});
    // One unit renderer serves both popups, so the shop has to move its own units aside and undo
    // that when it closes.
    ui::UnitRenderTexture* units = ui::UnitRenderTexture::Instance();
    ASSERT_NE(units, nullptr);
    // Both closing orders are run, as the shop may not rely on the popup below still being there.
    for (bool belowClosesFirst : {false, true}) {
        ui::HeroStoreUpgradePopup* below = ui::HeroStoreUpgradePopup::Show(2, 0);
        ASSERT_NE(below, nullptr);
        Seconds(0.4f);
        ShopPopup* shop = Settle(ShopPopup::ShowSkinTab(0));
        EXPECT_TRUE(shop->PushedUnitGrid());
        // The shop's units are shifted by one state step, which keeps them apart from those of the
        // popup below.
        EXPECT_EQ(units->indexOffest, ui::UnitRenderTexture::kStateStep);
        // Store 2's open hero without a skin is the single row.
        ASSERT_EQ(shop->SkinTab->Items().size(), 1u);
        if (belowClosesFirst) {
            Close(below);
        }
        Close(shop);
        // The shift must be gone in either order; one left behind would displace the units of the
        // next popup.
        EXPECT_EQ(units->indexOffest, 0) << belowClosesFirst;
        EXPECT_EQ(units->gameObject()->ActiveSelf(), !belowClosesFirst)
            << "the job runs on exactly while the popup below shows";
        // In this order the lower popup is still open and has to be closed before the next round.
        if (!belowClosesFirst) {
            Close(below);
        }
    }
    ShopPopup* alone = Settle(ShopPopup::ShowSkinTab(0));
    // With no popup below there is nothing to make room for, so no state is pushed.
    EXPECT_FALSE(alone->PushedUnitGrid());
    EXPECT_TRUE(units->gameObject()->ActiveSelf());
    Close(alone);
    EXPECT_FALSE(units->gameObject()->ActiveSelf()) << "opened alone, the shop ends the grid's job";
}

TEST_F(ShopTest, TheStorePopupsSkinButtonOpensTheSkinTabAtItsHerosTier) {
    OpenHeroes(7, {0, 1});
    // The lower tier wears its skin, so tier B has one to sell. Otherwise the shop would fall back
    // to tier 0 and the asked tier could not be told from the default.
    SetEvolution(7, 0, 1);
    ui::HeroStoreUpgradePopup* store = ui::HeroStoreUpgradePopup::Show(7, 0);
    ASSERT_NE(store, nullptr);
    Seconds(0.4f);
    auto* tierB = uitest::ShopRow<ui::HeroStoreUpgradePopupCell, ui::HeroStoreUpgradePopupCellData>(
        store->Grid.Get(), [](const ui::HeroStoreUpgradePopupCellData& d) { return d.Hero()->Tier() == 1; });
    ASSERT_NE(tierB, nullptr);
    tierB->OnTouchSkin();
    Seconds(0.4f);
    ShopPopup* shop = ShopPopup::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentTab(), Tab::Skin);
    EXPECT_EQ(ShopPopup::selectedTierForSkin, 1);
    // The store popup is still open beneath the shop, which is what makes the shop push its state.
    EXPECT_TRUE(shop->PushedUnitGrid());
}

// Stands in for the battle presentation's effects.
class RecordedEffects : public game::BattleEffectPort {
public:
    // Installs itself as the port on construction, so it has to be made before the purchase it is
    // to watch. The list is declared ahead of the handle and is therefore ready before the first
    // effect can arrive.
    RecordedEffects() : m_installed(Install(*this)) {}
    // Keeps the type and the parent; the position is dropped, since no test compares it.
    void MakeEffect(game::EffectType type, const engine::Vector3& /*position*/,
                    engine::Transform* parent) override {
        made.emplace_back(type, parent);
    }
    std::vector<std::pair<game::EffectType, engine::Transform*>> made;

private:
    framework::HookHandle m_installed;
};

TEST_F(ShopTest, APurchaseResultBurstsConfettiInThePopupAreaOverThePopupsBelow) {
    RecordedEffects effects;
    Settle(ShopPopup::Show(Tab::IAP));
    // Reports a finished purchase straight to the model, so no store takes part.
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPGem2, true);
    Seconds(0.4f);
    auto* result = engine::FindObjectOfType<ui::PurchaseResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Title->Text(), game::Products::ProductName(ProductTypes::IAPGem2));
    EXPECT_EQ(result->GetPanel()->Depth(), ui::PurchaseResultPopup::kPanelDepth);
    // Exactly one burst; a second would mean the popup fires again while it is open.
    ASSERT_EQ(effects.made.size(), 1u);
    EXPECT_EQ(effects.made[0].first, game::EffectType::ConfettiBlast);
    // The parent is the common popup area, not the result popup's own object.
    EXPECT_EQ(effects.made[0].second, Manager().PopupParent->transform());
}

TEST_F(ShopTest, OneTouchGoldPackageIsOfferedAtATimeTheFirstNotBought) {
    ui::ShopPopupPackageTab tab;
    // Asks the tab again at each call, so the answer follows the purchases made in between. The
    // range test relies on the three packages standing next to each other in the enum.
    const auto touchGold = [&tab] {
        std::vector<ProductTypes> offered;
        for (ProductTypes type : tab.GetProducts()) {
            if (type >= ProductTypes::IAPTouchGoldPackage1 && type <= ProductTypes::IAPTouchGoldPackage3) {
                offered.push_back(type);
            }
        }
        return offered;
    };
    EXPECT_EQ(touchGold(), std::vector<ProductTypes>{ProductTypes::IAPTouchGoldPackage1});
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPTouchGoldPackage1, true);
    EXPECT_EQ(touchGold(), std::vector<ProductTypes>{ProductTypes::IAPTouchGoldPackage2});
    // The third package is bought without looking at the step between, as the point here is the
    // end: with all three bought, none is offered.
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPTouchGoldPackage2, true);
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPTouchGoldPackage3, true);
    EXPECT_TRUE(touchGold().empty());
}

TEST_F(ShopTest, TheCharacterOfferShowsTheHeroAndAGrantClosesItOnlyWithNoShopOpen) {
    // Opened through the port, the way game code reaches the popup. Tier 2 is sold as package A,
    // which sets both the product and the price checked below.
    game::ShopPort::Current().ShowCharacterOffer(6, 2);
    Seconds(0.4f);
    ui::CharacterOfferPopup* offer = ui::CharacterOfferPopup::Instance();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ProductType(), ProductTypes::IAPHeroPackageA);
    EXPECT_EQ(offer->Name->Text(), game::UnitModel::Instance().GetData(6, 2)->Name());
    const std::string desc = offer->Desc->Text();
    EXPECT_NE(desc.find('/'), std::string::npos);
    EXPECT_EQ(offer->Price->Text(), ui::MoneyPriceText(ProductTypes::IAPHeroPackageA));

    ShopPopup* shop = Settle(ShopPopup::Show(Tab::IAP));
    // The gems have nothing to do with the hero on offer, so what decides is whether the shop is
    // open and not which product was granted.
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPGem1, true);
    Seconds(0.4f);
    EXPECT_EQ(ui::CharacterOfferPopup::Instance(), offer)
        << "with the shop open the grant refreshes the shop";
    Close(shop);
    // The same grant as before; the closed shop is the one difference, and now the offer goes
    // away.
    game::PurchaseModel::IAPPurchaseResult(ProductTypes::IAPGem1, true);
    Seconds(0.5f);
    EXPECT_EQ(ui::CharacterOfferPopup::Instance(), nullptr);
}

}  // namespace
