// A fresh save climbs the challenge tower headless through the composition root: the captain and
// the first hero, given 40 tower keys, play in auto mode, each win re-entered at the next floor as
// the result panel would (while 5 keys and room for runes are left), until a loss or too few keys.
// Then, stood at floor 299 and levelled, the party clears it (which opens the hard tower with a
// full stock of hard keys), plays hard floor 0 twice, and the hard keys grow back as a stand-in
// server clock moves.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_progress_hooks.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_status.h"
#include "game/progression/daily_mission_model.h"
#include "game/session/director.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/captain_model.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using R = ZrResourceTypes;

using testing_support::Held;
using testing_support::SetHeld;

int64_t BooksHeld() {
    int64_t books = 0;
    HeroSkillStatus::Instance().IterateSkills([&](HeroSkill& skill) { books += skill.BookAmount.Value(); });
    return books;
}

class TowerFlowTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(37);
        HardTowerModel::SetServerClock([this]() -> std::optional<int64_t> { return serverSecond; });
        cleared = TowerProgressHooks::Instance().towerCleared.Install([this] { ++towerClears; });
    }
    void TearDown() override {
        tower_play::ResetBattles({&BattleModel::Tower(), &BattleModel::HardTower()});
        cleared.Remove();
        HardTowerModel::SetServerClock(nullptr);
        FreshPlayTest::TearDown();
    }

    std::optional<int64_t> serverSecond;
    int towerClears = 0;
    framework::HookHandle cleared;
};

