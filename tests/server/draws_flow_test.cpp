// The draw shop played over the main screen against the server on loopback by injected taps (the
// sign-in gives the server day): a draw of each family by a ticket and by gems, the premium daily
// rune draw marking the server day, a ten-rune reveal closing after 2.3 s, a skill book bought
// again from its result, a piece draw retried from its result and its upgrade button, and piece
// trades at step 1 and step 20; the draw counters, the daily mark, the items, books and pieces
// are read again after the game starts anew from its save. With HEROTOWN_DRAWS_SHOTS set to a
// folder, each tab, reveal, result and trade is also saved there as a picture.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/time/session_clock.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/session/data_manager.h"
#include "game/skills/hero_skill_book.h"
#include "game/town/gotcha_purchase.h"
#include "game/town/hero_upgrade.h"
#include "screens/menu/main_menu.h"
#include "tests/game/session/known_save_state.h"
#include "tests/server/harness/main_screen_flow.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/units/captain_upgrade_popup.h"
#include "ui/units/gotcha_popup.h"
#include "ui/units/gotcha_result_popup.h"
#include "ui/units/hero_skill_gotcha_result_popup.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/shard_draw_result_popup.h"
#include "ui/units/shard_exchange_popup.h"

namespace {

using game::GotchaFamily;
using game::ZrResource;
using game::ZrResourceTypes;
using testing_support::FramesUntil;

constexpr int32_t kFamilies = static_cast<int32_t>(GotchaFamily::NumberOfFamilies);
constexpr int32_t kDaily = game::GotchaPurchase::kPremiumDaily;
constexpr const char* kPanels[] = {"PiecePanel", "RunePanel", "EquipPanel", "PetPanel", "SkillBookPanel"};

// What the draws left in the records, read again after the restart.
struct Drawn {
    std::array<std::array<int32_t, 4>, kFamilies> counts{};
    int32_t runeDaily = 0;
    size_t runes = 0;
    size_t equipments = 0;
    size_t pets = 0;
    int64_t gems = 0;
    int64_t gold = 0;
    int64_t blackGold = 0;
    std::vector<int64_t> pieces;
    std::vector<int32_t> books;

    bool operator==(const Drawn&) const = default;
};

// Holds the game's time still (the dungeon stops; taps and real time go on) while it lives.
struct GameStandsStill {
    GameStandsStill() { engine::Time::SetTimeScale(0.0f); }
    ~GameStandsStill() { engine::Time::SetTimeScale(1.0f); }
    GameStandsStill(const GameStandsStill&) = delete;
    GameStandsStill& operator=(const GameStandsStill&) = delete;
};

class DrawsFlowTest : public testing_support::MainScreenFlow {
protected:
    DrawsFlowTest() : MainScreenFlow("HEROTOWN_DRAWS_SHOTS") {}

