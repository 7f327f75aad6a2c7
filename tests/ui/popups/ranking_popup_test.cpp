// The ranking popup over a fresh game with the server's rankings fed in: the tab it opens on and
// the rebuilds a tab touch makes, the rows (medals, ranks, scores, nicknames as written), the own
// block signed out, signed in without an entry and with one, and a ranker's heroes: five tier
// rows with their averages and untinted figures, the same ranker rebuilding nothing, and every
// figure given back as rows clear and the popup closes. The bare ranker statistics popup too.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/json/zr_json.h"
#include "framework/session/social_manager.h"
#include "game/battle/common/ranking_model.h"
#include "game/battle/hero.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/popup/zr_popup_type.h"
#include "ui/popups/ranker_stat_popup.h"
#include "ui/popups/ranker_stat_view.h"
#include "ui/popups/ranking_popup.h"
#include "ui/widgets/loading_notification.h"

namespace {

using game::RankingModel;
using game::RankingType;
using ui::RankerStatPopupCell;
using ui::RankingPopup;
using ui::RankingPopupCell;

// These match the "u" fields of the replies fed in by the fixture, and serve to find a ranker's
// row and to key the stat cache.
constexpr int32_t kBob = 11;
constexpr int32_t kAnn = 12;

// The first hero indices of the tier.
std::vector<int32_t> HeroesOfTier(int32_t tier, size_t count) {
    // Walks the hero indices upwards, passing over those that make no hero, and stops at count. It
    // returns fewer when the tier runs out, so a caller that needs an exact number has to check
    // the size.
    std::vector<int32_t> indices;
    for (int32_t index = 0; index < game::HeroSerializer::kHeroCount && indices.size() < count; ++index) {
        if (auto hero = game::Hero::MakeByIndex(index); hero != nullptr && hero->Tier() == tier) {
            indices.push_back(index);
        }
    }
    return indices;
}

std::string Join(const std::vector<int32_t>& values) {
    std::string text;
    for (int32_t value : values) {
        // The comma goes before a value unless the text is still empty: {3, 7} gives "3,7", and an
        // empty list gives an empty text, which still makes a valid array between the caller's
        // brackets.
        text += (text.empty() ? "" : ",") + std::to_string(value);
    }
    return text;
}

class RankingPopupTest : public uitest::TownPopupFixture {
protected:
    RankingPopupTest() {
        // The rankings are static state, so whatever an earlier test left is dropped before this
        // test's replies go in.
        RankingModel::ResetRun();
        // The ranks are chosen to cover the three medals and, with Ann's rank 4, the plain text.
        // Neither list has an entry for the player.
        RankingModel::HandleTopRankers(framework::ZrJson::ParseJson(R"({"rankers":{
            "dungeon":[{"n":"[FF0000]Bob[-]","s":30,"r":1,"u":11},{"n":"Ann","s":20,"r":4,"u":12}],
            "top":[{"n":"Cid","s":9,"r":2,"u":13}]}})")
                                           .get());
        // The raid reply also carries the player's own entry, score 5 at rank 3, which the own
        // block shows on the raid tab.
        RankingModel::HandleRaidRankingResult(*framework::ZrJson::ParseJson(
            R"({"score":5,"ranking":3,"ratio":"0.5","rankers":[{"n":"Dee","s":1234567,"r":3,"u":14}]})"));
    }
    // SignedIn is static too; a test that signs in must not leave the next one signed in.
    ~RankingPopupTest() override {
        framework::SocialManager::SignedIn = false;
        RankingModel::ResetRun();
    }

    RankingPopup* Open() {
        RankingPopup* popup = RankingPopup::Show();
        Seconds(0.4f);
        return popup;
    }

    // The shown rows by rank: the rank text (or the medal's sprite), nickname, score.
    static std::map<int32_t, std::vector<std::string>> Rows(RankingPopup& popup) {
        // Keyed by rank, so the order of cells in the pool does not matter. Two rows of equal rank
        // would fall together, but the fed ranks differ within each list.
        std::map<int32_t, std::vector<std::string>> rows;
        popup.Grid->IterateAction<RankingPopupCell>([&rows](RankingPopupCell& cell) {
            const auto* data = dynamic_cast<const ui::RankingPopupCellData*>(cell.Data());
            if (data == nullptr) {
                return;
            }
            const bool medal = cell.HighRanker->ActiveSelf();
            // Exactly one of medal and rank text may show; both or neither fails here, whichever
            // test asked for the rows.
            EXPECT_NE(medal, cell.Rank->gameObject()->ActiveSelf());
            rows[data->Rank()] = {medal ? cell.HighRankerIcon->SpriteName() : cell.Rank->Text(),
                                  cell.Nick->Text(), cell.Score->Text()};
        });
        return rows;
    }

    // Finds a row in the tab now shown, or null when the ranker is not in it. The tests look the
    // row up again for each tap, as rows are reused when the list changes.
    static RankingPopupCell* RowOf(RankingPopup& popup, int32_t uid) {
        RankingPopupCell* found = nullptr;
        popup.Grid->IterateAction<RankingPopupCell>([&found, uid](RankingPopupCell& cell) {
            const auto* data = dynamic_cast<const ui::RankingPopupCellData*>(cell.Data());
            if (data != nullptr && data->UID() == uid) {
                found = &cell;
            }
        });
        return found;
    }

    // The filled stat rows by tier. Cells without data are passed over, so the size tells how many
    // tiers are listed.
    static std::map<int32_t, RankerStatPopupCell*> StatRows(ui::UIReuseGrid& grid) {
        std::map<int32_t, RankerStatPopupCell*> rows;
        grid.IterateAction<RankerStatPopupCell>([&rows](RankerStatPopupCell& cell) {
            if (cell.Data() != nullptr) {
                rows[cell.ShownTier()] = &cell;
            }
        });
        return rows;
    }

    using Figures = std::vector<std::shared_ptr<game::testing::StandInHeroView>>;

    // The stand-in figures standing in the row's area.
    Figures FiguresIn(RankerStatPopupCell& row) const {
        // Heroes holds the figures of all rows, so they are told apart by the transform they stand
        // under. The shared pointers let a test go on reading a figure after its row has given it
        // back.
        Figures shown;
        for (const auto& hero : figures->Heroes) {
            if (hero->Parent() == row.Area->transform()) {
                shown.push_back(hero);
            }
        }
        return shown;
    }

    game::testing::InstalledViewMakers figures;
};

