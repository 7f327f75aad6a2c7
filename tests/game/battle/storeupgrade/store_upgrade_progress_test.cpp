/*
 * Checks the store-upgrade rules against the fixture's eight-row table: row lookup, soul stones
 * for damage, the price of tries, level-ups and the daily reset. Tests set a store's progress
 * fields directly, call one of the store_upgrade functions and compare both the result and the
 * state left behind. Progress, gold and the reporter are reached through globals, so what the
 * fixture does not restore a test has to put back itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/report/webhook_reporter.h"
#include "framework/save/memory_stream.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/game/battle/storeupgrade/store_upgrade_fixture.h"

namespace game {
namespace {

using store_upgrade_test::StoreUpgradeTest;

// Keeps the messages of the Log channel only and ignores the list that comes with them.
struct RecordingReporter : framework::WebhookReporter {
    void Push(framework::SlackChannel channel, const std::string& message,
              const std::vector<std::string>&) override {
        if (channel == framework::SlackChannel::Log) {
            logs.push_back(message);
        }
    }
    std::vector<std::string> logs;
};

TEST_F(StoreUpgradeTest, ALookupReadsForwardOnlyThroughItsLevel) {
    StoreUpgadeDataFile* table = StoreUpgradeModel::Instance().Table();
    EXPECT_EQ(StoreUpgradeModel::MaxLevel(), kRows);
    // Has to come before the first GetData, which moves the counter.
    EXPECT_EQ(table->RowsRead(), 0) << "opening reads only the row count";
    const auto row = StoreUpgradeModel::Instance().GetData(3, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table->RowsRead(), 6) << "rows 0..5";
    // Level 5 of type 3 in the fixture's formulas: price 1000 x 6, soul stones 5 x 6, attack 10 x
    // 6 + 3 = 63, HP 1000 x 6.
    EXPECT_EQ(row->Type, 3);
    EXPECT_EQ(row->Price.Value(), 6000);
    EXPECT_EQ(row->SoulStone.Value(), 30);
    EXPECT_EQ(row->EnemyATT.Value(), 63);
    EXPECT_EQ(row->EnemyHP.Value(), 6000);
    EXPECT_EQ(StoreUpgradeModel::Instance().GetData(12, 2)->EnemyATT.Value(), 42);
    EXPECT_EQ(table->RowsRead(), 6) << "an earlier level reads nothing more";
    // Levels run from 0 to 7, so the maximum level 8 has no row. Type 13 gives null even at level
    // 0, which exists.
    EXPECT_EQ(StoreUpgradeModel::Instance().GetData(0, kRows), nullptr);
    EXPECT_EQ(StoreUpgradeModel::Instance().GetData(13, 0), nullptr);
}

TEST_F(StoreUpgradeTest, DamagePaysTheSoulStonesOfEachTenPercentMarkItCrosses) {
    // Level 0: enemy HP 1000, 5 soul stones a mark.
    struct Case {
        int64_t before;
        int64_t damage;
        int32_t souls;
        int64_t after;
    };
    const Case cases[] = {
        {299, 1, 5, 300},     // 29.9 % -> 30.0 %: one mark
        {300, 99, 0, 399},    // 30.0 % -> 39.9 %: none
        {0, 1000, 50, 1000},  // a full kill from 0 %
        {50, 400, 20, 450},   // 5 % -> 45 %: four marks at once
        {950, 500, 5, 1000},  // beyond the HP: capped, only the marks up to 100 %
        {1000, 10, 0, 1000},  // nothing past 100 %
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Overwrites what the previous case left, so the cases do not depend on their order.
        Progress().accumulatedDamage.SetValue(c.before);
        EXPECT_EQ(store_upgrade::AccumulateDamage(Progress(), c.damage), c.souls)
            << c.before << "+" << c.damage;
        EXPECT_EQ(Progress().accumulatedDamage.Value(), c.after);
    }
}

TEST_F(StoreUpgradeTest, TheExactMarksOfThreeAndSevenTenthsPay) {
    // HP 3000 at level 2 (15 soul stones a mark): the products are taken in float.
    Progress().Level.SetValue(2);
    // 900 of 3000 lies exactly on the third mark, which pays 3 x 15 = 45; losing that mark to
    // rounding would give 30. The next call goes on from there: 2100 of 3000 is 0.7, so marks four
    // to seven pay 4 x 15 = 60.
    EXPECT_EQ(store_upgrade::AccumulateDamage(Progress(), 900), 45);
    EXPECT_FLOAT_EQ(store_upgrade::Progress(Progress()), 0.3f);
    EXPECT_EQ(store_upgrade::AccumulateDamage(Progress(), 1200), 60);
    EXPECT_FLOAT_EQ(store_upgrade::Progress(Progress()), 0.7f);
}

TEST_F(StoreUpgradeTest, TheMaximumLevelHasNoRowFullProgressAndPaysNothing) {
    Progress().Level.SetValue(kRows);
    EXPECT_TRUE(store_upgrade::IsMaxLevel(Progress()));
    EXPECT_FLOAT_EQ(store_upgrade::Progress(Progress()), 1.0f);
    EXPECT_EQ(store_upgrade::AccumulateDamage(Progress(), 500), 0);
    EXPECT_EQ(Progress().accumulatedDamage.Value(), 0);
    // With two tries made, a lower level would have a price, so the empty result comes from the
    // maximum level and not from a free first try. An empty price alone does not tell the two
    // apart.
    Progress().TryCount.SetValue(2);
    EXPECT_FALSE(store_upgrade::TryPrice(Progress()).has_value());
}

TEST_F(StoreUpgradeTest, LevelThreeGivesSixtyPercentMoreHPAndLevelZeroNone) {
    // No increase is expressed as 0/1, which keeps the denominator usable.
    EXPECT_EQ(store_upgrade::CurrentIncreaseRatio(Progress()).Numerator(), 0);
    EXPECT_EQ(store_upgrade::CurrentIncreaseRatio(Progress()).Denominator(), 1);
    Progress().Level.SetValue(3);
    EXPECT_EQ(store_upgrade::CurrentIncreaseRatio(Progress()).Value(100), 60) << "60/100";
}

TEST_F(StoreUpgradeTest, TriesAreFreeThenThePriceThenHalfAsMuchAgainEachTime) {
    // Level 1: P = 2000.
    Progress().Level.SetValue(1);
    EXPECT_FALSE(store_upgrade::TryPrice(Progress()).has_value());
    // Each further try adds half of P = 2000, not half of the previous price: the third paid try
    // costs 2000 + 2 x 1000 = 4000, where compounding would give 4500.
    const int64_t prices[] = {2000, 3000, 4000};
    for (int32_t tries = 1; tries <= 3; ++tries) {
        Progress().TryCount.SetValue(tries);
        const auto price = store_upgrade::TryPrice(Progress());
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(price->Type(), ZrResourceTypes::Gold);
        EXPECT_EQ(price->Amount(), prices[tries - 1]);
    }
}

TEST_F(StoreUpgradeTest, ATryIsPaidAndCountedOnlyWhenTheGoldSuffices) {
    CommonStatus::Instance().Initialize();  // no gold
    EXPECT_TRUE(store_upgrade::MakeTry(Progress())) << "the first try is free";
    EXPECT_FALSE(store_upgrade::MakeTry(Progress())) << "1000 gold short";
    // The refused try must not count, or the next one would cost 1500 instead of 1000. The balance
    // below depends on this: 1500 - 1000 = 500.
    EXPECT_EQ(Progress().TryCount.Value(), 1);
    ZrResource::Earn(ZrResourceTypes::Gold, 1500);
    EXPECT_TRUE(store_upgrade::MakeTry(Progress()));
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gold), 500);
    EXPECT_EQ(Progress().TryCount.Value(), 2);
    Progress().Level.SetValue(kRows);
    EXPECT_FALSE(store_upgrade::MakeTry(Progress())) << "no try at the maximum level";
    // Gold lives in CommonStatus, which the fixture's TearDown does not reset, so the 500 left
    // over would reach later tests.
    CommonStatus::Instance().Initialize();
}

TEST_F(StoreUpgradeTest, ALevelUpClearsTheDamageAndIsPostedOnlyForAStrictlyHighestStore) {
    RecordingReporter reporter;
    framework::Slack::Install(&reporter);
    // Raises store 4 directly, without LevelUp. Store 0 then only draws level at 1, which posts
    // nothing, and is strictly highest at 2.
    store_upgrade::Get(4)->Level.SetValue(1);
    Progress().accumulatedDamage.SetValue(700);
    store_upgrade::LevelUp(Progress());
    EXPECT_EQ(Progress().Level.Value(), 1);
    EXPECT_EQ(Progress().accumulatedDamage.Value(), 0);
    EXPECT_TRUE(reporter.logs.empty()) << "store 4 is as high";
    store_upgrade::LevelUp(Progress());
    // The reporter is a local, so its pointer has to be taken out before the test returns. The
    // checks up to here are EXPECTs, which do not leave the test early.
    framework::Slack::Install(nullptr);
    EXPECT_EQ(reporter.logs, std::vector<std::string>{"HeroBattle Lv 2"});
}

class StoreUpgradeDailyTest : public StoreUpgradeTest {
protected:
    void SetUp() override {
        StoreUpgradeTest::SetUp();
        // The hook reads the member at each call, so a test changes the time by assigning clock;
        // while it is empty there is no server time. The handle is kept in the fixture's handles,
        // so the hook outlasts SetUp.
        handles += StoreUpgradeModel::Instance().Links().ServerClock.Install([this] { return clock; });
    }
    std::optional<ServerDay> clock;
    static constexpr int64_t kNoon = 1'767'009'600;  // a day's 12:00 UTC
};

TEST_F(StoreUpgradeDailyTest, TheTriesResetAtTheTurnoverOnlyWithAClock) {
    StoreUpgradeStatus& status = StoreUpgradeStatus::Instance();
    Progress(2).TryCount.SetValue(5);
    EXPECT_FALSE(store_upgrade::TestDateChangedAndReset()) << "no clock, no reset";
    EXPECT_EQ(Progress(2).TryCount.Value(), 5);

    clock = ServerDay{kNoon, 20261229};
    EXPECT_TRUE(store_upgrade::TestDateChangedAndReset()) << "a record never reset resets at once";
    EXPECT_EQ(Progress(2).TryCount.Value(), 0);
    EXPECT_EQ(status.TimeStamp.Value(), kNoon);
    EXPECT_EQ(status.YearMonthDayNumber.Value(), 20261229);
    EXPECT_FALSE(store_upgrade::TryPrice(Progress(2)).has_value()) << "free after a reset";

    Progress(2).TryCount.SetValue(4);
    // 8 x 3600 seconds after noon is 20:00, so this is 19:59:59. The day number is left as it was,
    // which shows that the reset follows the time of day and not a change of that number.
    clock->second = kNoon + 8 * 3600 - 1;
    EXPECT_FALSE(store_upgrade::TestDateChangedAndReset()) << "before 20:00";
    EXPECT_EQ(Progress(2).TryCount.Value(), 4);
    clock->second = kNoon + 8 * 3600;
    EXPECT_TRUE(store_upgrade::TestDateChangedAndReset()) << "at 20:00";
    EXPECT_EQ(Progress(2).TryCount.Value(), 0);
}

TEST_F(StoreUpgradeDailyTest, AVersionZeroRecordResetsAtTheNextTest) {
    StoreUpgradeStatus& status = StoreUpgradeStatus::Instance();
    Progress(1).TryCount.SetValue(3);
    Progress(1).Level.SetValue(2);
    status.TimeStamp.SetValue(kNoon);
    framework::MemoryStream bytes;
    status.SaveAsVersion(bytes, 0);
    // Writing leaves the stream at its end, so it is rewound for Load. Initialize then clears the
    // status, so the tries and level checked below can only come from the stream.
    bytes.SetPosition(0);
    status.Initialize();
    status.Load(bytes);
    EXPECT_EQ(status.TimeStamp.Value(), 0);
    EXPECT_EQ(Progress(1).TryCount.Value(), 3);
    // The same noon as the stamp set before saving. Had that stamp been restored, no reset would
    // be due before 20:00; loaded as 0, it makes the record count as never reset.
    clock = ServerDay{kNoon, 20261229};
    EXPECT_TRUE(store_upgrade::TestDateChangedAndReset());
    EXPECT_EQ(Progress(1).TryCount.Value(), 0);
    EXPECT_EQ(Progress(1).Level.Value(), 2) << "levels never reset";
}

}  // namespace
}  // namespace game