    void ShowSignedInDay(testing_support::SignedInMainScreen& screen) {
        ASSERT_NO_FATAL_FAILURE(ShowMainScreen(screen));
        ASSERT_TRUE(FramesUntil(
            *runtime, [] { return framework::SessionClock::Current()->TodayNumber().has_value(); }, kStep))
            << "the sign-in brought the server day";
    }
    // Taps a cell's buy button (or the skill-book cell's black-gold one) and answers its question.
    void Draw(GotchaFamily family, int32_t kind, const char* button = "PurchaseButton") {
        ui::GotchaPopup* popup = ui::GotchaPopup::Instance();
        ASSERT_NE(popup, nullptr);
        const auto tab = static_cast<int32_t>(family);
        Tap(Child(popup, "Window/Tab" + std::to_string(tab + 1)));
        Picture(std::string("tab_") + kPanels[tab]);
        Tap(Child(popup,
                  std::string("Window/") + kPanels[tab] + "/Cell" + std::to_string(kind) + "/" + button));
        ASSERT_NO_FATAL_FAILURE(Answer());
    }
    // The yes of a ticket's question, or the buy of a price question.
    void Answer() {
        if (ui::YesOrNoPopup* yes = ui::YesOrNoPopup::Instance()) {
            Tap(Child(yes, "Window/YesButton"));
        } else {
            ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Instance();
            ASSERT_NE(ask, nullptr) << "a question";
            Tap(Child(ask, "Window/BuyButton"));
        }
        Wait(0.4f);
    }
    // Waits for the item reveal's close button and taps it.
    void CloseReveal() {
        ui::GotchaResultPopup* result = ui::GotchaResultPopup::Instance();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(FramesUntil(
            *runtime, [result] { return result->CloseButton->ActiveSelf(); }, kStep));
        Wait(0.3f);
        Picture("reveal_" + std::to_string(++reveals));
        Tap(result->CloseButton.Get());
        Wait(0.4f);
    }
    Drawn Now() {
        Drawn drawn;
        const game::CommonStatus& status = game::CommonStatus::Instance();
        const auto copy = [](const auto& from, std::array<int32_t, 4>& to) {
            for (size_t i = 0; i < from.size(); ++i) {
                to[i] = from[i].Value();
            }
        };
        copy(status.PieceGotchaCounts, drawn.counts[0]);
        copy(status.RuneGotchaCounts, drawn.counts[1]);
        copy(status.EquipGotchaCounts, drawn.counts[2]);
        copy(status.PetGotchaCounts, drawn.counts[3]);
        copy(status.SkillGotchaCounts, drawn.counts[4]);
        drawn.runeDaily = status.RuneGotchaOneADay.Value();
        drawn.runes = game::RuneStatus::Instance().GetRunes().size();
        drawn.equipments = game::EquipmentStatus::Instance().GetEquipments().size();
        drawn.pets = game::PetStatus::Instance().GetPets().size();
        drawn.gems = ZrResource::Value(ZrResourceTypes::Gem);
        drawn.gold = ZrResource::Value(ZrResourceTypes::Gold);
        drawn.blackGold = ZrResource::Value(ZrResourceTypes::BlackGold);
        const int32_t first = game::ToInt(ZrResource::PieceType(0, 0));
        const int32_t captain = game::ToInt(ZrResource::PieceType(ZrResource::CaptainHeroType, 0));
        for (int32_t type = first; type <= captain; ++type) {
            drawn.pieces.push_back(ZrResource::Value(game::ToResourceType(type)));
        }
        for (game::HeroSkillBook& book : booksSeen) {
            drawn.books.push_back(book.TargetAmount().Value());
        }
        return drawn;
    }

