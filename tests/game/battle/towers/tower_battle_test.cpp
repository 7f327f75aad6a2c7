// The towers' floors, keys, floor rules and battles on a fresh save, some on small stand-in
// tables (tables of a few rows built by hand), the battles stepped frame by frame.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/hero.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_rules.h"
#include "game/battle/towers/tower_unit_states.h"
#include "game/core/zr_resource.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/support/expected_errors.h"
#include "tests/support/starting_state.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

using R = ZrResourceTypes;

struct TowerRow {
    int32_t att = 0, hp = 0, attManip = 0, hpManip = 0, enemies = 1, gems = 10, souls = 20, runeMin = 1,
            runeMax = 1;
};

// A challenge table of the given rows, floor 0 first.
std::unique_ptr<ChallengeTowerData> TableOf(const std::vector<TowerRow>& rows) {
    // The columns must be written in the order the table reads them. The floor number is not a
    // field of TowerRow: it is the row's position in the list, counted from 0.
    testsupport::TableBytes bytes(static_cast<int32_t>(rows.size()));
    int32_t floor = 0;
    for (const TowerRow& r : rows) {
        bytes.Int(floor++).Int(r.att).Int(r.hp).Int(r.attManip).Int(r.hpManip).Int(r.enemies).Int(r.gems);
        bytes.Int(r.souls).Int(r.runeMin).Int(r.runeMax);
    }
    // The loader ignores the name it is asked for and returns its own copy of the bytes, so it
    // still works after `bytes` has gone out of scope.
    return std::make_unique<ChallengeTowerData>(
        [data = bytes.Bytes()](const std::string&) -> std::optional<std::vector<uint8_t>> { return data; });
}

using testing_support::Held;
using testing_support::SetHeld;

// Every test here starts from a fresh save, a fixed random seed and a hard tower clock that reads
// serverSecond. The battles are shared instances, so what a test leaves in them would reach the
// next one without TearDown.
class TowerTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(5);
        // The hook reads serverSecond at each call, so a test moves the clock by assigning to it.
        // An empty value plays a server time that is not known.
        HardTowerModel::SetServerClock([this]() -> std::optional<int64_t> { return serverSecond; });
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override {
        // The battles, the table and the clock hook all outlive a single test. The hook in
        // particular must go, because its lambda holds this fixture's `this`.
        tower_play::ResetBattles({&BattleModel::Tower(), &BattleModel::HardTower()});
        ChallengeTowerModel::UseTable(nullptr);
        HardTowerModel::SetServerClock(nullptr);
        FreshPlayTest::TearDown();
    }
    // Prepares and places a floor without starting the routine; the test steps it.
    bool Prepare(TowerBattleBase& battle, int32_t floor) {
        // CleanUp runs before PrepareStage, so a test can prepare one floor after another on the
        // same battle. Placing comes last, as it needs the units that PrepareStage made.
        tower_play::GridFormation enemies(1.0f);
        tower_play::GridFormation heroes(-1.0f);
        battle.CleanUp();
        if (!battle.PrepareStage(floor)) {
            return false;
        }
        battle.PlaceEnemies(enemies);
        battle.PlaceHeros(heroes);
        return true;
    }
    // Steps until the battle ends (false when it did not within the frames).
    static bool StepToEnd(TowerBattleBase& battle, int frames = 30 * 300) {
        // Frame returns false once the battle is over. The default limit of 9000 frames is 300
        // seconds of battle at 30 frames a second, so a battle that never ends fails the test
        // instead of hanging it.
        for (int i = 0; i < frames; ++i) {
            if (!battle.Frame(tower_play::kFrame)) {
                return true;
            }
        }
        return false;
    }

    std::optional<int64_t> serverSecond;
};