TEST_F(RankingPopupTest, TheVillageOpensTheDungeonTabAndOnlyAnotherTabRebuildsTheList) {
    RankingPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RankingPopup::Instance(), popup);
    EXPECT_EQ(popup->CurrentTab(), RankingType::Dungeon);
    EXPECT_TRUE(popup->PlayGroundTab->Value());
    auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 2u);
    // A missing rank yields an empty vector from the map, so this fails as a mismatch and does not
    // crash.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"ui_ranking_icon_0", "[FF0000]Bob[-]", "Floor 30"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Rank 4", "Ann", "Floor 20"}));
    // The nickname's brackets are drawn, not read as a colour.
    RankingPopupCell* bob = RowOf(*popup, kBob);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->Nick->Lines(), (std::vector<std::string>{"[FF0000]Bob[-]"}));

    // Rebuilds are compared with this count, so those made by opening do not matter.
    const int32_t rebuilds = popup->Rebuilds();
    Tap(popup->PlayGroundTab->gameObject());
    EXPECT_EQ(popup->Rebuilds(), rebuilds) << "the tab shown again rebuilds nothing";
    Tap(popup->TowerTab->gameObject());
    EXPECT_EQ(popup->Rebuilds(), rebuilds + 1);
    EXPECT_EQ(Rows(*popup)[2], (std::vector<std::string>{"ui_ranking_icon_1", "Cid", "Floor 9"}));
    Tap(popup->RaidTab->gameObject());
    // Raid scores are grouped in thousands and counted in points, where the other two tabs count
    // floors.
    EXPECT_EQ(Rows(*popup)[3], (std::vector<std::string>{"ui_ranking_icon_2", "Dee", "1,234,567 pts"}));

    popup->ClosePopup();
    EXPECT_EQ(RankingPopup::Instance(), nullptr);
}

