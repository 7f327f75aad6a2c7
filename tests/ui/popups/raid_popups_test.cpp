// The raid popups over a fresh game: the reward information's two bracket lists exactly as the
// season table gives them; a claim's popup showing its reply and paying it once, and a claim
// arriving while it shows paid at once with its own popup next; the entry popup's multipliers
// started only with their tickets; the rankers' rows with medals and nicknames drawn as typed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/zr_json.h"
#include "framework/text/text_manager.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/core/zr_resource.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/raid_battle_enter_popup.h"
#include "ui/popups/raid_ranking_popup.h"
#include "ui/popups/raid_reward_claim_popup.h"
#include "ui/popups/raid_reward_info.h"
#include "ui/popups/raid_reward_info_popup.h"
#include "ui/root/screen_changes.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::RaidRewardClaimPopup;
using ui::RaidRewardInfoPopupCellData;

// The text one cell shows, as plain values. The defaulted comparison lets EXPECT_EQ match whole
// vectors, so a missing, extra or reordered bracket fails as surely as a wrong amount.
struct Row {
    std::string title;
    std::string gem;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const std::vector<RaidRewardInfoPopupCellData>& cells) {
    std::vector<Row> rows;
    for (const RaidRewardInfoPopupCellData& cell : cells) {
        rows.push_back({cell.Title(), cell.Gem()});
    }
    return rows;
}

// Writes a claim's reply by hand. Claim(42, 100, 70) gives 100 gems under "rank" and 70 souls
// under "try"; try_count stays 12 and the ratio "1.5" whatever is passed. The closing braces end
// "try", "rewards" and the reply itself.
std::shared_ptr<const framework::ZrJson> Claim(int32_t rank, int64_t gems, int64_t souls) {
    return framework::ZrJson::ParseJson(
        R"({"result": 0, "rank": )" + std::to_string(rank) +
        R"(, "rank_ratio": "1.5", "try_count": 12, "rewards": {"rank": {"gem": )" + std::to_string(gems) +
        R"(}, "try": {"soul": )" + std::to_string(souls) + "}}}");
}

class RaidPopupsTest : public uitest::TownPopupFixture {
protected:
    RaidPopupsTest() {
        // Takes the place of entering the battle: the multiplier is noted and no screen changes.
        m_installed += ui::ScreenChanges::Instance().enterWorldRaidBattle.Install([this](int32_t multiplier) {
            entered.push_back(multiplier);
            return true;
        });
    }
    // The hook writes through this into entered and sits in a shared instance, so it has to go
    // while the fixture still lives; left there, a later test's call would reach a dead object.
    ~RaidPopupsTest() override { m_installed.RemoveAll(); }

    // Multipliers in the order they arrived. Nothing clears the list during a test, so
    // expectations add up.
    std::vector<int32_t> entered;

private:
    framework::HookHandles m_installed;
};

TEST_F(RaidPopupsTest, TheRewardInformationListsBothBracketListsExactly) {
    // Both ends of a bracket belong to it: rank 10 closes one row and rank 11 opens the next. The
    // last row has no upper end.
    const std::vector<Row> ranking = {
        {"Rank 1", "500"},
        {"Rank 2", "400"},
        {"Rank 3", "350"},
        {"Rank 4", "300"},
        {"Rank 5", "250"},
        {"Rank 6~Rank 10", "200"},
        {"Rank 11~Rank 20", "175"},
        {"Rank 21~Rank 30", "150"},
        {"Rank 31~Rank 40", "125"},
        {"Rank 41~Rank 50", "100"},
        {"Rank 51~Rank 100", "75"},
        {"Rank 101~Rank 500", "50"},
        {"Rank 501~Rank 1000", "40"},
        {"Rank 1001~Rank 2000", "30"},
        {"Rank 2001~Rank 5000", "20"},
        {"Rank 5001~", "10"},
    };
    // Here the larger number comes first, from most tries to fewest, and the last row leaves its
    // upper end out.
    const std::vector<Row> tries = {
        {"1000 tries", "300"},          {"999 tries~500 tries", "250"}, {"499 tries~300 tries", "200"},
        {"299 tries~200 tries", "150"}, {"199 tries~100 tries", "100"}, {"99 tries~50 tries", "70"},
        {"49 tries~30 tries", "50"},    {"29 tries~20 tries", "30"},    {"~1 tries", "15"},
    };
    EXPECT_EQ(Rows(ui::RaidRewardInfo::MakeRankingRewardCells()), ranking);
    EXPECT_EQ(Rows(ui::RaidRewardInfo::MakeTryRewardCells()), tries);

    // The popup lists them again at every opening.
    for (int opening = 0; opening < 2; ++opening) {
        // The second opening is the one that matters: had the ranking rows of the first been kept,
        // the count would read 32 instead of 16.
        ui::RaidRewardInfoPopup* popup = ui::RaidRewardInfoPopup::Show();
        ASSERT_NE(popup, nullptr);
        Seconds(0.5f);
        EXPECT_EQ(popup->RankingRewards->Count(), static_cast<int>(ranking.size()));
        EXPECT_EQ(popup->TryRewards->Count(), static_cast<int>(tries.size()));
        Tap(Child(popup->gameObject(), "Window/CloseButton"));
        Seconds(0.5f);
    }
}