    std::vector<game::HeroSkillBook> booksSeen;
    int reveals = 0;
};

TEST_F(DrawsFlowTest, EachFamilyByTicketAndGemsRetriesAndTradesAreKeptAfterARestart) {
    Drawn drawn;
    {
        engine::Runtime engineRun;
        runtime = &engineRun;
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(ShowSignedInDay(screen));
        const int32_t today = *framework::SessionClock::Current()->TodayNumber();
        // The store popup's guide was seen on an earlier day.
        game::HeroUpgrade::MarkGuideShown();
        ZrResource::Earn(ZrResourceTypes::Gem, 100'000);
        ZrResource::Earn(ZrResourceTypes::BlackGold, 50'000);
        ZrResource::Earn(ZrResourceTypes::Gold, 10'000'000);
        for (GotchaFamily family : {GotchaFamily::Piece, GotchaFamily::Rune, GotchaFamily::Equip,
                                    GotchaFamily::Pet, GotchaFamily::SkillBook}) {
            ZrResource::Earn(game::GotchaPurchase::Ticket(family, 0), 1);
        }
        Tap(Child(screens::MainMenu::Instance(), "Buttons/Gotcha"));
        Wait(0.5f);
        ASSERT_NE(ui::GotchaPopup::Instance(), nullptr);

        // Runes, equipment and pets: the normal kind by its ticket, the premium one by gems.
        size_t items = 0;
        for (GotchaFamily family : {GotchaFamily::Rune, GotchaFamily::Equip, GotchaFamily::Pet}) {
            ASSERT_NO_FATAL_FAILURE(Draw(family, 0));
            EXPECT_EQ(ZrResource::Value(game::GotchaPurchase::Ticket(family, 0)), 0) << "the ticket taken";
            ASSERT_NO_FATAL_FAILURE(CloseReveal());
            const int64_t gems = ZrResource::Value(ZrResourceTypes::Gem);
            ASSERT_NO_FATAL_FAILURE(Draw(family, 1));
            EXPECT_EQ(gems - ZrResource::Value(ZrResourceTypes::Gem),
                      game::GotchaPurchase::CurrencyPrice({family, 1}).Amount());
            ASSERT_NO_FATAL_FAILURE(CloseReveal());
            items += 2;
        }
        EXPECT_EQ(game::RuneStatus::Instance().GetRunes().size() +
                      game::EquipmentStatus::Instance().GetEquipments().size() +
                      game::PetStatus::Instance().GetPets().size(),
                  items);

        // The premium daily runes by gems mark the server day; ten runes close after 2.3 s.
        ASSERT_NO_FATAL_FAILURE(Draw(GotchaFamily::Rune, kDaily));
        EXPECT_EQ(game::CommonStatus::Instance().RuneGotchaOneADay.Value(), today);
        ASSERT_NO_FATAL_FAILURE(CloseReveal());
        ui::GotchaPopup* shop = ui::GotchaPopup::Instance();
        EXPECT_FALSE(Child(shop, "Window/RunePanel/Cell3/PurchaseButton")->ActiveSelf()) << "bought today";
        ASSERT_NO_FATAL_FAILURE(Draw(GotchaFamily::Rune, 2));
        ui::GotchaResultPopup* ten = ui::GotchaResultPopup::Instance();
        ASSERT_NE(ten, nullptr);
        EXPECT_EQ(ten->Count(), 10u);
        Wait(2.3f - 0.4f - 0.15f);
        EXPECT_FALSE(ten->CloseButton->ActiveSelf());
        Wait(0.3f);
        EXPECT_TRUE(ten->CloseButton->ActiveSelf());
        EXPECT_TRUE(ten->MultiRewards[9]->gameObject()->ActiveSelf());
        ASSERT_NO_FATAL_FAILURE(CloseReveal());

        // Skill books by ticket, by black gold, then bought again from the result by gems.
        ASSERT_NO_FATAL_FAILURE(Draw(GotchaFamily::SkillBook, 0));
        ui::HeroSkillGotchaResultPopup* books = ui::HeroSkillGotchaResultPopup::Instance();
        ASSERT_NE(books, nullptr);
        booksSeen.push_back(*books->Reward());
        Tap(Child(books, "Window/CloseButton"));
        Wait(0.4f);
        ASSERT_NO_FATAL_FAILURE(Draw(GotchaFamily::SkillBook, 1, "Purchase2Button"));
        books = ui::HeroSkillGotchaResultPopup::Instance();
        ASSERT_NE(books, nullptr);
        booksSeen.push_back(*books->Reward());
        Tap(books->ByGem->gameObject());
        ASSERT_NO_FATAL_FAILURE(Answer());
        ui::HeroSkillGotchaResultPopup* again = ui::HeroSkillGotchaResultPopup::Instance();
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, books) << "the result replaced";
        booksSeen.push_back(*again->Reward());
        Picture("book_result");
        Tap(Child(again, "Window/CloseButton"));
        Wait(0.4f);

        // Pieces by ticket, retried by gems from the result, then its upgrade button.
        ASSERT_NO_FATAL_FAILURE(Draw(GotchaFamily::Piece, 0));
        ui::PieceGotchaResultPopup* pieces = ui::PieceGotchaResultPopup::Instance();
        ASSERT_NE(pieces, nullptr);
        EXPECT_EQ(pieces->Pieces()->Amount(), 30);
        Tap(Child(pieces, "Window/RetryButton"));
        ASSERT_NO_FATAL_FAILURE(Answer());
        ui::PieceGotchaResultPopup* retried = ui::PieceGotchaResultPopup::Instance();
        ASSERT_NE(retried, nullptr);
        EXPECT_NE(retried, pieces);
        const bool captain = retried->ShownHero()->IsCaptain();
        Picture("piece_result");
        Tap(retried->UpgradePopupButton.Get());
        Wait(0.5f);
        EXPECT_EQ(ui::PieceGotchaResultPopup::Instance(), nullptr);
        ui::PopupBase* upgrade = captain ? static_cast<ui::PopupBase*>(ui::CaptainUpgradePopup::Instance())
                                         : static_cast<ui::PopupBase*>(ui::HeroStoreUpgradePopup::Instance());
        ASSERT_NE(upgrade, nullptr) << (captain ? "the captain's popup" : "the hero's store popup");
        Tap(Child(upgrade, "Window/CloseButton"));
        Wait(0.5f);

        // Trades of hero (0, C): step 1, then step 20.
        ZrResource::Earn(ZrResource::PieceType(0, 0), 105);
        Tap(Child(ui::GotchaPopup::Instance(), "Window/Tab1"));
        Tap(Child(ui::GotchaPopup::Instance(), "Window/PiecePanel/ExchangeButton"));
        Wait(0.5f);
        ui::PieceExchangePopup* exchange = ui::PieceExchangePopup::Instance();
        ASSERT_NE(exchange, nullptr);
        const auto row = [exchange] {
            ui::PieceExchangeCell* found = nullptr;
            exchange->Grid->IterateAction<ui::PieceExchangeCell>([&](ui::PieceExchangeCell& cell) {
                if (cell.Row() != nullptr && cell.Row()->Hero()->Type() == 0) {
                    found = &cell;
                }
            });
            return found;
        };
        ASSERT_NE(row(), nullptr);
        // Each trade is counted with the game standing still: the dungeon, running meanwhile,
        // drops pieces and gold during a tap's frames too.
        const auto trade = [&](int64_t pieces, int64_t price) {
            GameStandsStill still;
            const int64_t own = ZrResource::Value(ZrResource::PieceType(0, 0));
            const int64_t gold = ZrResource::Value(ZrResourceTypes::Gold);
            Tap(row()->SameEnabled.Get());
            EXPECT_EQ(ZrResource::Value(ZrResource::PieceType(0, 0)), own - pieces);
            EXPECT_EQ(gold - ZrResource::Value(ZrResourceTypes::Gold), price);
        };
        trade(5, 50'000);
        EXPECT_TRUE(exchange->Result->gameObject()->ActiveSelf());
        Wait(0.3f);
        Picture("exchange_result");
        Tap(Child(exchange, "Window/Step3"));
        trade(100, 1'000'000);
        Wait(2.0f);
        EXPECT_FALSE(exchange->Result->gameObject()->ActiveSelf());
        Tap(Child(exchange, "Window/CloseButton"));
        Wait(0.5f);

        const game::CommonStatus& status = game::CommonStatus::Instance();
        EXPECT_EQ(status.PieceGotchaCounts[0].Value(), 2);
        EXPECT_EQ(status.RuneGotchaCounts[kDaily].Value(), 1);
        EXPECT_EQ(status.SkillGotchaCounts[1].Value(), 2);
        drawn = Now();
        ASSERT_TRUE(screen.game.Data()->SaveData(true));
        runtime->SetApplicationPause(true);
    }
    framework::ZrUtil::UseBridge(nullptr);
    framework::SocialManager::SignedIn = false;
    framework::SocialManager::SignInRequestFinished = false;
    known_save_state::ResetAll();
    ASSERT_NE(Now(), drawn) << "the records were forgotten";
    {
        engine::Runtime engineRun;
        runtime = &engineRun;
        testing_support::SignedInMainScreen screen(env.folder.Path(), server.BaseUrl());
        ASSERT_NO_FATAL_FAILURE(ShowSignedInDay(screen));
        EXPECT_EQ(Now(), drawn) << "the page holds the draws and trades";
        runtime->SetApplicationPause(true);
    }
}

}  // namespace