TEST_F(RankingPopupTest, TheOwnBlockAsksForTheSignInAndReadsADashWithoutAnEntry) {
    RankingPopup* popup = Open();
    EXPECT_TRUE(popup->NeedSignIn->ActiveSelf());
    EXPECT_FALSE(popup->SigninedIn->ActiveSelf());
    EXPECT_EQ(Rows(*popup).size(), 2u) << "the list shows signed out too";

    // Setting the flag redraws nothing by itself; the tap on another tab brings the own block up
    // to date. The tower list has a ranker, but no entry of the player's own.
    framework::SocialManager::SignedIn = true;
    Tap(popup->TowerTab->gameObject());
    EXPECT_TRUE(popup->SigninedIn->ActiveSelf());
    EXPECT_FALSE(popup->NeedSignIn->ActiveSelf());
    EXPECT_EQ(popup->MyRank->Text(), "-");
    EXPECT_EQ(popup->MyScore->Text(), "-");

    Tap(popup->RaidTab->gameObject());
    EXPECT_EQ(popup->MyRank->Text(), "Rank 3 (Top 0.5%)");
    EXPECT_EQ(popup->MyScore->Text(), "5 pts");
}

TEST_F(RankingPopupTest, ARankersHeroesShowUntintedOncePerRankerAndGoBackWithTheirRows) {
    // Both rankers' stats go into the cache before the popup opens, so the taps below are answered
    // without a server.
    const std::vector<int32_t> tierB = HeroesOfTier(1, 3);
    ASSERT_EQ(tierB.size(), 3u);
    // Ann: three tier-B heroes (the first petted), an equipment attack average of 15.5 %; the
    // player has opened none of them.
    RankingModel::StatCache().Set(
        kAnn, R"({"b":{"att":"3E8","hp":"7D0","dps":"A7","lvr":"1E","eqa":"9B","eqh":"64"},"heros":[)" +
                  Join(tierB) + R"(],"pet":[)" + std::to_string(tierB[0]) + "]}");
    RankingModel::StatCache().Set(kBob, R"({"c":{"att":"1"},"heros":[)" + Join(HeroesOfTier(0, 2)) + "]}");
    RankingPopup* popup = Open();
    ui::RankerStatView* view = popup->StatView.Get();
    EXPECT_FALSE(view->gameObject()->ActiveSelf());

    Tap(RowOf(*popup, kAnn)->transform()->Find("Content/DetailButton")->gameObject());
    EXPECT_FALSE(ui::LoadingNotification::IsShown());
    ASSERT_TRUE(view->gameObject()->ActiveSelf());
    EXPECT_EQ(view->ShownUID(), kAnn);
    EXPECT_EQ(view->RankerInfo->Text(), "Ann");
    auto rows = StatRows(*view->Grid);
    ASSERT_EQ(rows.size(), 5u);
    RankerStatPopupCell* b = rows[1];
    // The cached figures are hexadecimal: "3E8" is 1000.
    EXPECT_EQ(b->AvgATT->Text(), "Avg. ATT : 1,000");
    // Gear averages are kept in tenths of a percent: "9B" is 155, shown as 15.5%, and "64" is 100,
    // shown as 10.0%.
    EXPECT_EQ(b->EquipsDamage->Text(), "Avg. gear ATT : 15.5%");
    EXPECT_EQ(b->EquipsHp->Text(), "Avg. gear HP : 10.0%");
    EXPECT_EQ(b->BGImage->SpriteName(), "road_10");
    EXPECT_EQ(rows[3]->FigureCount(), 0u) << "a tier without heroes shows an empty area";
    EXPECT_EQ(rows[3]->AvgATT->Text(), "Avg. ATT : 0");
    ASSERT_EQ(b->FigureCount(), 3u);
    // Taken now, because after the next ranker is shown these figures no longer stand in the row.
    const Figures ann = FiguresIn(*b);
    ASSERT_EQ(ann.size(), 3u);
    // Gives the fade time to end, so alpha can be compared with 1.
    Seconds(0.5f);
    for (size_t i = 0; i < ann.size(); ++i) {
        EXPECT_EQ(ann[i]->Tint, (std::vector<float>{1, 1, 1, 1})) << "a ranker's hero is never darkened";
        // Figures come in the order of the "heros" list, and "pet" names just the first of them.
        EXPECT_EQ(ann[i]->PetShown, i == 0);
        EXPECT_FLOAT_EQ(ann[i]->Skeleton.Alpha, 1.0f) << "faded in";
    }

    // The same ranker again: nothing is fetched or rebuilt.
    const size_t made = figures->Heroes.size();
    const int32_t rebuilds = view->Rebuilds();
    Tap(RowOf(*popup, kAnn)->transform()->Find("Content/DetailButton")->gameObject());
    EXPECT_EQ(view->Rebuilds(), rebuilds);
    EXPECT_EQ(figures->Heroes.size(), made);

    // Another ranker: Ann's figures go back and stop.
    Tap(RowOf(*popup, kBob)->transform()->Find("Content/DetailButton")->gameObject());
    EXPECT_EQ(view->RankerInfo->Text(), "[FF0000]Bob[-]");
    EXPECT_EQ(view->RankerInfo->Lines(), (std::vector<std::string>{"[FF0000]Bob[-]"}));
    for (const auto& hero : ann) {
        // One return per figure: zero would leak it, and two would hand the same figure back
        // twice.
        EXPECT_EQ(hero->Returned, 1);
    }
    EXPECT_EQ(StatRows(*view->Grid)[1]->FigureCount(), 0u);
    const Figures bob = FiguresIn(*StatRows(*view->Grid)[0]);
    ASSERT_EQ(bob.size(), 2u);
    // Ann's figures are back by now. Twelve seconds are enough for Bob's to add motions, so an
    // unchanged count here shows that Ann's routines ended.
    const size_t motions = ann[0]->Motions.size();
    Seconds(12.0f);
    EXPECT_EQ(ann[0]->Motions.size(), motions) << "a cleared row's routines stop";
    EXPECT_GT(bob[0]->Motions.size(), 2u) << "the shown ones wait and walk";

    // Closing has to return figures as well, not just a change of ranker.
    popup->ClosePopup();
    for (const auto& hero : bob) {
        EXPECT_EQ(hero->Returned, 1);
    }
}

