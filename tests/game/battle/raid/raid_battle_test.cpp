// The world raid's battle on a fresh save: the dragon kinds' weaknesses, hits that come too late,
// the end by the last hero's death, the dragon's victims, the knock-back flight, the phases and
// their equipment draws, and the sorted score lines. Some use small stand-in phase tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/raid/raid_monster.h"
#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/raid_unit_states.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/progression/achievement_status.h"
#include "tests/game/battle/raid/raid_play.h"
#include "tests/game/battle/stand_in_view_makers.h"
#include "tests/game/session/fresh_play_fixture.h"
#include "tests/support/table_bytes.h"

namespace game {
namespace {

// The defaults make a harmless phase: no damage, one victim, no equipment, and the whole chance on
// level 0. Levels are in tenths of a percent, so 1000 is 100%. Tests can therefore list only the
// leading fields they care about.
struct PhaseRow {
    int64_t condition = 0;
    int32_t damage = 0, victims = 1, equipments = 0;
    std::array<int32_t, 4> levels{1000, 0, 0, 0};
};

// Builds a phase table by writing the rows as bytes and letting the real reader parse them. Phase
// numbers come from the position in the list, so rows must be given in rising order of condition.
std::unique_ptr<RaidPhaseDataFile> PhasesOf(const std::vector<PhaseRow>& rows) {
    testsupport::TableBytes bytes(static_cast<int32_t>(rows.size()));
    int32_t phase = 0;
    for (const PhaseRow& r : rows) {
        // The order and width of these fields must match what RaidPhaseDataFile reads: the
        // condition takes a Long, the others an Int.
        bytes.Int(phase++).Long(r.condition).Int(r.damage).Int(r.victims).Int(r.equipments);
        for (int32_t level : r.levels) {
            bytes.Int(level);
        }
    }
    // The loader ignores the path it is asked for and owns its copy of the data, so it stays
    // usable after bytes is gone.
    return std::make_unique<RaidPhaseDataFile>(
        [data = bytes.Bytes()](const std::string&) -> std::optional<std::vector<uint8_t>> { return data; });
}

TEST(RaidDamageTest, EachDragonKindDoublesOneKindOfHitAndHalvesItsOpposite) {
    constexpr int32_t melee = 0, range = 1, physical = 0, magical = 1;
    struct Case {
        RaidType dragon;
        int32_t attack, damage;
        int64_t logged;
    };
    // The damage of 1001 is odd to show the rounding: doubled it is 2002, halved it drops to 500.
    // NumberOfTypes is no dragon, so its hit stays at 1001. Mixed pairs, such as melee with
    // magical against the red dragon, have no row here.
    const Case cases[] = {
        {RaidType::RedDragon, melee, physical, 2002},     {RaidType::RedDragon, range, magical, 500},
        {RaidType::PurpleDragon, range, physical, 2002},  {RaidType::PurpleDragon, melee, magical, 500},
        {RaidType::GreenDragon, melee, magical, 2002},    {RaidType::GreenDragon, range, physical, 500},
        {RaidType::BlackDragon, melee, magical, 2002},    {RaidType::BlackDragon, range, physical, 500},
        {RaidType::NumberOfTypes, melee, physical, 1001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldRaidBattleModel::ModifiedDamage(c.dragon, c.attack, c.damage, 1001), c.logged)
            << static_cast<int>(c.dragon) << " " << c.attack << " " << c.damage;
    }
}

class RaidBattleTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(11);
        // A fatal failure inside Start only returns from Start, so without this wrapper SetUp
        // would carry on with a half-made session.
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The battle is reset first, while its phase table and the session are still there. The table
    // is static state and has to be taken away before the next test.
    void TearDown() override {
        raid_play::ResetBattle();
        RaidPhaseModel::UseTable(nullptr);
        FreshPlayTest::TearDown();
    }
    WorldRaidBattleModel& raid = BattleModel::Raid();
    // Installs itself as the raid's view port when the fixture is built, so it records from the
    // first frame of every battle in the test.
    raid_play::RecordingRaidView view;
};

TEST_F(RaidBattleTest, ThePackagedPhasesRiseFromZeroInEightRowsWithWholeChances) {
    RaidPhaseDataFile table;
    table.ReadAll();
    ASSERT_EQ(table.Count(), 8);
    EXPECT_EQ(table.Get(0)->Condition.Value(), 0);
    for (int32_t phase = 0; phase < table.Count(); ++phase) {
        const RaidPhaseDataRow& row = *table.Get(phase);
        if (phase > 0) {
            // The condition has to rise strictly from phase to phase, while the damage may stay
            // level.
            EXPECT_GT(row.Condition.Value(), table.Get(phase - 1)->Condition.Value()) << phase;
            EXPECT_GE(row.MonsterDamage.Value(), table.Get(phase - 1)->MonsterDamage.Value()) << phase;
        }
        float sum = 0.0f;
        for (float chance : row.LevelProbabilities) {
            sum += chance;
        }
        EXPECT_FLOAT_EQ(sum, 100.0f) << phase;
    }
    EXPECT_EQ(table.Get(8), nullptr);
}

TEST_F(RaidBattleTest, HitsAfterTheTimeIsUpOrThePlayerLeftAddNothing) {
    // The second phase lies so far off that no phase change can interfere with the scores.
    RaidPhaseModel::UseTable(PhasesOf({{0, 0}, {1'000'000'000'000, 0}}));
    const int32_t tries = AchievementStatus::Instance().RaidCount.Value();
    ASSERT_TRUE(raid_play::Prepare(RaidType::RedDragon, 1));
    ASSERT_GE(raid.Heros().size(), 1u);
    raid.StartBattle();
    ASSERT_TRUE(raid_play::PlayToEnd(runtime));
    EXPECT_EQ(view.results, 1);
    EXPECT_EQ(AchievementStatus::Instance().RaidCount.Value(), tries + 1);
    EXPECT_GT(raid.RemainTime(), 0.0f) << "the last frame leaves the time as it was";
    EXPECT_LE(raid.RemainTime(), raid_play::kFrame);
    const int64_t score = raid.Logger()->GetTotalScore();
    EXPECT_GT(score, 0) << "the heroes walked in and hit";
    raid.AttackMonster(1000, false, *raid.Heros().front(), PetAttackType::None);
    EXPECT_EQ(raid.Logger()->GetTotalScore(), score);

    ASSERT_TRUE(raid_play::Prepare(RaidType::RedDragon, 1));
    raid.StartBattle();
    runtime.Tick(raid_play::kFrame);
    raid.StopBattle();
    // Runs a few more frames so that a battle routine still alive after StopBattle would have the
    // chance to show a result.
    for (int i = 0; i < 5; ++i) {
        runtime.Tick(raid_play::kFrame);
    }
    raid.AttackMonster(1000, false, *raid.Heros().front(), PetAttackType::None);
    EXPECT_EQ(raid.Logger()->GetTotalScore(), 0);
    EXPECT_EQ(view.results, 1) << "a battle left shows no result";
    // The count still holds only the first battle: one that was left is not counted as a try.
    EXPECT_EQ(AchievementStatus::Instance().RaidCount.Value(), tries + 1);
}

TEST_F(RaidBattleTest, TheLastHeroDeadEndsTheBattleOnTheNextFrameAndTheDragonKeepsItsMotion) {
    testing::InstalledViewMakers makers;
    // The dragon deals no damage in either phase, so the party lives until the test kills it.
    RaidPhaseModel::UseTable(PhasesOf({{0, 0, 99}, {1'000'000'000, 0, 99}}));
    const int32_t tries = AchievementStatus::Instance().RaidCount.Value();
    ASSERT_TRUE(raid_play::Prepare(RaidType::GreenDragon, 1));
    const size_t party = raid.Heros().size();
    raid.StartBattle();
    // 600 frames of 1/30 second are 20 seconds, which leaves about 40 of the battle's 60.
    for (int frame = 0; frame < 20 * 30; ++frame) {
        runtime.Tick(raid_play::kFrame);
    }
    ASSERT_TRUE(raid.IsFighting);
    EXPECT_NEAR(raid.RemainTime(), 40.0f, 0.6f);

    raid.AttackHero(1'000'000'000'000);
    EXPECT_TRUE(raid.Heros().empty());
    EXPECT_EQ(raid.DeadUnits().size(), party);
    EXPECT_EQ(view.dragonHits.size(), party) << "every hero hit once, 99 victims or not";
    ASSERT_EQ(makers->Raids.size(), 1u);
    // A copy taken before the closing frame; comparing against it later shows that the end of the
    // battle started no new dragon motion.
    const std::vector<std::string> dragonMotions = makers->Raids[0]->Motions;
    // AttackHero does not end the battle itself, even when nobody is left. The next frame does.
    EXPECT_EQ(view.results, 0);
    runtime.Tick(raid_play::kFrame);
    EXPECT_EQ(view.results, 1);
    EXPECT_FALSE(raid.IsFighting);
    EXPECT_EQ(AchievementStatus::Instance().RaidCount.Value(), tries + 1);
    EXPECT_EQ(makers->Raids[0]->Motions, dragonMotions);
    EXPECT_EQ(raid.Logger()->NumberOfHeros(), static_cast<int32_t>(party)) << "the dead keep their keys";
}

TEST_F(RaidBattleTest, AThrowOf200FliesFourHundredLeftPeaksAt160AndWalksInASecondAfterLanding) {
    testing::InstalledViewMakers makers;
    ASSERT_TRUE(raid_play::Prepare(RaidType::RedDragon, 1));
    const std::shared_ptr<Hero> hero = raid.Heros().front();
    // This local hides the fixture's recording view until the end of the test.
    auto* view = dynamic_cast<testing::StandInHeroView*>(hero->View().get());
    ASSERT_NE(view, nullptr);
    // Starting from zero lets the position be read directly as the distance flown.
    view->SetPosition({0.0f, 0.0f, 0.0f});
    auto flight = std::make_shared<UnitStateRaidKnockBack>();
    flight->SetFlyingDistance(200.0f, UnitDirection::Left);
    hero->ChangeState(flight);

    float peak = 0.0f;
    int frames = 0;
    // The limit of 100 frames turns a flight that never finishes into a failed check instead of a
    // hang.
    while (!flight->Finished() && frames < 100) {
        // Updates the hero directly and not through the runtime, so frames counts the flight
        // alone.
        hero->Update(raid_play::kFrame);
        peak = std::max(peak, view->Position().y);
        ++frames;
    }
    // Eight frames are 0.267 seconds. The tolerance admits no other count, since seven give 0.233
    // and nine give 0.3.
    EXPECT_NEAR(static_cast<float>(frames) * raid_play::kFrame, 0.27f, 0.01f);
    EXPECT_FLOAT_EQ(view->Position().x, -400.0f);
    EXPECT_NEAR(view->Position().y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(peak, 160.0f);
    EXPECT_EQ(view->Motions.back(), "die") << "thrown in its fallen pose";

    hero->Update(raid_play::kFrame);
    EXPECT_EQ(hero->State(), flight) << "lying";
    // 29 frames are about 0.97 seconds, just short of the second spent lying. The two ticks after
    // them cross it, with a frame to spare for rounding.
    for (int frame = 0; frame < 29; ++frame) {
        runtime.Tick(raid_play::kFrame);
    }
    EXPECT_EQ(hero->State(), flight);
    runtime.Tick(raid_play::kFrame);
    runtime.Tick(raid_play::kFrame);
    ASSERT_NE(hero->State(), flight);
    EXPECT_EQ(hero->State()->Type(), UnitStates::FindTarget);
    // It was thrown to the left and now faces right, the side the dragon stands on.
    EXPECT_EQ(view->Direction(), UnitDirection::Right);
}

TEST_F(RaidBattleTest, OneHitPastTwoThresholdsIsOneChangeAndTheLastPhaseStopsScanning) {
    RaidPhaseModel::UseTable(PhasesOf({{0, 10}, {100, 20}, {200, 30, 2}, {300, 40, 3}}));
    ASSERT_TRUE(RaidPhaseModel::PrepareBattle());
    EXPECT_EQ(RaidPhaseModel::NextPhaseCondition(), 100);
    EXPECT_FALSE(RaidPhaseModel::CheckPhaseUpdated(99));
    // 250 is past both 100 and 200, so a single call moves from phase 0 straight to phase 2 and
    // reports one change.
    EXPECT_TRUE(RaidPhaseModel::CheckPhaseUpdated(250));
    EXPECT_EQ(RaidPhaseModel::CurrentPhase(), 2);
    EXPECT_EQ(RaidPhaseModel::NextPhaseCondition(), 300);
    EXPECT_FALSE(RaidPhaseModel::CheckPhaseUpdated(260));
    EXPECT_EQ(RaidPhaseModel::NextPhaseCondition(), 300);
    EXPECT_TRUE(RaidPhaseModel::CheckPhaseUpdated(300));
    // -1 means that no phase is left to reach, so even a score of a million changes nothing after
    // this.
    EXPECT_EQ(RaidPhaseModel::NextPhaseCondition(), -1);
    EXPECT_FALSE(RaidPhaseModel::CheckPhaseUpdated(1'000'000));
    EXPECT_EQ(RaidPhaseModel::CurrentPhase(), 3);

    // In a battle the dragon takes the new phase's damage and the banner counts from 1.
    ASSERT_TRUE(raid_play::Prepare(RaidType::RedDragon, 1));
    EXPECT_EQ(RaidPhaseModel::CurrentPhase(), 0) << "each battle starts at phase 0";
    EXPECT_EQ(raid.Monster()->Damage(), 10);
    raid.StartBattle();
    runtime.Tick(raid_play::kFrame);
    // A hit of 1000 is past the last condition of 300 even if the dragon's kind halves it to 500,
    // so the battle jumps from phase 0 to phase 3.
    raid.AttackMonster(1000, false, *raid.Heros().front(), PetAttackType::None);
    // One entry only, since the skipped phases get no banner; phase 3 shows as 4.
    EXPECT_EQ(view.phases, (std::vector<int32_t>{4}));
    EXPECT_EQ(raid.Monster()->Damage(), 40);
}

TEST_F(RaidBattleTest, EquipmentLevelsFollowTheirChancesAndAPhaseWithoutPiecesGivesNone) {
    engine::Random::Seed(3);
    // The second set is the first one halved and adds up to 500 instead of 1000. Both must give
    // the same shares, so chances count relative to their sum.
    for (const std::array<int32_t, 4>& tenths :
         {std::array<int32_t, 4>{500, 300, 150, 50}, std::array<int32_t, 4>{250, 150, 75, 25}}) {
        const RaidPhaseDataRow row(0, 0, 1, 1, tenths);
        std::array<int, 4> drawn{};
        constexpr int kDraws = 20000;
        for (int i = 0; i < kDraws; ++i) {
            const int32_t level = row.RollEquipmentLevel();
            // These checks are fatal because level is used as an array index right after them.
            ASSERT_GE(level, 0);
            ASSERT_LT(level, 4);
            ++drawn[static_cast<size_t>(level)];
        }
        const std::array<double, 4> expected{0.5, 0.3, 0.15, 0.05};
        for (size_t level = 0; level < 4; ++level) {
            // With 20000 draws the standard deviation is at most about 0.0035, so 0.015 leaves
            // more than four of them as margin.
            EXPECT_NEAR(static_cast<double>(drawn[level]) / kDraws, expected[level], 0.015) << level;
        }
    }
    // The last number of each row is its count of pieces: none in phase 0, three in phase 1.
    RaidPhaseModel::UseTable(PhasesOf({{0, 10, 1, 0}, {100, 20, 1, 3}}));
    ASSERT_TRUE(RaidPhaseModel::PrepareBattle());
    EXPECT_TRUE(RaidPhaseModel::TakeEquipments().empty());
    ASSERT_TRUE(RaidPhaseModel::CheckPhaseUpdated(100));
    EXPECT_EQ(RaidPhaseModel::TakeEquipments().size(), 3u);
}

TEST_F(RaidBattleTest, SortedScoresRunFromTheHighestWithTiesAsTheExchangeSortLeavesThem) {
    WorldRaidBattleLogger logger(2);
    // Each hero's key is registered before any score is added to it.
    for (int32_t index : {1000, 0, 5}) {
        logger.Prepare(index);
    }
    logger.Add(10, 1000);
    logger.Add(30, 0);
    logger.Add(30, 5);
    // The plain sum 10 + 30 + 30; the 2 passed to the constructor does not scale it.
    EXPECT_EQ(logger.GetTotalScore(), 70);
    EXPECT_EQ(logger.NumberOfHeros(), 3);
    const std::vector<WorldRaidBattleLogger::Pair> sorted = logger.GetSortedScores();
    ASSERT_EQ(sorted.size(), 3u);
    // The two scores of 30 have a fixed order, index 0 before 5. Another sort could swap them and
    // fail here although its result would still be in descending order.
    const std::array<std::pair<int64_t, int32_t>, 3> expected{{{30, 0}, {30, 5}, {10, 1000}}};
    for (size_t i = 0; i < sorted.size(); ++i) {
        EXPECT_EQ(sorted[i].Score, expected[i].first);
        ASSERT_NE(sorted[i].Hero, nullptr);
        EXPECT_EQ(sorted[i].Hero->HeroIndex(), expected[i].second);
    }
}

}  // namespace
}  // namespace game