TEST_F(TowerFlowTest, AFreshSaveClimbsInAutoModeThenClearsFloor299AndPlaysTheHardTower) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CommonStatus& status = CommonStatus::Instance();
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    SetHeld(R::TowerKey, 40);
    const int32_t clearsBefore = DailyMissionModel::Progress(DailyMissionType::TowerClear).value_or(0);
    const int64_t gems = Held(R::Gem);
    const size_t runes = RuneStatus::Instance().m_runes.size();

    // The climb: the panel re-enters the next floor after each win while auto mode holds.
    int32_t floor = 0;
    tower.AutoMode = true;
    int wins = 0;
    int losses = 0;
    int64_t expectedGems = gems;
    for (int battle = 0; battle < 20; ++battle) {
        ASSERT_TRUE(tower_play::Enter(tower, floor));
        const int32_t winsBefore = status.TowerWin.Value();
        expectedGems += tower.FloorData()->ClearReward.Amount();
        ASSERT_TRUE(tower_play::PlayToEnd(runtime, tower)) << "floor " << floor;
        EXPECT_EQ(BattleModel::CurrentStage, BattleStage::None);
        if (status.TowerWin.Value() == winsBefore) {
            ++losses;
            expectedGems -= tower.FloorData()->ClearReward.Amount();
            EXPECT_FALSE(tower.AutoMode) << "a loss ends auto mode";
            break;
        }
        ++wins;
        if (!tower.AutoMode) {
            break;
        }
        ASSERT_GE(Held(R::TowerKey), 5) << "auto mode held on without keys";
        floor += 1;
    }
    ASSERT_GE(wins, 1) << "floor 0 is beatable from a fresh save";
    EXPECT_EQ(status.TowerFloor.Value(), wins);
    EXPECT_EQ(status.TowerWin.Value(), wins);
    EXPECT_EQ(status.TowerLose.Value(), losses);
    EXPECT_EQ(status.TowerTryCount.Value(), wins + losses);
    EXPECT_EQ(Held(R::TowerKey), 40 - 5 * wins) << "only wins spend keys";
    EXPECT_EQ(Held(R::Gem), expectedGems) << "each first clear pays its gems";
    EXPECT_GE(RuneStatus::Instance().m_runes.size(), runes + static_cast<size_t>(wins));
    EXPECT_EQ(towerClears, wins);
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::TowerClear), wins + clearsBefore)
        << "each win counts one daily tower clear";
    if (losses == 0) {
        EXPECT_LT(Held(R::TowerKey), 5) << "the climb ended for want of keys";
    }

    // Floor 299, the party levelled far beyond the floor.
    const int32_t levelled = 40'000'000;
    CaptainModel::Status().ATTLevel.SetValue(levelled);
    CaptainModel::Status().HPLevel.SetValue(levelled);
    Hero::IterateOpenedHeros(std::function<bool(Hero&)>{}, [&](const std::shared_ptr<Hero>& hero) {
        hero->Status().ATTLevel().SetValue(levelled);
        hero->Status().HPLevel().SetValue(levelled);
    });
    status.TowerFloor.SetValue(299);
    SetHeld(R::TowerKey, 10);
    SetHeld(R::HardTowerKey, 0);
    ASSERT_TRUE(tower_play::Enter(tower, 299));
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, tower));
    ASSERT_EQ(status.TowerFloor.Value(), 300) << "floor 299 was not cleared";
    EXPECT_EQ(status.TowerLastClearFloor.Value(), 300);
    EXPECT_TRUE(HardTowerModel::CanEnter());
    EXPECT_EQ(Held(R::HardTowerKey), 50) << "the first clear of floor 299 fills the hard keys";

    // The hard tower: a first clear, then a repeat; the stock is seen full first.
    serverSecond = 10'000;
    Director::Hooks().hardTowerUpdateKey();
    EXPECT_EQ(status.HardTowerKeyGenTime.Value(), 10'000);
    HardTowerBattleModel& hard = BattleModel::HardTower();
    const int64_t books = BooksHeld();
    const int64_t gemsBefore = Held(R::Gem);
    ASSERT_TRUE(tower_play::Enter(hard, 0));
    const int64_t hardGems = hard.FloorData()->ClearReward.Amount();
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, hard));
    ASSERT_EQ(status.HardTowerFloor.Value(), 1) << "hard floor 0 was not cleared";
    EXPECT_EQ(Held(R::Gem), gemsBefore + hardGems);
    EXPECT_EQ(Held(R::BlackGold), 0);
    ASSERT_TRUE(tower_play::Enter(hard, 0));
    ASSERT_TRUE(tower_play::PlayToEnd(runtime, hard));
    EXPECT_EQ(status.HardTowerFloor.Value(), 1) << "a repeat win clears nothing new";
    EXPECT_GE(Held(R::BlackGold), hard.FloorData()->BlackGoldRange.Min());
    EXPECT_LE(Held(R::BlackGold), hard.FloorData()->BlackGoldRange.Max());
    EXPECT_EQ(status.HardTowerWin.Value(), 2);
    EXPECT_EQ(status.HardTowerTryCount.Value(), 2);
    EXPECT_EQ(status.HardTowerLose.Value(), 0);
    EXPECT_GT(BooksHeld(), books) << "every hard win drops books";
    EXPECT_EQ(Held(R::HardTowerKey), 40);
    EXPECT_EQ(towerClears, wins + 1) << "hard wins count no daily tower clear";
    EXPECT_EQ(DailyMissionModel::Progress(DailyMissionType::TowerClear), wins + 1 + clearsBefore);

    // Keys grow back as the server clock moves: one per 300 s from the stamp.
    serverSecond = 10'299;
    Director::Hooks().hardTowerUpdateKey();
    EXPECT_EQ(Held(R::HardTowerKey), 40);
    serverSecond = 10'650;
    Director::Hooks().hardTowerUpdateKey();
    EXPECT_EQ(Held(R::HardTowerKey), 42);
    EXPECT_EQ(status.HardTowerKeyGenTime.Value(), 10'600);
    EXPECT_EQ(HardTowerModel::RemainKeyGenTime(), 250);
    serverSecond = 20'000;
    Director::Hooks().hardTowerUpdateKey();
    EXPECT_EQ(Held(R::HardTowerKey), 50) << "never above the capacity";
}

}  // namespace
}  // namespace game