TEST_F(RankingPopupTest, AFailedFetchLeavesTheViewAsItWas) {
    RankingPopup* popup = Open();
    // Nothing was cached for Ann here, so the tap has to fetch, and the fetch fails. The loading
    // notice must be gone afterwards and the view still hidden, with no ranker noted.
    Tap(RowOf(*popup, kAnn)->transform()->Find("Content/DetailButton")->gameObject());
    EXPECT_FALSE(ui::LoadingNotification::IsShown());
    EXPECT_FALSE(popup->StatView->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->StatView->ShownUID(), ui::RankerStatView::kNone);
}

TEST_F(RankingPopupTest, TheBareRankerStatPopupShowsFiveEmptyRows) {
    // Made without a ranker, so the heading reads rank 0 with nothing after the line break, while
    // the five tier rows still stand with zero figures.
    auto* popup = ui::PopupManager::Create<ui::RankerStatPopup>(ui::ZrPopupType::RankerStatPopup);
    ASSERT_NE(popup, nullptr);
    Seconds(0.4f);
    EXPECT_EQ(popup->RankerInfo->Text(), "Rank 0\n");
    auto rows = StatRows(*popup->Grid);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->LvRunes->Text(), "Rune levels : 0");
    for (const auto& [tier, row] : rows) {
        EXPECT_EQ(row->FigureCount(), 0u) << tier;
    }
}

}  // namespace
