// A day of store upgrades played headless through the composition root, with stand-in views: a
// save at the entry floor with every tier of the first store opened makes its free try, whose
// battle pays soul stones at each 10 % of the enemy's HP; the damage outlives a save and a
// restart; the second try costs the level's price, and its battle kills the enemy, which raises
// the store's level and its heroes' HP by 20 %.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/touch_gold_model.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/battle/storeupgrade/store_upgrade_play.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/play_fixture.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using store_upgrade_play::kFrame;

// The first store's upgrade levels for the second battle (the first is fought at level 0).
constexpr int32_t kSecondATTLevel = 40'000'000;
constexpr int32_t kSecondHPLevel = 40'000'000;

class StoreUpgradeDayFlowTest : public testing_support::PlayTest {
protected:
    StoreUpgradeDayFlowTest() : PlayTest({.tutorialDone = true, .frame = kFrame}) {}

    // The battle's frames with every stand-in figure playing along.
    bool PlayToEnd() {
        return store_upgrade_play::PlayToEnd(
            *runtime,
            [this] {
                // A copy: a figure's callback may make new figures meanwhile.
                const auto figures = views->Heroes;
                for (const auto& figure : figures) {
                    figure->Advance(kFrame);
                }
            },
            30 * 1500);
    }
    static void SetStoreLevels(int32_t attLevel, int32_t hpLevel) {
        for (int32_t tier = 0; tier < 5; ++tier) {
            HeroStatus& hero = *HeroStoreStatus::Instance().Get(0, tier);
            hero.ATTLevel.SetValue(attLevel);
            hero.HPLevel.SetValue(hpLevel);
        }
    }
    static StoreUpgradeProgress& Store() { return *store_upgrade::Get(0); }
    static int64_t Gold() { return ZrResource::Value(ZrResourceTypes::Gold); }
    static int64_t Souls() { return ZrResource::Value(ZrResourceTypes::SoulStone); }

    testing::InstalledViewMakers views;
    store_upgrade_play::RecordingBattleView battleView;
};

TEST_F(StoreUpgradeDayFlowTest, AFreeTryPaysPerTenPercentTheDamageStaysAndAPaidTryLevelsTheStoreUp) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CommonStatus::Instance().DungeonFloor.SetValue(CommonHeader::StoreUpgrade().Condition.Value() - 1);
    ASSERT_TRUE(CommonHeader::StoreUpgrade().CanEnter()) << "the entry floor";
    for (int32_t tier = 0; tier < 5; ++tier) {
        HeroStoreStatus::Instance().Get(0, tier)->m_isOpened.SetValue(1);
    }
    ZrResource::Earn(ZrResourceTypes::Gold, 1'000'000);
    const std::shared_ptr<const StoreUpgradeDataRow> row = store_upgrade::Data(Store());
    ASSERT_NE(row, nullptr);
    const int64_t enemyHP = row->EnemyHP.Value();
    const int32_t perMark = row->SoulStone.Value();

    // The day's first try is free; the new heroes take most of the enemy's HP before they fall.
    EXPECT_FALSE(store_upgrade::TryPrice(Store()).has_value());
    const int64_t gold = Gold();
    ASSERT_TRUE(store_upgrade::MakeTry(Store()));
    EXPECT_EQ(Gold(), gold);
    const int64_t souls = Souls();
    const int32_t tries = CommonStatus::Instance().TowerTryCount.Value();
    ASSERT_TRUE(store_upgrade_play::Enter(Store()));
    ASSERT_EQ(BattleModel::StoreUpgrade().AliveHeroCount(), 5);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(BattleModel::StoreUpgrade().AliveHeroCount(), 0);
    const int64_t damage = Store().accumulatedDamage.Value();
    const int32_t marks = static_cast<int32_t>(damage * 10 / enemyHP);
    ASSERT_GE(marks, 1) << "the heroes took " << damage << " of " << enemyHP;
    ASSERT_LT(marks, 10);
    EXPECT_EQ(battleView.soulEarns, std::vector<int64_t>(static_cast<size_t>(marks), perMark))
        << "one payment at each 10 %";
    EXPECT_EQ(Souls() - souls, marks * perMark);
    EXPECT_EQ(battleView.results, std::vector<int32_t>{marks * perMark});
    EXPECT_EQ(CommonStatus::Instance().TowerTryCount.Value(), tries + 1);
    EXPECT_EQ(Store().Level.Value(), 0);
    BattleModel::StoreUpgrade().CleanUp();

    // A save and a restart keep the damage and the day's try.
    Restart();
    EXPECT_EQ(Store().accumulatedDamage.Value(), damage);
    EXPECT_EQ(Store().TryCount.Value(), 1);

    // The second try costs the level's price; the store's heroes, much stronger now, kill the
    // enemy, whose HP starts less the damage taken.
    const std::optional<ZrResource> price = store_upgrade::TryPrice(Store());
    ASSERT_TRUE(price.has_value());
    EXPECT_EQ(price->Amount(), row->Price.Value());
    const int64_t goldBefore = Gold();
    ASSERT_TRUE(store_upgrade::MakeTry(Store()));
    EXPECT_EQ(Gold(), goldBefore - row->Price.Value());
    SetStoreLevels(kSecondATTLevel, kSecondHPLevel);
    const std::shared_ptr<Hero> plain = Hero::Make(0, 0);
    plain->MakeStat(BattleStage::Dungeon);
    ASSERT_TRUE(store_upgrade_play::Enter(Store()));
    EXPECT_EQ(BattleModel::StoreUpgrade().EnemyHP(), enemyHP - damage);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Store().Level.Value(), 1);
    EXPECT_EQ(Store().accumulatedDamage.Value(), 0);
    EXPECT_EQ(battleView.results.back(), (10 - marks) * perMark) << "the rest of the marks pay";
    BattleModel::StoreUpgrade().CleanUp();

    // The store's heroes have 20 % more HP; a third try costs half as much again of the new level.
    const std::shared_ptr<Hero> raised = Hero::Make(0, 0);
    raised->MakeStat(BattleStage::Dungeon);
    EXPECT_EQ(raised->MaxHP(), plain->MaxHP() * 120 / 100);
    const std::shared_ptr<const StoreUpgradeDataRow> next = store_upgrade::Data(Store());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(store_upgrade::TryPrice(Store())->Amount(), next->Price.Value() * 3 / 2);
}

}  // namespace
}  // namespace game