// GetData limits the floor at the top only: 910 gives the row of floor 899, and 310 in the hard
// tower that of floor 299. A negative floor gives null and logs the error expected here.
TEST_F(TowerTest, ThePackagedFloorsHold900And300RowsWithinTheHeroTable) {
    testing_support::ExpectedErrors expected{"The tower cannot give floor -1"};
    ASSERT_EQ(ChallengeTowerModel::MaxFloor(), 900);
    ASSERT_EQ(HardTowerModel::MaxFloor(), 300);
    for (int32_t floor = 0; floor < 900; ++floor) {
        const ChallengeTowerDataRow* row = ChallengeTowerModel::GetData(floor);
        ASSERT_NE(row, nullptr) << floor;
        EXPECT_LE(row->NumberOfEnemies.Value(), 65) << floor;
        EXPECT_GE(row->NumberOfEnemies.Value(), 1) << floor;
    }
    EXPECT_EQ(ChallengeTowerModel::GetData(900 + 10), ChallengeTowerModel::GetData(899));
    EXPECT_EQ(HardTowerModel::GetData(310), HardTowerModel::GetData(299));
    EXPECT_EQ(ChallengeTowerModel::GetData(-1), nullptr);
    EXPECT_EQ(ChallengeTowerModel::GetData(0)->ClearReward.Type(), R::Gem);
    EXPECT_EQ(ChallengeTowerModel::GetData(0)->BatleReward.Type(), R::SoulStone);

    // TowerFloor counts cleared floors, so 900 means floors 0 to 899 are done. LastFloor must then
    // stay at 899, since there is no row 900.
    CommonStatus::Instance().TowerFloor.SetValue(900);
    EXPECT_EQ(ChallengeTowerModel::LastFloor(), 899);
    EXPECT_TRUE(ChallengeTowerModel::IsCleared(899));
    EXPECT_FALSE(ChallengeTowerModel::Clear(899)) << "no first clear once every floor is cleared";
    // The hard tower opens at a count of 299, so 298 is the last value that keeps it shut.
    CommonStatus::Instance().TowerFloor.SetValue(298);
    EXPECT_FALSE(HardTowerModel::CanEnter());
    CommonStatus::Instance().TowerFloor.SetValue(299);
    EXPECT_TRUE(HardTowerModel::CanEnter());
}

TEST_F(TowerTest, AFloorTheTableCannotGivePreparesNothing) {
    testing_support::ExpectedErrors expected{"The tower cannot give floor", "The tower has no floor"};
    EXPECT_FALSE(BattleModel::Tower().PrepareStage(-1));
    // A table without rows has no last row to fall back on, so even floor 0 gives null.
    // PrepareStage must refuse it and leave the battle idle, with no heroes made.
    ChallengeTowerModel::UseTable(TableOf({}));
    EXPECT_EQ(ChallengeTowerModel::GetData(0), nullptr);
    EXPECT_FALSE(BattleModel::Tower().PrepareStage(0));
    EXPECT_FALSE(BattleModel::Tower().IsPlaying());
    EXPECT_TRUE(BattleModel::Tower().AliveHeros().empty());
}

TEST_F(TowerTest, RuneCountsFollowTheirLinearWeights) {
    struct Case {
        int32_t min, max;
    };
    const std::array<Case, 3> cases{{{2, 2}, {1, 3}, {0, 600}}};
    for (const Case& c : cases) {
        // Only the last two arguments, the smallest and largest rune count, matter to this test.
        const ChallengeTowerDataRow row(0, 0, 0, 0, 1, 0, 0, c.min, c.max);
        std::map<int32_t, int> seen;
        for (int i = 0; i < 3000; ++i) {
            ++seen[row.RuneRewardRange.RandomChoice()];
        }
        if (c.min == 2) {
            EXPECT_EQ(seen, (std::map<int32_t, int>{{2, 3000}}));
        } else if (c.min == 1) {
            // The size is checked before the counts are read, because indexing a std::map adds a
            // missing key with 0. The draws are random, so only their order is tested: 1 comes up
            // more often than 2, and 2 more often than 3.
            ASSERT_EQ(seen.size(), 3u);
            EXPECT_GT(seen[1], seen[2]);
            EXPECT_GT(seen[2], seen[3]);
        } else {
            EXPECT_EQ(seen, (std::map<int32_t, int>{{0, 3000}}))
                << "a spread over 500 always gives the minimum";
        }
    }
}

