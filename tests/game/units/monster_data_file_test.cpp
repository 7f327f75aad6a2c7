/*
 * Checks how monster rows are read and how they are found by id, first in a two-row table built in
 * memory, then in the packaged table, and last through UnitModel, where the id -1 asks for a
 * random monster.
 */
#include "game/units/monster_data_file.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/units/unit_model.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

// The second column is the id, not the first: ids 4 and 9 are found, while 0 is unknown although
// the first row begins with 0.
TEST(MonsterDataFileTest, ReadsTheFileOrderIntoRowsAndKnowsNoOtherIds) {
    testsupport::TableBytes bytes(2);
    bytes.Int(0).Int(4).Int(11).Int(222).Int(120).Int(1).Int(3).Int(1250).Str("monster_03").Str("variant_2");
    bytes.Int(1).Int(9).Int(1).Int(2).Int(100).Int(2).Int(2).Int(1000).Str("p").Str("s");
    // The loader refers to `bytes` instead of copying it, so `bytes` has to outlive the table's
    // reading.
    MonsterDataFile table([&](const std::string&) { return std::optional(bytes.Bytes()); });

    ASSERT_EQ(table.Count(), 2);
    const MonsterDataRow* row = table.Get(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ATT.Value(), 11);
    EXPECT_EQ(row->HP.Value(), 222);
    // Scale is in percent and applies to x and y; z stays 0.
    EXPECT_EQ(row->Scale, engine::Vector3(1.2f, 1.2f, 0.0f));
    EXPECT_EQ(row->TargetZoneMin, 1);
    EXPECT_EQ(row->TargetZoneMax, 3);
    EXPECT_FLOAT_EQ(row->AttackSpeed, 1.25f);
    EXPECT_EQ(row->Skin, MonsterSkin("monster_03", "variant_2"));
    EXPECT_EQ(table.Get(9)->TargetZoneMin, 2);
    for (int32_t missing : {-1, 0, 5, 99}) {
        EXPECT_EQ(table.Get(missing), nullptr) << missing;
    }
}

// Looks for gaps among the ids 0 to 99, since a random pick that met one would return null.
TEST(MonsterDataFileTest, ThePackagedTableHoldsEveryIdARandomPickCanAskFor) {
    MonsterDataFile table;
    ASSERT_GE(table.Count(), 100);
    for (int32_t id = 0; id < 100; ++id) {
        const MonsterDataRow* row = table.Get(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_GT(row->HP.Value(), 0);
        EXPECT_GT(row->AttackSpeed, 0.0f);
        EXPECT_LE(row->TargetZoneMin, row->TargetZoneMax);
        EXPECT_FALSE(row->Skin.Prefab.empty());
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(UnitModelMonstersTest, MonstersAreLookedUpByIdAndMinusOnePicksOneBelowNinetyNine) {
    UnitModel& model = UnitModel::Instance();
    model.LoadTables();
    EXPECT_GE(model.NumberOfMonsters(), 100);
    ASSERT_NE(model.GetMonsterData(42), nullptr);
    EXPECT_EQ(model.GetMonsterData(42)->UUID, 42);
    EXPECT_EQ(model.GetMonsterData(100000), nullptr);
    // Each lookup with -1 takes the next scripted number. A lookup with a real id, known or not,
    // must take none, or the order would shift.
    engine::Random::ScriptInts({0, 98, 99});
    EXPECT_EQ(model.GetMonsterData(-1)->UUID, 0);
    EXPECT_EQ(model.GetMonsterData(-1)->UUID, 98);
    EXPECT_EQ(model.GetMonsterData(-1)->UUID, 98);  // a draw of 99 is out of the range
    // The script is shared by the whole program and no fixture clears it here, so it must not
    // reach later tests.
    engine::Random::ClearScript();
}

}  // namespace
}  // namespace game
