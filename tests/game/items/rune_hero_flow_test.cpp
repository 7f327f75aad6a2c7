/*
 * Takes a rune from combining through wearing to a save and reload, and compares the hero's stats
 * at each stage. The GameRoot stands in place of the fixture hooks used by the smaller rune tests.
 * HeroStat::Make builds a fresh stat each time, so the one taken before equipping remains a valid
 * base for comparison.
 */
#include <gtest/gtest.h>

#include "framework/save/memory_stream.h"
#include "game/battle/hero_stat.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/session/game_root.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

// Runes on a real hero: the packaged hero, rune and cap tables and the heroes' saved status.
class RuneHeroFlowTest : public testing_units::UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        RuneStatus::Instance().Initialize();
        RuneStatus::UUIDPool.Restart();
        RuneEquipmentMonitor::Clear();
        RuneModel::UseTables();
        // The root comes up last, on emptied records and loaded tables.
        root.emplace(GameRoot::Options{.session = false});
    }
    void TearDown() override {
        // Taken down in reverse order, so the root is gone before the base fixture cleans up
        // beneath it.
        root.reset();
        UnitsFixture::TearDown();
    }

    std::optional<GameRoot> root;
};

TEST_F(RuneHeroFlowTest, CombinedRunesOnAHeroRaiseItsStatsAndSurviveASave) {
    HeroStatus& status = Status(0, 0);
    status.Open();
    status.ATTLevel.SetValue(500);
    const int32_t heroIndex = Model().GetData(0, 0)->Index;
    // The test never calls OpenDeck: opening the hero must have been enough to give it a deck.
    RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex);
    ASSERT_NE(deck, nullptr);
    ASSERT_GE(deck->OpenedNormalSlot(), 1);

    std::vector<std::shared_ptr<Rune>> three;
    for (int i = 0; i < 3; ++i) {
        // Types 0, 1 and 2 are mixed on purpose: a combine needs three runes of one level, not of
        // one type.
        three.push_back(RuneModel::Make(i, 0));
    }
    CommonStatus::Instance().SoulStone.Earn(RuneModel::CombinePrice(0).Amount());
    // Scripted only now, after the three runes are made, so that making them cannot use up these
    // draws.
    engine::Random::ScriptInts({0, 0});  // the combine wins; the new rune is of type 0 (ATT + ATT)
    auto made = RuneModel::CombineRunes(three);
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(made->size(), 1u);
    std::shared_ptr<Rune> rune = made->front();
    EXPECT_EQ(rune->Level(), 1);
    EXPECT_EQ(RuneStatus::Instance().m_runes, (std::vector<std::shared_ptr<Rune>>{rune}));

    HeroBase hero(*Model().GetData(0, 0), HeroStatusHolder::Over(status));
    const auto before = HeroStat::Make(hero, BattleStage::Dungeon);
    deck->EquipSlot(0, rune);
    EXPECT_TRUE(rune->Equipped());
    const auto after = HeroStat::Make(hero, BattleStage::Dungeon);
    EXPECT_GT(after->Damage(), before->Damage());
    EXPECT_EQ(after->HP(), before->HP());
    // Both attributes of a type-0 rune raise ATT, in the revision stage over the base value.
    const framework::SecValueRatio sum =
        framework::SecValueRatio::Add(rune->BaseAttribute(), std::array{rune->ExtraAttribute()});
    // The two ratios are added first and applied once. With 0.02 and 0.03 a value of 10000 becomes
    // 10500, not the 10506 of two raises in a row.
    EXPECT_EQ(dynamic_cast<HeroStat&>(*after).StagedDamage().Value(),
              sum.GetAndAdd(dynamic_cast<HeroStat&>(*before).StagedDamage().Value()));

    framework::MemoryStream stream;
    RuneStatus::Instance().Save(stream);
    stream.SetPosition(0);
    RuneStatus::Instance().Initialize();
    ASSERT_TRUE(RuneStatus::Instance().Load(stream));
    // The deck is looked up again because Initialize has emptied the record that the earlier
    // pointer led into.
    const RuneDeck* reloaded = RuneStatus::Instance().GetDeck(heroIndex);
    ASSERT_NE(reloaded, nullptr);
    const std::shared_ptr<Rune> worn = reloaded->GetRune(0);
    ASSERT_NE(worn, nullptr);
    // The loaded rune is a new object, so it is matched by id and not by pointer.
    EXPECT_EQ(worn->UUID(), rune->UUID());
    EXPECT_TRUE(worn->Equipped());
    EXPECT_FALSE(worn->IsNew);
    EXPECT_EQ(reloaded->Effects().Ratio(RuneExtraAttribute::ATT).Value(1000000), sum.Value(1000000));
    // The hero was built before the reload, yet its new stat must find the reloaded deck.
    const auto again = HeroStat::Make(hero, BattleStage::Dungeon);
    EXPECT_EQ(again->Damage(), after->Damage());
}

}  // namespace
}  // namespace game
