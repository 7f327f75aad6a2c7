// The draw shop over a fresh game: the gem prices by the highest item level, a held ticket taking
// one ticket (also for the premium daily kind after the day's gem draw) and leaving the day's
// mark, black gold paying black gold while a ticket is held, the 20th draw posting the total and
// the 21st nothing, a gem shortage telling the toast and asking nothing, a second daily gem draw
// or one without a server clock refused; the reveals' timing, the piece and book results.
#include "ui/units/gotcha_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_inputs.h"
#include "game/core/common_status.h"
#include "game/items/rune.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/skills/hero_skill_book.h"
#include "game/town/gotcha_purchase.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/ui/popups/live_ops_fixture.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/units/captain_upgrade_popup.h"
#include "ui/units/gotcha_result_popup.h"
#include "ui/units/hero_skill_gotcha_result_popup.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/shard_draw_result_popup.h"

namespace {

using game::GotchaFamily;
using game::GotchaPurchase;
using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::GotchaCell;
using ui::GotchaPopup;
using Tab = ui::GotchaPopup::Tab;

// The daily kind's number serves both as the cell's index in a tab and as the index into the draw
// counts.
constexpr int32_t kDaily = GotchaPurchase::kPremiumDaily;

// Each test gets its own clock and reporter, so a day moved or a message recorded in one does not
// reach the next.
class GotchaPopupTest : public uitest::TownPopupFixture {
protected:
    // Shows the shop and lets 0.4 s pass before the instance is fetched. Tests set the resources
    // they need before calling it, or call UpdatePanel after a later change.
    GotchaPopup* Open() {
        GotchaPopup::Show();
        Seconds(0.4f);
        return GotchaPopup::Instance();
    }
    // Shows the tab and gives the cell of the kind.
    GotchaCell* CellOf(Tab tab, int32_t type) {
        // Gives null when the shop is not open. Otherwise the tab is touched first, as a player
        // would do it, and the cell is looked up after that.
        GotchaPopup* popup = GotchaPopup::Instance();
        if (popup == nullptr) {
            return nullptr;
        }
        switch (tab) {
            case Tab::Piece:
                popup->OnTouchPiece();
                break;
            case Tab::Rune:
                popup->OnTouchRune();
                break;
            case Tab::Equip:
                popup->OnTouchEquip();
                break;
            case Tab::Pet:
                popup->OnTouchPet();
                break;
            // The skill book tab comes through here, as the other four have their own cases.
            default:
                popup->OnTouchSKill();
                break;
        }
        return popup->Cell(tab, type);
    }
    // Answers the question the last touch asked: yes, or buy at the price.
    void Confirm() {
        // A ticket draw asks yes or no, a draw for gems or black gold asks with its price, so
        // either popup may be up. With neither up this only waits, and the caller's checks on
        // resources and counts have to tell that no draw was made.
        if (ui::YesOrNoPopup* yes = ui::YesOrNoPopup::Instance()) {
            yes->OnTouchYes();
        } else if (ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance()) {
            ask->Buy();
        }
        Seconds(0.4f);
    }
    // Dereferences the day number, so it may be called only while the clock has a time. The test
    // that resets the clock does not call it afterwards.
    int32_t Today() const { return *clock.TodayNumber(); }
    size_t Runes() const { return game::RuneStatus::Instance().GetRunes().size(); }

    uitest::ScopedServerClock clock;
    game::testing::RecordingReporter reporter;
};

TEST_F(GotchaPopupTest, GemPricesFollowTheHighestItemLevelRow) {
    int32_t highest = 0;
    // The hook holds a reference to the local above, so assigning to highest changes what the
    // prices see. The variable is declared before the handle and therefore outlives it.
    framework::HookHandle row = game::CommonHeader::Inputs().HighestItemLevel.Install(
        [&highest](game::DrawnItemKind) { return highest; });
    struct Case {
        Tab tab;
        int32_t level;
        std::vector<std::string> gems;
    };
    // Level 19 takes 44 percent of the level 0 price: 100 becomes 44 and 1,900 becomes 836. Level
    // 40 gives the same prices as 19. Pets cost one and a half times the runes of the same level:
    // 44 becomes 66 and 836 becomes 1,254.
    const std::vector<Case> cases = {
        {Tab::Rune, 0, {"100", "200", "1,900", "250"}},
        {Tab::Rune, 19, {"44", "88", "836", "110"}},
        {Tab::Rune, 40, {"44", "88", "836", "110"}},
        {Tab::Pet, 19, {"66", "132", "1,254", "165"}},
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        highest = c.level;
        for (int32_t type = 0; type < 4; ++type) {
            GotchaCell* cell = CellOf(c.tab, type);
            ASSERT_NE(cell, nullptr);
            // The shop stays open while the level changes between cases, so the prices have to be
            // worked out again before they are read.
            GotchaPopup::UpdatePanel();
            EXPECT_EQ(cell->GemPrice->Text(), c.gems[static_cast<size_t>(type)])
                << "level " << c.level << ", kind " << type;
        }
    }
}

TEST_F(GotchaPopupTest, AHeldTicketIsTakenAlsoForTheDailyDrawAfterTheGemDrawAndLeavesTheMark) {
    // Marks the daily gem draw as made today before the shop opens, so the cell starts out as
    // purchased.
    game::CommonStatus::Instance().RuneGotchaOneADay.SetValue(Today());
    SetHeld(ZrResourceTypes::Gem, 1000);
    ASSERT_NE(Open(), nullptr);
    GotchaCell* daily = CellOf(Tab::Rune, kDaily);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->PurchaseButton->ActiveSelf()) << "the day's gem draw was made";
    EXPECT_TRUE(daily->PurchasedButton->ActiveSelf());

