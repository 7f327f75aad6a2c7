// The report's status summary: its line order, the lines that appear only sometimes, and the
// texts computed from heroes and runes.
#include "game/session/status_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/zr_resource.h"

namespace game {
namespace {

std::vector<std::string> Keys(const std::string& summary) {
    std::vector<std::string> keys;
    std::istringstream lines(summary);
    for (std::string line; std::getline(lines, line);) {
        // Cuts at the first separator, so another one inside the value does no harm; a line
        // without any is kept whole, since find then gives npos.
        keys.push_back(line.substr(0, line.find(" : ")));
    }
    return keys;
}

// Takes the bare key, such as Gem, adds the brackets itself and gives the rest of that line. A
// missing line gives "(none)", which a test can tell from a line whose text is empty.
std::string LineOf(const std::string& summary, const std::string& key) {
    const std::string start = "`[" + key + "]` : ";
    const size_t at = summary.find(start);
    if (at == std::string::npos) {
        return "(none)";
    }
    const size_t from = at + start.size();
    // On a last line without a newline find gives npos; the difference is still huge, and substr
    // stops at the end of the string.
    return summary.substr(from, summary.find('\n', from) - from);
}

class StatusSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is one instance shared by the tests of the process, so it is cleared here;
        // facts is new with each fixture.
        Record().Initialize();
        facts.nickname = "Kim \"the\" Hero";
        facts.equippedItemLevels = {4, -1};
        facts.runeSlotLevels = {2, -1, 0, -1};
        facts.token = "token-that-must-stay-secret";
    }
    static CommonStatus& Record() { return CommonStatus::Instance(); }
    std::string Build(const std::vector<StatusSummary::Line>& extra = {}) {
        return StatusSummary::Build(Record(), facts, extra);
    }
    StatusSummaryFacts facts;
};

TEST_F(StatusSummaryTest, LinesComeInTheirOrderWithExtraLinesAfterThePlayTime) {
    Record().TotalPlayTime.SetValue(3725);
    const std::string summary = Build({{"a", "1"}, {"b", "2"}});
    const std::vector<std::string> expected = {
        "`[Nick]`",          "`[Purchased]`",     "`[PlayTime]`",   "`[a]`",           "`[b]`",
        "`[Gem]`",           "`[Soul]`",          "`[Gold]`",       "`[Rune]`",        "`[Equip]`",
        "`[Pet]`",           "`[Dungeon]`",       "`[Tower]`",      "`[Raid]`",        "`[BossKill]`",
        "`[EquipLevel]`",    "`[RuneLevel]`",     "`[RuneGotcha]`", "`[EquipGotcha]`", "`[PieceGotcha]`",
        "`[PetGotcha]`",     "`[Deco Score]`",    "`[OpenHeros]`",  "`[HeroBattle]`",  "`[WarTower Win]`",
        "`[WarTower Lose]`", "`[Ads See Count]`", "`[AppVersion]`", "`[os]`",          "`[UUID]`",
        "`[CloudId]`",       "`[Code]`",          "`[Token]`",      "`[ActionCount]`", "`[Country]`",
        "`[Package]`",       "`[Hack]`",          "`[Device]`",     "`[OS]`"};
    EXPECT_EQ(Keys(summary), expected);
    // 3725 s are 62 whole minutes and 5 s; the minutes do not roll over into hours and the seconds
    // are not padded.
    EXPECT_EQ(LineOf(summary, "PlayTime"), "62:5");
    EXPECT_EQ(LineOf(summary, "Dungeon"), "`Floor`:1 `Win`:0 `Fail`:0  `Repeat`:0");
    EXPECT_EQ(LineOf(summary, "HeroBattle"), "");
    // Levels 4 and -1 give 2.50 when each counts one higher and both are averaged: (5 + 0) / 2.
    EXPECT_EQ(LineOf(summary, "EquipLevel"), "2.50");
    EXPECT_EQ(LineOf(summary, "RuneLevel"), "`AVG`:1.00 `N`:2");
    EXPECT_EQ(LineOf(summary, "OpenHeros"), "`C`:0 `B`:0 `A`:0 `S`:0 `SS`:0 ");
    EXPECT_EQ(LineOf(summary, "WarTower Win"), "C:0,B:0,A:0,S:0,SS:0");
    EXPECT_EQ(summary.find("must-stay-secret"), std::string::npos);
}

TEST_F(StatusSummaryTest, MacroMismatchAndAdsPartsAppearOnlyWhenThereIsSomething) {
    ZrResource::Earn(ZrResourceTypes::Gem, 100);
    std::string summary = Build();
    EXPECT_EQ(LineOf(summary, "Gem"), "100 `[Earn]`100 `[Buy]`0 `[Consume]`0");
    EXPECT_EQ(LineOf(summary, "Macro"), "(none)");
    EXPECT_EQ(LineOf(summary, "AC MissMatch"), "(none)");

    Record().AdsGem.SetValue(40);
    Record().MacroBlockOverlaped.SetValue(2);
    Record().MacroBlockedDuration.SetValue(5400.7f);
    Record().ActionCountMissMatchCount.SetValue(3);
    facts.heroBattleLevels = {4, 7};
    summary = Build();
    EXPECT_EQ(LineOf(summary, "Gem"), "100 `[Earn]`100 `[Buy]`0 `[Consume]`0 `[Ads]`40");
    // 5400.7 s are 90 minutes with the 0.7 s dropped; unlike in the play time, the seconds take
    // two digits.
    EXPECT_EQ(LineOf(summary, "Macro"), "2, 90:00");
    EXPECT_EQ(LineOf(summary, "AC MissMatch"), "3");
    EXPECT_EQ(LineOf(summary, "HeroBattle"), "4,7");
}

// With no slots the average is 0 / 0, and how a NaN prints differs between platforms, so the test
// checks the text before and after the number and that it is not 0.00.
TEST_F(StatusSummaryTest, RuneAverageWithoutAnyOpenedSlotIsNotANumber) {
    const std::string text = StatusSummary::RuneLevel({});
    EXPECT_EQ(text.rfind("`AVG`:", 0), 0u);
    EXPECT_NE(text, "`AVG`:0.00 `N`:0");
    EXPECT_TRUE(text.ends_with(" `N`:0"));
}

}  // namespace
}  // namespace game