TEST_F(RaidPopupsTest, AClaimPaysOnceAndOneArrivingDuringItsPopupIsPaidWithItsPopupNext) {
    // Payments are checked as differences from these two balances, so the test does not depend on
    // what a fresh game holds.
    const int64_t gems = Held(ZrResourceTypes::Gem);
    const int64_t souls = Held(ZrResourceTypes::SoulStone);
    RaidRewardClaimPopup::Show(game::RaidType::GreenDragon, Claim(42, 100, 70));
    // Read before any time is run, which ties the payment to Show itself and not to the popup's
    // appearance.
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems + 100);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), souls + 70);
    Seconds(0.5f);
    RaidRewardClaimPopup* first = RaidRewardClaimPopup::Showing();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->RaidTypeImage->SpriteName(), "ui_raid_button_2");
    // The ratio is the reply's string set between "Top " and the percent sign, on a second line.
    EXPECT_EQ(first->Ranking->Text(), "Rank 42\n(Top 1.5%)");
    EXPECT_EQ(first->RankingGem->Text(), "100");
    EXPECT_EQ(first->Try->Text(), "12 tries");
    EXPECT_EQ(first->TryGem->Text(), "70");
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems + 100) << "opening pays nothing more";

    // A second claim while the first shows: paid now, shown once the first closes.
    RaidRewardClaimPopup::Show(game::RaidType::BlackDragon, Claim(3, 350, 15));
    // 100 + 350 gems and 70 + 15 souls, again before any time passes and with the first popup
    // still up.
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems + 450);
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), souls + 85);
    Seconds(0.5f);
    // The same pointer means the first popup was neither replaced nor refilled; the later claim
    // waits in its queue.
    EXPECT_EQ(RaidRewardClaimPopup::Showing(), first);
    EXPECT_EQ(first->WaitingClaims(), 1u);
    // Closing the first popup is what brings up the waiting claim, so no further Show is called
    // here.
    Tap(Child(first->gameObject(), "Window/OkButton"));
    Seconds(0.5f);
    RaidRewardClaimPopup* second = RaidRewardClaimPopup::Showing();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->RaidTypeImage->SpriteName(), "ui_raid_button_3");
    EXPECT_EQ(second->RankingGem->Text(), "350");
    Tap(Child(second->gameObject(), "Window/OkButton"));
    Seconds(0.5f);
    // With the queue used up, closing the second popup leaves none behind.
    EXPECT_EQ(RaidRewardClaimPopup::Showing(), nullptr);
    EXPECT_EQ(Held(ZrResourceTypes::Gem), gems + 450) << "each claim paid once";
    EXPECT_EQ(Held(ZrResourceTypes::SoulStone), souls + 85);
}

