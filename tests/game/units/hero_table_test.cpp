/*
 * Checks the hero and missile tables twice over: on small tables built in memory, where a test
 * knows the number in each column, and on the packaged tables, where it checks rules across the
 * rows. For the small tables, AddRow appends rows to a TableBytes, Bytes wraps the result as a
 * loader, and ReadAll must run on the hero table before any lookup. The packaged tables are
 * reached through the UnitModel singleton, which the fixtures fill when it is still empty. Later
 * tests carry the rows further, into hero stats at extreme levels, the captain's costumes and the
 * texts shown for each hero.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "framework/text/text_manager.h"
#include "game/units/hero_data_file.h"
#include "game/units/unit_missile_data.h"
#include "tests/game/units/units_fixture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/table_bytes.h"
#include "tests/support/text_fixture.h"

namespace game {
namespace {

using testing_units::UnitsFixture;
using testsupport::TableBytes;

// One hero row in the table's column order, with small readable numbers.
struct RowSpec {
    int32_t index = 0;
    int32_t type = 0;
    // Chooses the currency of the build price: 0 gives gold, 1 gems, 2 soul stones, and 3 leaves
    // the hero without a build price, whatever the price column says.
    int16_t priceKind = 0;
    int64_t price = 100;
    int32_t genMin = 1000;
    int32_t genMax = 2000;
    // Percent added to both generation times per reinforce level, so 10 turns 1000 into 1100 at
    // level 1.
    int32_t genIncrease = 0;
    int32_t openDecoScore = 0;
    // Bit j fills flag column j, so the default switches on flags 0 and 2 only.
    int32_t skillFlags = 0b000000000101;
};

// Appends one full row. The table is read by position, so the order and width of each value must
// match the reader; one value added, dropped or written with another width shifts everything after
// it. The row has no tier column, because the reader derives the tier from the rows of the same
// type that came before.
void AddRow(TableBytes& bytes, const RowSpec& row) {
    bytes.Int(row.index).Int(row.type).Short(row.priceKind).Long(row.price);
    bytes.Str("HeroName").Str("HeroDesc").Str("heros_x").Str("c_0").Str("c_1").Str("weapon").Str("pet");
    for (int32_t v : {10, 2, 50, 5, 1000})
        bytes.Int(v);  // ATT
    for (int32_t v : {3, 7, 1})
        bytes.Int(v);  // ATT soul
    for (int32_t v : {100, 20, 60, 6, 2000})
        bytes.Int(v);  // HP
    for (int32_t v : {4, 8, 2})
        bytes.Int(v);  // HP soul
    for (int32_t v : {10, 12, 5, 2, 500, 250, 5})
        bytes.Int(v);  // reinforce
    bytes.Int(1250).Int(5000).Int(150).Int(7).Int(1).Int(
        120);  // interval, crit, crit dmg, evade, range, speed
    // The 15 is the defence in percent. The generation increase sits apart from the two times it
    // stretches, so keep this order when changing the row.
    bytes.Int(row.genMin).Int(row.genMax).Int(15).Int(row.genIncrease).Int(30).Int(row.openDecoScore);
    // The open conditions 3 and 6 come first, then the open grade 2 and the attack type 1. The
    // 1800 just before the effect name is the piece drop probability.
    bytes.Int(3).Int(6).Int(2).Int(1).Int(0).Int(900).Int(1800).Str("hit");
    // Each flag takes a whole integer column, lowest bit first: 0b101 is written as 1, 0, 1 and
    // then nine zeros.
    for (int32_t j = 0; j < 12; ++j)
        bytes.Int((row.skillFlags >> j) & 1);
}

// The lambda keeps its own copy of the bytes, so the loader stays valid after the TableBytes has
// changed or gone. It ignores the path and answers every request with the same data.
HeroDataFile::Loader Bytes(const TableBytes& bytes) {
    return [data = bytes.Bytes()](const std::string&) { return std::optional<std::vector<uint8_t>>(data); };
}

class HeroTableTest : public UnitsFixture {};

// The packaged order is index = type * 5 + tier, so index 7 is type 1, tier 2, and the last index,
// 64, is type 12, tier 4. Both forms of Get must lead to the very same row object, hence the
// pointer comparison.
TEST_F(HeroTableTest, PackagedTableHoldsThirteenTypesOfFiveTiersInIndexOrder) {
    const HeroDataFile& table = *Model().heroDataFile();
    ASSERT_EQ(table.Count(), NumberOfHeros);
    std::set<std::string> names;
    for (int32_t index = 0; index < NumberOfHeros; ++index) {
        const HeroDataRow* row = table.Get(index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_EQ(row->Index, index);
        EXPECT_EQ(row->Type, index / 5);
        EXPECT_EQ(row->Tier, index % 5);
        EXPECT_EQ(table.Get(row->Type, row->Tier), row);
        names.insert(row->NameKey());
        // Tier 0 has no lower tier to compare with. Attack, HP price and longest generation time
        // must rise strictly with the tier, while the decoration score may stay level.
        if (row->Tier > 0) {
            const HeroDataRow* lower = table.Get(row->Type, row->Tier - 1);
            EXPECT_GT(row->AttStat.StatInit.Value(), lower->AttStat.StatInit.Value());
            EXPECT_GT(row->HPStat.PriceInit.Value(), lower->HPStat.PriceInit.Value());
            EXPECT_GT(row->GenTime(0).Max(), lower->GenTime(0).Max());
            EXPECT_GE(row->OpenDecoScore.Value(), lower->OpenDecoScore.Value());
        }
        EXPECT_LE(row->GenTime(0).Min(), row->GenTime(0).Max());
    }
    // A set drops duplicates, so 65 entries mean that no two heroes share a name key.
    EXPECT_EQ(names.size(), 65u);
    // Out-of-range requests are answered quietly: a score of 0 for the positions -1 and 65, and
    // null for index 65, type 13 or tier 5, each one past the end.
    EXPECT_EQ(table.NeedDecoPoint(0), 0);
    EXPECT_EQ(table.NeedDecoPoint(-1), 0);
    EXPECT_EQ(table.NeedDecoPoint(65), 0);
    EXPECT_EQ(table.Get(65), nullptr);
    EXPECT_EQ(table.Get(13, 0), nullptr);
    EXPECT_EQ(table.Get(0, 5), nullptr);
}

// Reads back the literals of AddRow to prove that each lands in its field. Four rows cover the
// four price kinds, and the last two share type 5 to show the tier being counted.
TEST_F(HeroTableTest, RowColumnsLandInTheirFields) {
    TableBytes bytes(4);
    AddRow(bytes, {.index = 0, .type = 2, .priceKind = 1, .price = 300});
    AddRow(bytes, {.index = 1, .type = 2, .priceKind = 2, .price = 40});
    AddRow(bytes, {.index = 2, .type = 5, .priceKind = 3});
    AddRow(bytes, {.index = 3, .type = 5, .priceKind = 0, .price = 7});
    HeroDataFile table(Bytes(bytes));
    table.ReadAll();

    const HeroDataRow& row = *table.Get(0);
    EXPECT_EQ(row.BuildPrice()->Type(), ZrResourceTypes::Gem);
    EXPECT_EQ(row.BuildPrice()->Amount(), 300);
    EXPECT_EQ(table.Get(1)->BuildPrice()->Type(), ZrResourceTypes::SoulStone);
    EXPECT_FALSE(table.Get(2)->BuildPrice().has_value());
    EXPECT_EQ(table.Get(3)->BuildPrice()->Type(), ZrResourceTypes::Gold);
    // Second row of type 5 in the file, hence tier 1.
    EXPECT_EQ(table.Get(3)->Tier, 1);
    // Last of the five attack columns; a reader that is off by one column would not find 1000
    // here.
    EXPECT_EQ(row.AttStat.ProfitPerLevel.Value(), 1000);
    EXPECT_EQ(row.ATTSoulStat.PriceInit.Value(), 7);
    EXPECT_EQ(row.HPStat.StatInit.Value(), 100);
    EXPECT_EQ(row.HPSoulStat.StatIncrease.Value(), 4);
    EXPECT_EQ(row.ReinforceStat.HPIncrease.Value(), 12);
    EXPECT_EQ(row.ReinforceStat.GoldPriceAdjust.Value(), 5);
    // The file holds thousandths: 1250 becomes 1.25.
    EXPECT_FLOAT_EQ(row.AttackSpeed, 1.25f);
    EXPECT_EQ(row.Defence().Value(100), 15);
    EXPECT_EQ(row.OpenConditions[0].Value(), 3);
    EXPECT_EQ(row.OpenConditions[1].Value(), 6);
    EXPECT_EQ(row.OpenGrade.Value(), 2);
    EXPECT_EQ(row.AttackType, 1);
    EXPECT_EQ(row.PieceDropProbability, 1800);
    EXPECT_EQ(row.MissileEffect, "hit");
    EXPECT_EQ(row.GetSkin(1), (HeroSkin{"heros_x", "c_1", 1}));
    // The default flags 0b101 make 0 available and 1 not. Flag number 34 must answer as 2 does,
    // because it is 32 higher.
    EXPECT_TRUE(row.IsAvailable(0));
    EXPECT_FALSE(row.IsAvailable(1));
    EXPECT_TRUE(row.IsAvailable(2 + 32));
}

// The row with index 2 stands second in the file, where index 1 is due, so Get(2) has nothing to
// return. It still counts as the second row of type 0, which makes it tier 1 there.
TEST_F(HeroTableTest, RowOutOfIndexOrderIsFoundOnlyByTypeAndTier) {
    TableBytes bytes(3);
    AddRow(bytes, {.index = 0, .type = 0});
    AddRow(bytes, {.index = 2, .type = 0});
    AddRow(bytes, {.index = 1, .type = 1, .openDecoScore = 9});
    HeroDataFile table(Bytes(bytes));
    table.ReadAll();
    EXPECT_EQ(table.Get(1)->Type, 1);
    EXPECT_EQ(table.Get(2), nullptr);
    ASSERT_NE(table.Get(0, 1), nullptr);
    EXPECT_EQ(table.Get(0, 1)->Index, 2);
    // This score goes by place in the file: the 9 belongs to the row with index 1, which stands
    // third and is therefore asked for as 2.
    EXPECT_EQ(table.NeedDecoPoint(2), 9);
}

// Each level adds 10 percent of the base time and fractions are dropped: at level 5 the factor is
// 1.5, so 2001 gives 3001. Level 110 reaches exactly 12 times the base, and level 5000 gets no
// more than that.
TEST_F(HeroTableTest, GenerationTimeStretchesWithReinforceUpToTwelveTimes) {
    TableBytes bytes(1);
    AddRow(bytes, {.genMin = 1000, .genMax = 2001, .genIncrease = 10});
    HeroDataFile table(Bytes(bytes));
    table.ReadAll();
    const HeroDataRow& row = *table.Get(0);
    struct Case {
        int32_t level;
        int32_t min;
        int32_t max;
    };
    // A negative level counts as 0. Level 1 is asked for again at the end to show that the capped
    // calls before it left nothing behind in the row.
    for (const Case& c : {Case{-3, 1000, 2001}, Case{0, 1000, 2001}, Case{1, 1100, 2201}, Case{5, 1500, 3001},
                          Case{110, 12000, 24012}, Case{5000, 12000, 24012}, Case{1, 1100, 2201}}) {
        const framework::SecValueInt32Range range = row.GenTime(c.level);
        EXPECT_EQ(range.Min(), c.min) << c.level;
        EXPECT_EQ(range.Max(), c.max) << c.level;
    }
}

// Missiles are grouped by owner and tier, and each group keeps the file order. Owner 1000 marks a
// captain costume: its tier column is then the costume, which the one-argument GetData looks up.
TEST_F(HeroTableTest, MissilesByUnitInFileOrder) {
    // Has to exist before the table is read, since the row with owner -1 raises this error during
    // reading.
    testing_support::ExpectedErrors expected{"belongs to no unit; it is left out"};
    TableBytes bytes(5);
    const auto missile = [&bytes](int32_t owner, int32_t tier, const char* prefab) {
        bytes.Int(0).Int(owner).Int(tier).Str(prefab).Int(150).Int(3).Int(-4).Int(700);
    };
    missile(2, 1, "first");
    missile(-1, 1, "skipped");
    missile(2, 1, "second");
    missile(1000, 3, "costume");
    missile(2, 9, "nowhere");
    UnitMissileDataFile table(Bytes(bytes));
    const std::vector<UnitMissileDataRow>& rows = table.GetData(2, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Prefab, "first");
    EXPECT_EQ(rows[1].Prefab, "second");
    // Scale is stored in percent, so 150 becomes 1.5.
    EXPECT_FLOAT_EQ(rows[0].Scale, 1.5f);
    EXPECT_EQ(rows[0].OffsetY, -4);
    EXPECT_EQ(rows[0].Gradient, 0);
    EXPECT_TRUE(table.GetData(0, 0).empty());
    EXPECT_EQ(table.GetData(3).front().Prefab, "costume");
    EXPECT_TRUE(table.GetData(11).empty());
}

// The top rows pass 2^31 from about level 5,949 once evolved; no level of any row, the captain's
// costumes included, turns a base stat negative or smaller than a lower level's.
TEST_F(HeroTableTest, EveryRowsBaseStatsStayWithinThirtyTwoBitsUpToTheHighestLevel) {
    // The hook below reads this variable through a reference, so each new value changes which
    // costume the next captain lookup sees.
    CaptainCostumeTypes worn = CaptainCostumeTypes::Costume1;
    installed += CommonHeader::Inputs().CurrentCostume.Install([&] { return worn; });
    std::vector<std::pair<const HeroDataRow*, CaptainCostumeTypes>> rows;
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            rows.emplace_back(Model().GetData(type, tier), worn);
        }
    }
    // The captain's row depends on the costume worn at the time of the lookup, so the costume is
    // set first and then stored beside the row for the second loop.
    for (int32_t costume = 0; costume < Index(CaptainCostumeTypes::NumberOfCostumes); ++costume) {
        worn = static_cast<CaptainCostumeTypes>(costume);
        rows.emplace_back(Model().GetData(CaptainDataIndex), worn);
    }
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    // A single store record serves all rows; only its evolution and levels matter here, and they
    // are overwritten before each hero is built.
    HeroStatus& status = Status(0, 0);
    for (const auto& [row, costume] : rows) {
        ASSERT_NE(row, nullptr);
        // Puts back the costume the row was fetched with, so that the captain's stats are worked
        // out under the same costume.
        worn = costume;
        for (int32_t evolution : {0, 1}) {
            status.Evolution.SetValue(evolution);
            // Starting again from 0 for each evolution keeps the comparison within one row, and
            // makes the first check reject a negative stat as well.
            int64_t damage = 0;
            int64_t hp = 0;
            // The levels must ascend, because each result is the lower bound for the next. A sum
            // that wrapped past 32 bits would show up as a drop.
            for (int32_t level : {0, 5949, 1 << 20, kTop}) {
                status.ATTLevel.SetValue(level);
                status.HPLevel.SetValue(level);
                HeroBase hero(*row, HeroStatusHolder::Over(status));
                SCOPED_TRACE(testing::Message()
                             << "row " << row->Index << " evolution " << evolution << " level " << level);
                EXPECT_GE(hero.PureDamage(), damage);
                EXPECT_GE(hero.PureHP(), hp);
                EXPECT_LE(hero.PureHP(), kTop);
                damage = hero.PureDamage();
                hp = hero.PureHP();
            }
            EXPECT_GT(hp, 0);
        }
    }
}

// The captain is reached both by a data index of its own and as tier 0 of its own type. Its row
// follows the costume worn at the moment of the call, so replacing the hook is enough to turn
// Cap01 into Cap03.
TEST_F(HeroTableTest, ModelFindsHeroesAndTheCaptainInItsCostume) {
    EXPECT_EQ(Model().GetData(7), Model().GetData(1, 2));
    const HeroDataRow* captain = Model().GetData(CaptainDataIndex);
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(Model().GetData(CaptainTypeValue, 0), captain);
    EXPECT_EQ(captain->Type, CaptainTypeValue);
    EXPECT_FALSE(captain->BuildPrice().has_value());
    EXPECT_EQ(captain->MissileEffect, "Cap01");
    installed += CommonHeader::Inputs().CurrentCostume.Install([] { return CaptainCostumeTypes::Costume3; });
    EXPECT_EQ(Model().GetData(CaptainDataIndex)->MissileEffect, "Cap03");
    EXPECT_EQ(UnitModel::TierSprite(4), "ui_hero_tier_4");
    // The packaged archer shoots; the packaged swordsman does not.
    HeroBase archer(*Model().GetData(1, 0), HeroStatusHolder::Over(Status(1, 0)));
    HeroBase swordsman(*Model().GetData(0, 0), HeroStatusHolder::Over(Status(0, 0)));
    EXPECT_FALSE(Model().GetMissileData(archer).empty());
    EXPECT_TRUE(Model().GetMissileData(swordsman).empty());
}

// The packaged texts with the packaged tables.
class HeroTextsTest : public testsupport::TextFixture {
protected:
    // The texts are loaded afresh for each test, but the unit tables live in a singleton and are
    // read only if no earlier test has done so. The store record is emptied so that reinforce
    // levels start from a known state.
    void SetUp() override {
        UseRows({}, framework::SupportedLanguages::English);
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        HeroStoreStatus::Instance().Initialize();
        UnitModel& model = UnitModel::Instance();
        if (model.heroDataFile() == nullptr || model.heroDataFile()->Count() == 0) {
            model.LoadTables();
            model.ParseTables();
        }
    }
};

// "No Script" is what a missing text reads as, so each hero's name, description and store name is
// compared with it. The names must also differ from one another within each language, which
// catches a translation used twice.
TEST_F(HeroTextsTest, EveryHeroAndStoreHasItsTextsInEveryLanguage) {
    for (int language = 0; language < framework::NumberOfLanguages; ++language) {
        framework::LocaleManager::ChangeLanguage(static_cast<framework::SupportedLanguages>(language));
        std::set<std::string> names;
        for (int32_t index = 0; index < NumberOfHeros; ++index) {
            const HeroDataRow& row = *UnitModel::Instance().GetData(index);
            EXPECT_NE(row.Name(), "No Script") << row.NameKey();
            EXPECT_NE(row.Desc(), "No Script") << row.NameKey();
            EXPECT_NE(row.StoreName(), "No Script") << row.Type;
            names.insert(row.Name());
        }
        EXPECT_EQ(names.size(), 65u) << "language " << language;
    }
    // The loop leaves the last language selected, and the texts expected below are English.
    framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
    EXPECT_EQ(UnitModel::Instance().GetData(0)->Name(), "Squire");
    EXPECT_EQ(UnitModel::Instance().GetData(0)->StoreName(), "Sword Hall");

    // Tier B of the swordsmen asks for the squire's reinforce level.
    const HeroDataRow& b = *UnitModel::Instance().GetData(0, 1);
    const int32_t needed = b.OpenConditions[0].Value();
    // One level short of the condition, the current level stands in its own colour, as 9 / 10
    // would for a needed level of 10. Once the level is reached, the whole count has the colour of
    // the rest.
    HeroStoreStatus::Instance().Get(0, 0)->m_reinforceLevel.SetValue(needed - 1);
    EXPECT_EQ(UnitModel::Instance().GetOpenConditionString(b, 0),
              fmt::format("[2A2424]Reinforce Squire to +{0}[-] [2A2424]([-][FF3636]{1}[-][2A2424] / {0})[-]",
                          needed, needed - 1));
    HeroStoreStatus::Instance().Get(0, 0)->m_reinforceLevel.SetValue(needed);
    EXPECT_EQ(UnitModel::Instance().GetOpenConditionString(b, 0),
              fmt::format("[2A2424]Reinforce Squire to +{0}[-] [2A2424]({0} / {0})[-]", needed));
}

}  // namespace
}  // namespace game