TEST_F(TowerTest, HardKeysGrowOnePer300ServerSecondsUpToTheCapacity) {
    struct Case {
        int64_t keys;
        std::optional<int64_t> now;
        int64_t stamp;
        int64_t keysAfter;
        int64_t stampAfter;
    };
    // In the first case 1000 s have passed, which is three keys (900 s): 47 becomes 50, and the
    // stamp moves to 99,900 so the spare 100 s are kept. In the second the capacity of 50 leaves
    // room for one key, so the stamp moves by 300 s only. Without a server time neither value
    // changes.
    const std::array<Case, 5> cases{{
        {47, 100'000, 99'000, 50, 99'900},
        {49, 100'000, 99'000, 50, 99'300},
        {60, 100'000, 99'000, 60, 100'000},  // above the capacity: none lost, the stamp follows
        {47, std::nullopt, 99'000, 47, 99'000},
        {47, 100'000, 99'800, 47, 99'800},  // less than 300 s: nothing yet
    }};
    CommonStatus& status = CommonStatus::Instance();
    status.TowerFloor.SetValue(299);
    for (const Case& c : cases) {
        SetHeld(R::HardTowerKey, c.keys);
        status.HardTowerKeyGenTime.SetValue(c.stamp);
        serverSecond = c.now;
        HardTowerModel::UpdateKey();
        EXPECT_EQ(Held(R::HardTowerKey), c.keysAfter) << c.keys << " keys at " << c.stamp;
        EXPECT_EQ(status.HardTowerKeyGenTime.Value(), c.stampAfter) << c.keys << " keys at " << c.stamp;
    }
    serverSecond.reset();
    // Ten keys are below the capacity of 50, so a full stock cannot be the reason for the 0.
    SetHeld(R::HardTowerKey, 10);
    EXPECT_EQ(HardTowerModel::RemainKeyGenTime(), 0) << "no countdown without a clock";
    status.TowerFloor.SetValue(298);
    // The stamp is still 99,800 from the last case, so 100,200 s have passed, enough for 334 keys.
    // Only the closed tower holds them back.
    serverSecond = 200'000;
    HardTowerModel::UpdateKey();
    EXPECT_EQ(Held(R::HardTowerKey), 10) << "a closed hard tower grows no keys";
}

TEST_F(TowerTest, FloorsFrom199OnSlowTheMotionAndRaiseTheDamage) {
    struct Case {
        int32_t floor;
        int64_t damageOf1000;
        float motionOf1;
    };
    // The samples fit 0.2 % for each floor past 199: floor 206 is 7 floors on, so 1000 becomes
    // 1014, and floor 299 is 100 floors on, which gives 1200. Floor 199 itself still changes
    // nothing.
    const std::array<Case, 4> cases{
        {{198, 1000, 1.0f}, {199, 1000, 1.0f}, {206, 1014, 1.014f}, {299, 1200, 1.2f}}};
    for (const Case& c : cases) {
        EXPECT_EQ(tower_rules::FloorDamageManip(c.floor).GetAndAdd(int64_t{1000}), c.damageOf1000) << c.floor;
        EXPECT_NEAR(tower_rules::FloorAttackSpeed(c.floor, 1.0f), c.motionOf1, 1e-5) << c.floor;
    }
    // Half the int64_t maximum fits into 64 bits twice but not three times, so this product has to
    // stop at the limit. The small product after it must stay exact.
    EXPECT_EQ((PetFollowUp{.times = 3, .share = std::numeric_limits<int64_t>::max() / 2}.Damage()),
              kPetStrikeLimit)
        << "a pet's triple strike saturates instead of wrapping";
    EXPECT_EQ((PetFollowUp{.times = 2, .share = 1000}.Damage()), 2000);
}

TEST_F(TowerTest, NoEnemiesOrBothSidesEmptyIsAWinAndTheTeamIsAtMost65) {
    ChallengeTowerModel::UseTable(TableOf({TowerRow{.enemies = 0}, TowerRow{.enemies = 66}}));
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    // A win costs 5 keys, so the 20 set here are 15 after the first floor.
    SetHeld(R::TowerKey, 20);
    ASSERT_TRUE(Prepare(tower, 0));
    EXPECT_FALSE(tower.Frame(tower_play::kFrame)) << "the first step ends a floor without enemies";
    CommonStatus& status = CommonStatus::Instance();
    EXPECT_EQ(status.TowerWin.Value(), 1);
    EXPECT_EQ(status.TowerTryCount.Value(), 1);
    EXPECT_EQ(status.TowerFloor.Value(), 1);
    EXPECT_EQ(Held(R::TowerKey), 15);

    // The row asks for 66 enemies and 65 are placed, each bringing one aura.
    ASSERT_TRUE(Prepare(tower, 1));
    EXPECT_EQ(tower.AliveEnemies().size(), 65u);
    EXPECT_EQ(tower.EnemyAuraCount(), 65u);
    for (const std::shared_ptr<Hero>& enemy : tower.AliveEnemies()) {
        EXPECT_FALSE(enemy->RuneAndEquipmentAvailable()) << "enemy copies fight without runes or items";
        EXPECT_EQ(enemy->Stat()->Stage(), BattleStage::ChallengeTower);
    }
    // Both sides gone at once: still a win. (Hits may be evaded: each unit is hit until it falls.)
    for (const auto* side : {&tower.AliveHeros(), &tower.AliveEnemies()}) {
        // The loop walks a copy of the list, since units leave the alive lists as they fall and
        // that would upset an iteration over the list itself. No Frame runs in between, so the
        // next one finds both sides empty together.
        for (const std::shared_ptr<Hero>& unit : std::vector<std::shared_ptr<Hero>>(*side)) {
            while (unit->IsAlive) {
                tower.AttackTarget(unit->CurrentHP() * 10, false, unit, PetAttackType::None);
            }
        }
    }
    EXPECT_EQ(tower.EnemyAuraCount(), 0u) << "each enemy's aura goes with it";
    EXPECT_FALSE(tower.Frame(tower_play::kFrame));
    EXPECT_EQ(status.TowerWin.Value(), 2);
}

TEST_F(TowerTest, AStoppedBattleCountsNothingAndPhasesFollowBattleTimeAlone) {
    // An enemy that cannot hurt and hardly falls: the battle lasts.
    ChallengeTowerModel::UseTable(TableOf({TowerRow{.attManip = -100, .hpManip = 1'000'000'000}}));
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    SetHeld(R::TowerKey, 20);
    // Enter also starts the battle's routine, so runtime.Tick drives it from here on. Tests that
    // use Prepare call Frame themselves instead.
    ASSERT_TRUE(tower_play::Enter(tower, 0));
    std::vector<std::pair<int, int>> phases;  // frame, factor
    // This covers 60 s of battle. An entry is added only when the factor differs from the last one
    // noted, so the first entry is the starting factor and five entries mean four changes.
    for (int frame = 1; frame <= 30 * 60; ++frame) {
        runtime.Tick(tower_play::kFrame);
        if (phases.empty() || phases.back().second != tower.CurrentPhaseEffectMult()) {
            phases.emplace_back(frame, tower.CurrentPhaseEffectMult());
        }
    }
    ASSERT_TRUE(tower.IsPlaying());
    ASSERT_EQ(phases.size(), 5u);
    EXPECT_EQ(phases.back().second, 10);
    EXPECT_EQ(tower.CurrentPhase, 4);
    // The first change falls at 20 s, about frame 600, and the fourth at 50 s, about frame 1500.
    // The tolerance of 0.1 s allows for three frames.
    EXPECT_NEAR(phases[1].first * tower_play::kFrame, 20.0f, 0.1f);
    EXPECT_NEAR(phases[4].first * tower_play::kFrame, 50.0f, 0.1f);

    const float time = tower.BattleTime();
    // The time scale is global, so it goes back to 1 before anything else is checked. At 0 the
    // frames still run, but battle time must stand still.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) {
        runtime.Tick(tower_play::kFrame);
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(tower.BattleTime(), time) << "a paused battle gains no time";

    tower.StopBattle();
    // Two more frames give the routine a chance to settle a result late. No try, win or loss may
    // appear, and the 20 keys must all still be there.
    runtime.Tick(tower_play::kFrame);
    runtime.Tick(tower_play::kFrame);
    CommonStatus& status = CommonStatus::Instance();
    EXPECT_FALSE(tower.IsPlaying());
    EXPECT_EQ(status.TowerTryCount.Value(), 0);
    EXPECT_EQ(status.TowerWin.Value(), 0);
    EXPECT_EQ(status.TowerLose.Value(), 0);
    EXPECT_EQ(Held(R::TowerKey), 20);
}

TEST_F(TowerTest, Floor299sFirstClearFillsTheHardKeysAndFiveKeysLeftKeepRepeatMode) {
    // Each row has no enemies, so floor 299 is won at once. All 300 rows are needed, because a
    // shorter table would give its own last row for floor 299.
    std::vector<TowerRow> rows(300, TowerRow{.enemies = 0});
    ChallengeTowerModel::UseTable(TableOf(rows));
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    CommonStatus& status = CommonStatus::Instance();
    status.TowerFloor.SetValue(299);
    SetHeld(R::HardTowerKey, 3);
    struct Case {
        int64_t keys;
        bool repeatAfter;
        int64_t hardKeysAfter;
    };
    // The first clear adds a full stock on top; the replays add none.
    const std::array<Case, 2> cases{{{10, true, 53}, {9, false, 53}}};
    for (const Case& c : cases) {
        SetHeld(R::TowerKey, c.keys);
        tower.RepeatMode = true;
        ASSERT_TRUE(Prepare(tower, 299));
        ASSERT_TRUE(StepToEnd(tower));
        EXPECT_EQ(tower.RepeatMode, c.repeatAfter) << c.keys << " keys";
        EXPECT_EQ(Held(R::HardTowerKey), c.hardKeysAfter) << c.keys << " keys";
    }
    EXPECT_EQ(status.TowerFloor.Value(), 300);
    EXPECT_EQ(status.TowerLastClearFloor.Value(), 299) << "a replay preselects its floor";
}

TEST_F(TowerTest, HardTowerEnemiesAreNotChallengeTowerStatesAndCarryTheirStage) {
    // Opens the hard tower, which stays closed below 299.
    CommonStatus::Instance().TowerFloor.SetValue(299);
    HardTowerBattleModel& hard = BattleModel::HardTower();
    ASSERT_TRUE(Prepare(hard, 0));
    ASSERT_FALSE(hard.AliveEnemies().empty());
    for (const std::shared_ptr<Hero>& enemy : hard.AliveEnemies()) {
        EXPECT_EQ(enemy->Stat()->Stage(), BattleStage::HardTower);
        // TowerState() answers only for challenge tower states, so for a hard tower enemy it must
        // be null although the unit does have a state.
        EXPECT_EQ(enemy->TowerState(), nullptr);
        EXPECT_NE(dynamic_cast<UnitStateHardTower*>(enemy->State().get()), nullptr);
    }
    for (const std::shared_ptr<Hero>& hero : hard.AliveHeros()) {
        // The player's heroes carry the challenge tower's stage in the hard tower too. Only the
        // enemies' stage tells the two towers apart.
        EXPECT_EQ(hero->Stat()->Stage(), BattleStage::ChallengeTower);
    }
}

}  // namespace
}  // namespace game