TEST_F(RaidPopupsTest, AMultiplierStartsTheRaidOnlyWithItsTickets) {
    ui::RaidBattleEnterPopup::Show();
    EXPECT_TRUE(ui::RaidBattleEnterPopup::IsShowing());
    EXPECT_EQ(ui::RaidBattleEnterPopup::Instance(), nullptr) << "showing makes no popup";
    // Show sets the showing state without an instance, so the test makes the popup itself. That is
    // why IsShowing and Instance are checked apart, here and after Close.
    ASSERT_NE(ui::PopupManager::CreatePopup(ui::ZrPopupType::RaidBattleEnterPopup), nullptr);
    Seconds(0.5f);
    ui::RaidBattleEnterPopup* popup = ui::RaidBattleEnterPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->RepeatCheckbox->Value());
    // Exactly the tickets for multiplier 2 are held. The check that this exceeds the need of
    // multiplier 1 makes the first two buttons affordable, and leaves the third short.
    const int64_t need = game::WorldRaidModel::NeedTicket(2).Amount();
    ASSERT_GT(need, game::WorldRaidModel::NeedTicket(1).Amount());
    SetHeld(ZrResourceTypes::RaidTicket, need);
    struct Case {
        const char* button;
        std::vector<int32_t> entered;
        bool toast;
    };
    // The expected lists are running totals: X1 gives {1}, X2 makes it {1, 2}, and X10 adds
    // nothing but raises a toast. X2 still finds its tickets after X1 because the popup spends
    // none.
    const Case cases[] = {{"Window/X1Available", {1}, false},
                          {"Window/X2Available", {1, 2}, false},
                          {"Window/X10Available", {1, 2}, true}};
    for (const Case& c : cases) {
        // Clears the toast before the tap, so that LastToast tells of this button alone.
        ui::ToastPopup::ForceClose();
        Seconds(0.1f);
        Tap(Child(popup->gameObject(), c.button));
        EXPECT_EQ(entered, c.entered) << c.button;
        EXPECT_EQ(ui::ToastPopup::LastToast() != nullptr, c.toast) << c.button;
    }
    // Read after the loop, since the last case is the one that raises a toast.
    EXPECT_EQ(ui::ToastPopup::LastMessage(), framework::TextManager::Get("NotEnoughTicket"));
    EXPECT_EQ(Held(ZrResourceTypes::RaidTicket), need) << "the transition spends them, not the popup";
    ui::RaidBattleEnterPopup::Close();
    Frames(2);
    EXPECT_EQ(ui::RaidBattleEnterPopup::Instance(), nullptr);
    EXPECT_FALSE(ui::RaidBattleEnterPopup::IsShowing());
}

TEST_F(RaidPopupsTest, RankersShowInTheServersOrderWithMedalsAndNicknamesAsTyped) {
    game::WorldRaidContext reported;
    // The reply holds rankers but no rank or score of the player's own, which is why the own block
    // below reads a dash.
    reported.Update(*framework::ZrJson::ParseJson(R"({"rankers": [
        {"n": "[FF0000]Red[-]", "s": 98765432, "r": 1, "u": 11}, {"n": "Kuro", "s": 1234, "r": 4, "u": 14}]})"));
    ASSERT_NE(ui::PopupManager::CreatePopup(ui::ZrPopupType::RaidRankingPopup), nullptr);
    Seconds(0.5f);
    // The popup just created is the last one in the manager's list.
    auto* popup = ui::PopupManager::Instance()->Popups().back()->GetComponent<ui::RaidRankingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MyRank->Text(), "-") << "no raid told yet";
    EXPECT_EQ(popup->MyScore->Text(), "-");
    std::vector<ui::RaidRankingPopupCell*> rows;
    // The pool can also hold cells that are switched off or have no data, so a cell counts as a
    // row only when it is active and filled.
    for (int i = 0; i < popup->Grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<ui::RaidRankingPopupCell*>(popup->Grid->GetCell(i));
        if (cell != nullptr && cell->gameObject()->ActiveSelf() && cell->Data() != nullptr) {
            rows.push_back(cell);
        }
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Nick->Text(), "[FF0000]Red[-]");
    EXPECT_EQ(rows[0]->Score->Text(), "98,765,432");
    // The medal and the rank text exclude each other. Medal sprites count from zero, so rank 1
    // uses ui_ranking_icon_0.
    EXPECT_TRUE(rows[0]->HighRanker->ActiveSelf()) << "rank 1 wears its medal";
    EXPECT_FALSE(rows[0]->Rank->gameObject()->ActiveSelf());
    EXPECT_EQ(rows[0]->HighRankerIcon->SpriteName(), "ui_ranking_icon_0");
    EXPECT_FALSE(rows[1]->HighRanker->ActiveSelf()) << "rank 4 has none";
    EXPECT_EQ(rows[1]->Rank->Text(), "Rank 4");
    // The rankers reach the popup through state that outlives the local context, so they are
    // cleared before the next test.
    game::WorldRaidContext::ResetRankers();
}

}  // namespace