    SetHeld(ZrResourceTypes::RuneTicketPremiumDaily, 2);
    // The tickets were put in without the shop's doing, so the panel is told to look again. A
    // ticket brings the purchase button back although the day's mark still stands.
    GotchaPopup::UpdatePanel();
    EXPECT_TRUE(daily->PurchaseButton->ActiveSelf());
    EXPECT_TRUE(daily->TicketAmounts->gameObject()->ActiveSelf());
    EXPECT_FALSE(daily->GemPrice->gameObject()->ActiveSelf());
    EXPECT_EQ(daily->TicketAmounts->Text(), framework::TextManager::Get("GotchatTicketRemain", 2));
    // A draw's yield is checked against this count, since the daily kind gives two runes at once.
    const size_t before = Runes();
    daily->OnTouchPurchase();
    ASSERT_NE(ui::YesOrNoPopup::Instance(), nullptr) << "a ticket asks yes or no";
    Confirm();
    EXPECT_EQ(Held(ZrResourceTypes::RuneTicketPremiumDaily), 1);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 1000);
    EXPECT_EQ(Runes(), before + 2);
    EXPECT_EQ(game::CommonStatus::Instance().RuneGotchaCounts[kDaily].Value(), 1);
    // The mark was already today's, so this alone cannot tell whether the ticket draw wrote it.
    // The second draw below, with the mark set to yesterday, settles that.
    EXPECT_EQ(game::CommonStatus::Instance().RuneGotchaOneADay.Value(), Today());
    EXPECT_EQ(daily->TicketAmounts->Text(), framework::TextManager::Get("GotchatTicketRemain", 1));

    // The mark of a ticket draw: an earlier day stays as it was.
    game::CommonStatus::Instance().RuneGotchaOneADay.SetValue(Today() - 1);
    daily->OnTouchPurchase();
    Confirm();
    EXPECT_EQ(Held(ZrResourceTypes::RuneTicketPremiumDaily), 0);
    // A draw that wrote the mark would have moved it to today. It stays on yesterday, so the day's
    // gem draw is still open.
    EXPECT_EQ(game::CommonStatus::Instance().RuneGotchaOneADay.Value(), Today() - 1);
    // The last ticket is gone and no UpdatePanel is called here, so the cell went back to its gem
    // price as part of the draw.
    EXPECT_TRUE(daily->GemPrice->gameObject()->ActiveSelf()) << "the panel follows the tickets";
}

TEST_F(GotchaPopupTest, BlackGoldPaysBlackGoldWhileATicketIsHeld) {
    SetHeld(ZrResourceTypes::SkillBookTicketNormal, 1);
    // 6,000 held against a price of 5,000 leaves 1,000, which both the balance and the shop's own
    // label must show at the end.
    SetHeld(ZrResourceTypes::BlackGold, 6000);
    ASSERT_NE(Open(), nullptr);
    GotchaCell* books = CellOf(Tab::SkillBook, 0);
    ASSERT_NE(books, nullptr);
    EXPECT_EQ(books->BlackGoldPrice->Text(), "5,000");
    EXPECT_EQ(GotchaPopup::Instance()->BlackGoldAmount->Text(), "6,000");
    // This way of paying has its own touch. OnTouchPurchase would take the held ticket first,
    // while here the ticket has to be left at 1.
    books->OnTouchPurchaseByBlackGold();
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr) << "black gold asks with its price";
    Confirm();
    EXPECT_EQ(Held(ZrResourceTypes::BlackGold), 1000);
    EXPECT_EQ(Held(ZrResourceTypes::SkillBookTicketNormal), 1);
    EXPECT_NE(ui::HeroSkillGotchaResultPopup::Instance(), nullptr);
    EXPECT_EQ(GotchaPopup::Instance()->BlackGoldAmount->Text(), "1,000");
}

