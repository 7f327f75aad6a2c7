/*
 * Checks the town's saved records and the tables behind them: auto-collect time, land cells,
 * decoration rows and the dungeon decoration data. The tests act on shared singletons such as
 * DecorationStatus and DecorationModel, whose starting contents come from TownFixture. Adding a
 * store to the land enlarges the decoration areas, so the land calls come before the checks on
 * slots. Where a change must reach the screen, a RecordingViews object is made first and notes the
 * names of the views that were told.
 */
#include <gtest/gtest.h>

#include "framework/save/memory_stream.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/unit_model.h"
#include "tests/game/town/town_fixture.h"

namespace game::testing_town {
namespace {

class TownRecordsTest : public TownFixture {};

TEST_F(TownRecordsTest, VersionZeroCollectionSecondsLoadAsMilliseconds) {
    // 12500 ms is 12.5 s, so the value comes back whole only if the version 0 form keeps the half
    // second. The remaining time is then asked in whole seconds, which cuts it to 12.
    DecorationStatus::Instance().AutoCollectTimems.SetValue(12500);
    framework::MemoryStream stream;
    DecorationStatus::Instance().SaveAsVersion(stream, 0);
    // Clears the live record, so the value checked below can come only from the stream.
    DecorationStatus::Instance().Initialize();
    stream.SetPosition(0);
    ASSERT_TRUE(DecorationStatus::Instance().Load(stream));
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 12500);
    EXPECT_EQ(DecorationStatus::AutoCollectRemainTime(), 12);
}

TEST_F(TownRecordsTest, CollectionTimeGrantsRunDownAndEnd) {
    testing_views::RecordingViews views;
    // 30 days: more than a 32-bit count of milliseconds holds.
    DecorationStatus::AddAutoCollectTime(30 * 86400);
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 2592000000LL);
    // Takes away a day more than was granted; the balance stops at 0 instead of going negative.
    DecorationStatus::AddAutoCollectTime(-31 * 86400);
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 0);
    EXPECT_FALSE(DecorationStatus::HasAutoCollect());

    DecorationStatus::AddAutoCollectTime(1);
    // A quarter second off 1000 ms leaves 750, and no view is told while time remains.
    DecorationStatus::Tick(0.25f);
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 750);
    EXPECT_EQ(views.Count("decos"), 0);
    DecorationStatus::Tick(1.0f);
    // The tick before this one has already used up the time. This one finds nothing left and must
    // not tell the view again, hence a count of 1.
    DecorationStatus::Tick(1.0f);
    EXPECT_EQ(DecorationStatus::Instance().AutoCollectTimems.Value(), 0);
    EXPECT_EQ(views.Count("decos"), 1);
}

TEST_F(TownRecordsTest, AutoCollectProductGrantsADayAndCollects) {
    testing_views::RecordingViews views;
    DecorationModel::Instance().AutoCollectPurchased();
    EXPECT_EQ(DecorationStatus::AutoCollectRemainTime(), 86400);
    // Compares the whole list, so the order of the views matters and an extra one would fail.
    EXPECT_EQ(views.told, (std::vector<std::string>{"decos", "souls", "shop"}));
}

TEST_F(TownRecordsTest, LandAddsCellsOncePerStoreAndSwaps) {
    // AddTower answers the number of stores on the land after the call, or -1 for a store that
    // already stands there. Two stores therefore give 2 x 3 front, 2 x 2 back and 2 x 1 sky slots.
    EXPECT_EQ(LandStatus::AddTower(4), 1);
    EXPECT_EQ(LandStatus::AddTower(0), 2);
    EXPECT_EQ(LandStatus::AddTower(4), -1);
    EXPECT_EQ(DecorationStatus::FrontSize(), 6);
    EXPECT_EQ(DecorationStatus::BackSize(), 4);
    EXPECT_EQ(DecorationStatus::SkySize(), 2);

    LandStatus::SwitchTower(0, 1);
    // Index 2 holds no store, so this swap changes nothing; the order stays 0, 4 from the swap
    // before.
    LandStatus::SwitchTower(0, 2);
    EXPECT_EQ(LandStatus::TypeForIndex(0), 0);
    EXPECT_EQ(LandStatus::TypeForIndex(1), 4);
    EXPECT_EQ(LandStatus::TypeForIndex(2), LandStatus::NoStore);
    EXPECT_EQ(LandStatus::TypeForIndex(-1), LandStatus::NoStore);
    EXPECT_EQ(LandStatus::IndexForType(4), 1);
    EXPECT_EQ(LandStatus::IndexForType(7), -1);
}

TEST_F(TownRecordsTest, RowsPriceAndSellAndLook) {
    DecorationData& table = DecorationModel::Instance().FrontData();
    const DecorationDataRow& gold = *table.Get(2);
    const DecorationDataRow& gems = *table.Get(1);
    EXPECT_EQ(gold.Price().Type(), ZrResourceTypes::Gold);
    EXPECT_EQ(gems.Price().Type(), ZrResourceTypes::Gem);
    EXPECT_EQ(gold.SellPrice().Amount(), 300);
    // A row priced in gems sells for nothing, yet the zero amount keeps the gem type.
    EXPECT_EQ(gems.SellPrice().Amount(), 0);
    EXPECT_EQ(gems.SellPrice().Type(), ZrResourceTypes::Gem);
    EXPECT_TRUE(gold.IsSkeleton());
    EXPECT_TRUE(gems.IsImage());
    EXPECT_TRUE(table.Get(3)->IsImage());
    EXPECT_EQ(table.Get(4), nullptr);
    EXPECT_EQ(DecorationStatus::DungeonDecoLevel(13), nullptr);
    EXPECT_NE(DecorationStatus::DungeonDecoLevel(12), nullptr);
}

}  // namespace
}  // namespace game::testing_town

namespace game::testing_town {
namespace {

TEST_F(TownRecordsTest, PackagedTablesReadWhole) {
    DecorationModel& model = DecorationModel::Instance();
    model.LoadTables();
    LandStatus::AddTower(0);
    // Written straight into the slot data before the parse, so that ParseTables meets a layout in
    // which decoration 7 already stands in slot 0.
    DecorationStatus::Front().m_data[0] = 7;
    model.ParseTables();
    EXPECT_EQ(model.FrontData().Count(), 8);
    EXPECT_EQ(model.BackData().Count(), 6);
    EXPECT_EQ(model.SkyData().Count(), 4);
    EXPECT_EQ(model.FrontData().Get(7)->NameKey(), "DecoFront7");
    // The windmill covers two of the first cell's three front slots.
    EXPECT_TRUE(DecorationStatus::Front().IsFilled(1));
    EXPECT_FALSE(DecorationStatus::Front().IsFilled(2));
    GameRoot root({.session = false});
    EXPECT_EQ(UnitModel::Instance().Links().DecorationPoint(), 450);

    DungeonDecoDataFile& dungeon = DungeonDecoModel::DungeonDecoData();
    EXPECT_EQ(dungeon.Length(), 11);
    EXPECT_EQ(dungeon.GetData(6, ToInt(DungeonDecoTypes::StunHammer))->Value.Value(), -1);
    // The length is 11, and a key equal to it has no row: the answer is null.
    EXPECT_EQ(dungeon.GetData(11, 0), nullptr);
}

}  // namespace
}  // namespace game::testing_town
