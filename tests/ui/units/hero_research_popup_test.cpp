// The hero research popup over a fresh game: its texts (minutes past 59, tenths of a percent),
// tier C with the captain first, a research started for fame coins once and ended on a stand-in
// server clock moving its row to the next level, the captain's skills lighting the tier C dot,
// and closing it over the laboratory refreshing the laboratory's research dot.
#include "ui/units/hero_research_popup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/battle/hero.h"
#include "game/core/zr_resource.h"
#include "game/skills/hero_research_data.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill_book.h"
#include "game/skills/hero_skill_model.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popups/town_popup_fixture.h"
#include "ui/units/laboratory_popup.h"

namespace {

using game::ZrResourceTypes;
using testing_support::Held;
using testing_support::SetHeld;
using ui::HeroResearchPopup;
using ui::HeroResearchPopupCellData;
using ui::HeroResearchPopupCelll;

// Used both to find the captain's row and to ask the research status for the captain's level.
constexpr int32_t kCaptainIndex = 1000;

class HeroResearchPopupTest : public uitest::TownPopupFixture {
protected:
    HeroResearchPopupTest() {
        // The function reads the member at each call, so a test moves the server's time just by
        // assigning to serverSecond. Until a test does so, the server time is empty.
        game::HeroResearchModel::SetServerClock([this] { return serverSecond; });
    }
    ~HeroResearchPopupTest() override {
        // The installed function captures this fixture and is held by the model, which outlives
        // it. It has to be taken out before the fixture is gone, or a later call would read a
        // destroyed member.
        game::HeroResearchModel::SetServerClock(nullptr);
        game::HeroSkillModel::SetEnoughSkillBooks(0);
    }
    HeroResearchPopup* Open() {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroResearchPopup, true, ui::PopupAddType::Overlap);
        Seconds(0.4f);
        return HeroResearchPopup::Instance();
    }
    // Goes over the grid's cells and compares the hero index in their data. Cells without data, or
    // with data of another type, are skipped because the cast gives null. The result is null when
    // no cell matches, so check it before use.
    static HeroResearchPopupCelll* RowOf(HeroResearchPopup* popup, int32_t heroIndex) {
        HeroResearchPopupCelll* found = nullptr;
        popup->Grid->IterateAction<HeroResearchPopupCelll>([&](HeroResearchPopupCelll& cell) {
            auto* data = dynamic_cast<HeroResearchPopupCellData*>(cell.Data());
            if (data != nullptr && data->Hero().HeroIndex() == heroIndex) {
                found = &cell;
            }
        });
        return found;
    }
    std::optional<int64_t> serverSecond;
};

TEST_F(HeroResearchPopupTest, TimesAndPercentsReadAsTheRowsShowThem) {
    // Seconds are cut, not rounded: 3725.9 becomes 3725, which is 62 x 60 + 5. Minutes run on past
    // 59 without turning into hours. In the same way 59.99 stays at 0:59.
    EXPECT_EQ(HeroResearchPopupCelll::RemainText(3725.9f), "62:05");
    EXPECT_EQ(HeroResearchPopupCelll::RemainText(59.99f), "0:59");
    // 12345 of 100000 is 12.345 percent and is shown with one decimal as 12.3.
    EXPECT_EQ(HeroResearchPopupCelll::PercentText(framework::SecValueRatio(12345, 100000)), "12.3%");
    EXPECT_EQ(HeroResearchPopupCelll::PercentText(framework::SecValueRatio(500, 100000)), "0.5%");
}

TEST_F(HeroResearchPopupTest, AResearchTakesItsCoinsOnceAndItsEndMovesTheRowOn) {
    ASSERT_TRUE(started);
    // A research is timed by the server clock, so the clock gets a time before anything is
    // started.
    serverSecond = 1'000'000;
    HeroResearchPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTab(), 0);
    auto* first = dynamic_cast<HeroResearchPopupCellData*>(popup->Grid->GetCellData(0));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Hero().IsCaptain()) << "the captain's row first";

    HeroResearchPopupCelll* row = RowOf(popup, kCaptainIndex);
    ASSERT_NE(row, nullptr);
    // The price and the time are read before the start. Once the research ends, the same data
    // object stands at the next level and would give that level's values.
    const int64_t price = first->Research().Price()->Amount();
    const float time = static_cast<float>(first->Research().Data()->ResearchTime.Value());
    SetHeld(ZrResourceTypes::FameCoin, price);
    row->OnTouchResearch();
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), 0);
    EXPECT_TRUE(row->UpgradingPanel->ActiveSelf());
    EXPECT_FALSE(row->UpgradeButton->ActiveSelf());
    EXPECT_EQ(popup->FameCoinAmount->Text(), "0");
    // The coins are filled up again so that the second touch cannot fail for want of coins. What
    // refuses it is the research already running.
    SetHeld(ZrResourceTypes::FameCoin, price);
    row->OnTouchResearch();
    EXPECT_EQ(Held(ZrResourceTypes::FameCoin), price) << "one research at a time";

    // The server clock jumps past the research's end: the row shows the next level.
    Frames(2);
    // The cast drops any fraction of the time, and the 5 s added put the clock clearly past the
    // end.
    serverSecond = *serverSecond + static_cast<int64_t>(time) + 5;
    // Nothing is touched here: the popup has to notice the end by itself and move the row on.
    Seconds(0.2f);
    EXPECT_EQ(game::HeroResearchStatus::Instance().GetLevel(kCaptainIndex), 1);
    // The data object fetched at the start shows the new level, so the row's data follows the
    // research without being fetched again.
    EXPECT_EQ(first->Research().Level, 1);
    EXPECT_TRUE(row->UpgradeButton->ActiveSelf());
    EXPECT_FALSE(row->UpgradingPanel->ActiveSelf());
}

TEST_F(HeroResearchPopupTest, TheCaptainsSkillsLightTierCAndClosingRefreshesTheLaboratory) {
    ASSERT_TRUE(started);
    ui::LaboratoryPopup::Show();
    Seconds(0.4f);
    ui::LaboratoryPopup* lab = ui::LaboratoryPopup::Instance();
    ASSERT_NE(lab, nullptr);
    // The dot has to be dark at first, or finding it lit at the end would say nothing about the
    // close.
    EXPECT_FALSE(lab->ResearchNoti->ActiveSelf());
    // Opened from the laboratory, which stays underneath and is read again through the same
    // pointer after the close.
    lab->HeroResearch();
    Seconds(0.4f);
    HeroResearchPopup* popup = HeroResearchPopup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->SkillNoti[0]->ActiveSelf());

    // Books for a captain's skill: its level can go up.
    std::shared_ptr<game::Hero> captain = game::Hero::MakeCaptainWithCurrentCostume();
    game::HeroSkillBook(*captain, 0, 0, 1000).Earn();
    // The popup is not told about the new books. Its tab dot and the captain's row light up within
    // this short wait.
    Seconds(0.1f);
    EXPECT_TRUE(popup->SkillNoti[0]->ActiveSelf());
    EXPECT_TRUE(RowOf(popup, kCaptainIndex)->SkillNoti->ActiveSelf());
    EXPECT_FALSE(lab->ResearchNoti->ActiveSelf()) << "told only when research closes";
    popup->ClosePopup();
    // Read straight after ClosePopup with no wait, so the laboratory has to be refreshed within
    // the closing call itself.
    EXPECT_TRUE(lab->ResearchNoti->ActiveSelf());
}

}  // namespace