TEST_F(GotchaPopupTest, TheTwentiethDrawPostsTheTotalAndTheTwentyFirstNothing) {
    // 12 piece draws and 7 skill book draws make 19, so the next draw is the 20th. The counts are
    // put in different families and kinds to show that the total runs over all of them.
    game::CommonStatus::Instance().PieceGotchaCounts[0].SetValue(12);
    game::CommonStatus::Instance().SkillGotchaCounts[1].SetValue(7);
    SetHeld(ZrResourceTypes::Gem, 1000);
    ASSERT_NE(Open(), nullptr);
    GotchaCell* rune = CellOf(Tab::Rune, 0);
    ASSERT_NE(rune, nullptr);
    rune->OnTouchPurchase();
    Confirm();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "Total Gotcha 20 Times");
    rune->OnTouchPurchase();
    Confirm();
    EXPECT_EQ(reporter.messages.size(), 1u) << "the 21st posts nothing";
    // Both draws were really made, so the missing second message is not the result of a refused
    // draw.
    EXPECT_EQ(game::CommonStatus::Instance().RuneGotchaCounts[0].Value(), 2);
}

TEST_F(GotchaPopupTest, TooFewGemsToastAndAskNothing) {
    // One gem short of the 100 that the first rune kind costs at level 0.
    SetHeld(ZrResourceTypes::Gem, 99);
    ASSERT_NE(Open(), nullptr);
    GotchaCell* rune = CellOf(Tab::Rune, 0);
    ASSERT_NE(rune, nullptr);
    rune->OnTouchPurchase();
    // Gives a question the frames it would need to come up. Without them the null checks below
    // would prove nothing.
    Frames(2);
    EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr);
    EXPECT_EQ(ui::YesOrNoPopup::Instance(), nullptr);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughGem"));
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 99);
}

TEST_F(GotchaPopupTest, ADrawIgnoresAFullInventory) {
    // Each rune made goes into the inventory, which is what ends the loop. The ASSERT stops the
    // test if none can be made, instead of letting it run forever.
    while (!game::RuneStatus::InventoryIsFull()) {
        ASSERT_NE(game::RuneModel::Make(0, 0), nullptr);
    }
    SetHeld(ZrResourceTypes::Gem, 10000);
    ASSERT_NE(Open(), nullptr);
    // Counted after the filling, so the difference is the draw's alone. Kind 2 is the draw of ten,
    // and all ten must arrive although the inventory was already full.
    const size_t before = Runes();
    CellOf(Tab::Rune, 2)->OnTouchPurchase();
    Confirm();
    EXPECT_EQ(Runes(), before + 10);
}

TEST_F(GotchaPopupTest, ASecondDailyGemDrawOrOneWithoutAServerClockIsRefused) {
    SetHeld(ZrResourceTypes::Gem, 10000);
    ASSERT_NE(Open(), nullptr);
    for (const GotchaFamily family :
         {GotchaFamily::Rune, GotchaFamily::Equip, GotchaFamily::Pet, GotchaFamily::SkillBook}) {
        // The cast needs the families and the tabs to carry the same numbers. Reordering one of
        // the enums alone would open the wrong tab here.
        GotchaCell* daily = CellOf(static_cast<Tab>(family), kDaily);
        ASSERT_NE(daily, nullptr);
        EXPECT_TRUE(daily->PurchaseButton->ActiveSelf()) << static_cast<int>(family);
        daily->OnTouchPurchase();
        Confirm();
        // Each family keeps its own mark, so the draw just made for one does not close the daily
        // draw of the next.
        EXPECT_EQ(GotchaPurchase::DailyMark(family)->Value(), Today()) << "the first of the day";
        EXPECT_FALSE(daily->PurchaseButton->ActiveSelf());
        EXPECT_TRUE(daily->PurchasedButton->ActiveSelf());
        const int64_t gems = Held(ZrResourceTypes::Gem);
        // The purchase button is hidden by now, so the purchase is called directly. This shows
        // that the refusal sits in the purchase itself and does not depend on the panel hiding the
        // button.
        GotchaCell::DoPurchase({family, kDaily});
        Frames(2);
        EXPECT_EQ(ui::AskWithPricePopup::Instance(), nullptr) << "a second one the same day";
        EXPECT_EQ(Held(ZrResourceTypes::Gem), gems);
    }
    // The next day opens it again; without a clock it stays refused.
    clock.second = *clock.second + 24 * 3600;
    // Adding 86,400 s raises the day number by one, so the mark no longer matches today and there
    // is a price again. An empty price is how a refused draw is told.
    EXPECT_TRUE(GotchaPurchase::PriceOf({GotchaFamily::Rune, kDaily}).has_value());
    clock.second.reset();
    // The panel does not know that the clock lost its time, so it is refreshed before the button
    // is read.
    GotchaPopup::UpdatePanel();
    GotchaCell* books = CellOf(Tab::SkillBook, kDaily);
    EXPECT_FALSE(books->PurchaseButton->ActiveSelf());
    EXPECT_FALSE(GotchaPurchase::PriceOf({GotchaFamily::Rune, kDaily}).has_value());
    EXPECT_FALSE(
        GotchaPurchase::PriceOf({GotchaFamily::SkillBook, kDaily, game::SKillBookGenType::BlackGoldGacha})
            .has_value())
        << "the daily skill books are never paid with black gold";
}

