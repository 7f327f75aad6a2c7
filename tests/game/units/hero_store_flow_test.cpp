// A player's first minutes without any view: a store opens, its novices come out, a hero is
// levelled, and after a save and a reload the hero fights with the same stats.
#include <gtest/gtest.h>

#include "framework/save/memory_stream.h"
#include "game/battle/hero_stat.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using testing_units::UnitsFixture;

class HeroStoreFlowTest : public UnitsFixture {};

TEST_F(HeroStoreFlowTest, OpenAStoreWaitForNovicesLevelAHeroAndReadItBackAfterReload) {
    int32_t novices = 0;
    installed += Model().Links().NoviceProduced.Install(
        [&novices](int32_t type, int32_t tier) { novices += type == 1 && tier == 0 ? 1 : 0; });
    installed += Model().Links().DecorationPoint.Install([] { return 1000000; });
    const HeroDataRow& archer = *Model().GetData(1, 0);
    ZrResource::Earn(ZrResourceTypes::Gold, archer.BuildPrice()->Amount() + 100000);

    // Open the store by buying its first hero.
    HeroBase buying(archer, HeroStatusHolder::Over(Status(1, 0)));
    ASSERT_TRUE(Model().CheckOpenCondition(archer));
    ASSERT_TRUE(buying.Data().BuildPrice()->IsEnoughForConsume());
    Model().OpenHero(buying);
    ASSERT_TRUE(HeroStoreStatus::IsPurchased(1, 0));

    // Novices walk out as the frames pass: at least two within twice the longest generation time.
    const float longest = static_cast<float>(archer.GenTime(0).Max()) / 1000.0f;
    for (int frame = 0; frame < static_cast<int>(2.0f * longest * 30.0f) + 2; ++frame) {
        HeroGenerator::AddTime(1.0f / 30.0f);
    }
    EXPECT_GE(novices, 2);

    // Level the cached hero with gold.
    HeroBase* hero = HeroHolder::Get(1, 0);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->ATTUpgradable()->LevelUp(10, false));
    ASSERT_TRUE(HeroHolder::Get(1, 0)->HPUpgradable()->LevelUp(5, false));
    HeroStat before(*HeroHolder::Get(1, 0), BattleStage::Dungeon);
    const int64_t damage = before.Damage();
    const int64_t hp = before.HP();
    EXPECT_EQ(before.StagedDamage().Value(), archer.AttStat.GetStat(10));
    EXPECT_EQ(hp, archer.HPStat.GetStat(5));

    // Save, start afresh, reload.
    framework::MemoryStream page;
    HeroStoreStatus::Instance().Save(page);
    HeroStoreStatus::Instance().Initialize();
    HeroHolder::Reset();
    HeroGenerator::Reset();
    EXPECT_FALSE(HeroStoreStatus::IsPurchased(1, 0));
    page.SetPosition(0);
    ASSERT_TRUE(HeroStoreStatus::Instance().Load(page));
    Model().ParseTables();

    HeroBase* reloaded = HeroHolder::Get(1, 0);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_TRUE(reloaded->Status().IsOpened());
    EXPECT_EQ(reloaded->Status().ATTLevel().Value(), 10);
    EXPECT_GT(HeroGenerator::NeedTime(1, 0), 0.0f);
    HeroStat after(*reloaded, BattleStage::Dungeon);
    EXPECT_EQ(after.Damage(), damage);
    EXPECT_EQ(after.HP(), hp);
    EXPECT_EQ(HeroStoreStatus::GetOpenedHerosNumber(), 1);
}

}  // namespace
}  // namespace game