TEST_F(GotchaPopupTest, TheRevealsTimeTheirCardsAndCloseButton) {
    struct Case {
        size_t runes;
        bool single;
        float closedUntil;
    };
    // One card: 0.5 + 0.8 + 0.5 + 0.3 s; ten: 0.5 + 0.8 + 10 x 0.1 s.
    for (const Case& c : {Case{1, true, 2.1f}, Case{2, false, 1.5f}, Case{10, false, 2.3f}}) {
        // The time grows by 0.1 s with each card when there are several: two cards take 0.5 + 0.8
        // + 0.2 = 1.5 s and ten take 2.3 s. A single card has its own, longer reveal and takes 2.1
        // s.
        std::vector<std::shared_ptr<game::Rune>> runes;
        for (size_t i = 0; i < c.runes; ++i) {
            runes.push_back(game::RuneModel::Make(static_cast<int32_t>(i % 16), 0));
        }
        ui::GotchaResultPopup::Show(runes);
        Frames(2);
        ui::GotchaResultPopup* popup = ui::GotchaResultPopup::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->SingleResult->ActiveSelf(), c.single) << c.runes;
        EXPECT_EQ(popup->MultiResults->ActiveSelf(), !c.single) << c.runes;
        // The two waits enclose the moment the button appears: it must still be hidden 0.1 s
        // before the expected time and be shown 0.05 s after it.
        Seconds(c.closedUntil - 0.1f);
        EXPECT_FALSE(popup->CloseButton->ActiveSelf()) << c.runes;
        Seconds(0.15f);
        EXPECT_TRUE(popup->CloseButton->ActiveSelf()) << c.runes;
        if (!c.single) {
            // The last card is the one checked because the cards come one after another; once it
            // is shown, the reveal has reached the end.
            EXPECT_TRUE(popup->MultiRewards[c.runes - 1]->gameObject()->ActiveSelf());
            EXPECT_TRUE(popup->MultiRewards[c.runes - 1]->Rune->gameObject()->ActiveSelf());
            EXPECT_EQ(popup->MultiRewards[0]->Rune->Image->SpriteName(), runes[0]->SpriteName());
        }
        popup->ClosePopup();
        // Lets the closing finish, so the next case does not meet the popup of this one.
        Seconds(0.5f);
    }
}

TEST_F(GotchaPopupTest, ARetryReplacesThePieceResultAndTheUpgradeButtonOpensTheHerosPopup) {
    // At 50 gems a draw, the one retry leaves 950. Showing a result directly costs nothing and
    // counts as no draw, so the count ends at 1.
    SetHeld(ZrResourceTypes::Gem, 1000);
    ui::PieceGotchaResultPopup::Show(game::PieceGotchaType::Normal,
                                     game::ZrResource(game::ZrResource::PieceType(0, 0), 30));
    Seconds(0.4f);
    ui::PieceGotchaResultPopup* first = ui::PieceGotchaResultPopup::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->NeedPrice->ActiveSelf());
    EXPECT_EQ(first->GemPrice->Text(), "50");
    first->OnTouchRetry();
    ASSERT_NE(ui::AskWithPricePopup::Instance(), nullptr);
    // Asking must not close the result yet, since the player may still turn the question down.
    EXPECT_EQ(ui::PieceGotchaResultPopup::Instance(), first) << "open while the question shows";
    // Taken while the first popup still exists. The reference turns false once the object is
    // destroyed, whereas the plain pointer would dangle and may no longer be followed.
    engine::Ref<engine::GameObject> firstObject(first->gameObject());
    Confirm();
    ui::PieceGotchaResultPopup* second = ui::PieceGotchaResultPopup::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The new result is up before the old one has gone, so the old object is given time to close
    // before it is checked.
    Seconds(0.5f);
    EXPECT_FALSE(firstObject) << "the first result is gone";
    EXPECT_EQ(Held(ZrResourceTypes::Gem), 950);
    EXPECT_EQ(game::CommonStatus::Instance().PieceGotchaCounts[0].Value(), 1);

    // A ticket held: the tickets left instead of the price.
    SetHeld(ZrResourceTypes::PieceGotchaTicketNormal, 3);
    ui::PieceGotchaResultPopup::Show(game::PieceGotchaType::Normal,
                                     game::ZrResource(game::ZrResource::PieceType(2, 1), 30));
    Seconds(0.4f);
    ui::PieceGotchaResultPopup* held = ui::PieceGotchaResultPopup::Instance();
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(held->NeedPrice->ActiveSelf());
    EXPECT_EQ(held->ForFreeLabel->Text(), framework::TextManager::Get("GotchatTicketRemain", 3));
    // The upgrade button both opens the hero's popup and closes the result, and the two checks
    // below cover one half each.
    held->OnTouchUpgradePopup();
    Seconds(0.4f);
    ASSERT_NE(ui::HeroStoreUpgradePopup::Instance(), nullptr);
    EXPECT_EQ(ui::PieceGotchaResultPopup::Instance(), nullptr);
    // Closed here so that the null check at the end speaks for the captain's case alone and does
    // not find this popup.
    ui::HeroStoreUpgradePopup::Instance()->ClosePopup();
    Seconds(0.5f);

    // The captain's pieces lead to the captain's popup.
    ui::PieceGotchaResultPopup::Show(
        game::PieceGotchaType::Dia,
        game::ZrResource(game::ZrResource::PieceType(game::ZrResource::CaptainHeroType, 0), 30));
    Seconds(0.4f);
    ui::PieceGotchaResultPopup* captain = ui::PieceGotchaResultPopup::Instance();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->Tier->SpriteName(), "ui_hero_tier_100");
    captain->OnTouchUpgradePopup();
    Seconds(0.4f);
    EXPECT_NE(ui::CaptainUpgradePopup::Instance(), nullptr);
    // The captain's pieces must not open the hero popup as well.
    EXPECT_EQ(ui::HeroStoreUpgradePopup::Instance(), nullptr);
}

TEST_F(GotchaPopupTest, BookResultsOfTheDailyKindAreOffAndTheCaptainsShowTierHundred) {
    struct Case {
        game::SkillBookGotchaType kind;
        game::HeroSkillBook books;
        bool enabled;
        const char* blackGold;
        const char* tier;
    };
    // The daily kind can't be repeated from its result, so both buttons are off and a dash stands
    // for the black gold price. The premium kind keeps both buttons and shows 10,000. The tier in
    // the sprite's name comes from the books: 0 for the hero and 100 for the captain.
    const std::vector<Case> cases = {
        {game::SkillBookGotchaType::PremiumDaily, game::HeroSkillBook(0, 0, 0, 0, 60), false, "-",
         "ui_hero_tier_0"},
        {game::SkillBookGotchaType::Premium, game::HeroSkillBook(100, 100, 0, 0, 30), true, "10,000",
         "ui_hero_tier_100"},
    };
    for (const Case& c : cases) {
        ui::HeroSkillGotchaResultPopup::Show(c.kind, c.books);
        Seconds(0.4f);
        ui::HeroSkillGotchaResultPopup* popup = ui::HeroSkillGotchaResultPopup::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ByGem->IsEnabled(), c.enabled) << c.tier;
        EXPECT_EQ(popup->ByBlackGold->IsEnabled(), c.enabled) << c.tier;
        EXPECT_EQ(popup->BlackGoldPrice->Text(), c.blackGold);
        EXPECT_EQ(popup->Tier->SpriteName(), c.tier);
        // The expected amount and skill are read from the books passed to Show, so the popup has
        // to display those and not a draw of its own.
        EXPECT_EQ(popup->RewardAmount->Text(), std::to_string(c.books.Amount()));
        EXPECT_EQ(popup->SkillSlot->ShownType(), c.books.SkillType());
        popup->ClosePopup();
        Seconds(0.5f);
    }
}

}  // namespace
