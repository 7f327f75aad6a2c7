// The world battles as they run on the director: a loss, a give-up, the boss throwing heroes
// back mid-battle, the second world's repeat mode, the pet's follow-up strike and a power attack,
// which the worlds have no use for, left as an ordinary hit.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/random.h"
#include "game/battle/common/pet_follow_up.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/worlds/hero_state_world_battle.h"
#include "game/battle/worlds/monster_state_world_battle.h"
#include "game/core/common_status.h"
#include "game/items/pet_status.h"
#include "game/skills/hero_skill_status.h"
#include "tests/game/battle/worlds/world_fixture.h"

namespace game {
namespace {

using testing_worlds::Entries;
using testing_worlds::HellRow;
using testing_worlds::WorldRow;

// Monster 0 with its ATT and HP in percent: one that hardly hurts and hardly falls, one that
// falls at once, one that kills at once.
const Entries kWall{{0, 1, 1000000, 1}};
// 5 percent of 100 HP is 5 HP, the least that a capped hit can still hurt: a fifth is 1, so five
// landed hits bring the monster down.
const Entries kWeak{{0, 1, 5, 1}};
// Five monsters with 100,000 times the usual ATT and 1,000,000 HP each. The cap of a fifth per hit
// keeps the heroes from winning first.
const Entries kKiller{{0, 10000000, 1000000, 5}};

// The battles run as routines on the director, so a test moves them on by ticking the runtime and
// reads what happened from the recorded views. Googletest builds the fixture anew for each test,
// so the records start empty.
class WorldBattleRunsTest : public testing_worlds::WorldFixture {
protected:
    // Plays until the next result shows (at most maxSeconds); true when it did.
    bool PlayOut(float maxSeconds) {
        // Results are counted from here, so earlier battles of the same test do not matter. Two
        // results within one frame would return false, as exactly one more is asked for.
        const size_t shown = views.results.size();
        for (float t = 0.0f; t < maxSeconds && views.results.size() == shown; t += testing_dungeon::kFrame) {
            runtime.Tick(testing_dungeon::kFrame);
        }
        return views.results.size() == shown + 1;
    }
    // A lost world battle is counted in the tower's try counter.
    static int32_t Tries() { return CommonStatus::Instance().TowerTryCount.Value(); }
    // A first-world monster that outlives many hits, fighting.
    static std::shared_ptr<Monster> FightingMonster() {
        // 100,000 percent of monster 0's 100 HP is 100,000 HP. The cap is then 20,000 a hit, so a
        // smaller hit is not cut.
        auto entry =
            std::make_shared<const WorldBattleMonsterData>(0, 100, 100000, 100, 1, BattleStage::WorldBattle);
        auto monster = std::make_shared<Monster>(Monster::WorldKind::First, entry);
        monster->MakeStat(BattleStage::WorldBattle);
        monster->ChangeState(std::make_shared<MonsterStateWorldBattleFighting>());
        return monster;
    }

    testing_worlds::WorldViews views;
};

TEST_F(WorldBattleRunsTest, ALossCountsATryAndKeepsTheChallengeTimer) {
    UseTable(WorldMap::First, {WorldRow(kKiller, {100, 100, 100, 100})});
    // A challenge has to wait 1200 s after a clear, and 1300 s have passed, so this one may start.
    // If the loss reset the timer, the retry at the end would be refused.
    First().LastClearTime = framework::SecValueInt64(*serverSecond - 1300);
    const int32_t tries = Tries();
    ASSERT_EQ(World().ChallengeStage(0), WorldBattleModel::Challenge::Started);
    ASSERT_TRUE(PlayOut(60.0f));
    EXPECT_EQ(views.results.back(), std::make_pair(WorldMap::First, false));
    EXPECT_EQ(Tries(), tries + 1);
    EXPECT_EQ(BattleModel::CurrentStage, BattleStage::RaidEnd);
    EXPECT_FALSE(First().IsCleared(0));
    EXPECT_EQ(First().ClearCount.Value(), 0);
    EXPECT_EQ(First().LastClearTime.Value(), *serverSecond - 1300) << "the timer is where it was";
    // 3000 is the rate without any clear; a win would have added the row's 100.
    EXPECT_EQ(First().GetRewardInfo(0).AmountPerDay.Value(), 3000) << "nothing paid";
    EXPECT_EQ(World().ChallengeStage(0), WorldBattleModel::Challenge::Started) << "a retry at once";
}

// The wall neither falls nor kills within the two seconds played, so the give-up meets a running
// battle in both worlds. A loss moves the current stage to RaidEnd, but a give-up must not.
TEST_F(WorldBattleRunsTest, AGiveUpMidBattleEndsItWithNoResultAndKeepsTheCurrentStage) {
    UseTable(WorldMap::First, {WorldRow(kWall)});
    UseHell({HellRow(kWall, 600)});
    const int32_t tries = Tries();
    for (const WorldMap map : {WorldMap::First, WorldMap::Second}) {
        // The casts give both branches the common base type, which the conditional operator needs
        // to yield one reference.
        WorldBattleCore& battle = map == WorldMap::First ? static_cast<WorldBattleCore&>(World())
                                                         : static_cast<WorldBattleCore&>(SecondWorld());
        ASSERT_TRUE(map == WorldMap::First ? World().ChallengeStage(0) == WorldBattleModel::Challenge::Started
                                           : SecondWorld().EnterStage(0));
        Frames(2.0f);
        ASSERT_TRUE(battle.IsPlaying);
        battle.GiveUp();
        // These five seconds give a routine still running after the give-up time to show a result
        // by mistake.
        Frames(5.0f);
        EXPECT_EQ(BattleModel::CurrentStage, battle.Stage()) << "a give-up leaves the stage as it was";
        // The first world's battle is cleared away before the second world's begins.
        battle.CleanUp();
    }
    EXPECT_TRUE(views.results.empty());
    EXPECT_EQ(Tries(), tries);
    EXPECT_FALSE(First().IsCleared(0));
    // No clear was recorded, so the village has no waiting time either.
    EXPECT_EQ(Second().Get(0), nullptr);
}

TEST_F(WorldBattleRunsTest, TheBossThrowsHeroesBackInARunningBattleAndTheyFightOnAfterTheirStun) {
    UseHell({HellRow(kWall, 600)});
    // A fixed seed makes the run draw the same numbers each time.
    engine::Random::Seed(11);
    ASSERT_TRUE(SecondWorld().EnterStage(0));
    std::set<int64_t> flying;
    std::set<int64_t> landedAndBack;
    // A hero first has to be seen in flight and later in another state. The first one to manage
    // both ends the loop, well before the 60 seconds if all goes right.
    for (float t = 0.0f; t < 60.0f && landedAndBack.empty(); t += testing_dungeon::kFrame) {
        runtime.Tick(testing_dungeon::kFrame);
        for (const std::shared_ptr<Unit>& hero : SecondWorld().AliveHeros()) {
            const UnitStates state = hero->State()->Type();
            if (state == UnitStates::FlyingKnockback) {
                flying.insert(hero->UUID());
            } else if (flying.contains(hero->UUID())) {
                EXPECT_TRUE(state == UnitStates::FindTarget || state == UnitStates::Fighting);
                landedAndBack.insert(hero->UUID());
            }
        }
    }
    ASSERT_FALSE(landedAndBack.empty()) << "no hero was thrown and came back in 60 s";
    EXPECT_GE(views.bossSkills, 2);
    EXPECT_TRUE(SecondWorld().IsPlaying) << "a throw ends nothing";
    // The wall's blows are too weak to kill, so a missing hero would mean that a throw had taken
    // him out of the battle.
    EXPECT_EQ(SecondWorld().AliveHeros().size(), static_cast<size_t>(SecondWorld().OpenedHeros));
}

// Two weak villages and then a deadly one give two wins and a loss. The server clock moves only
// where the test moves it, so the wait of 600 s does not run down while frames are played.
TEST_F(WorldBattleRunsTest, RepeatModeFightsTheNextVillageFiveSecondsAfterAWinUntilALoss) {
    UseHell({HellRow(kWeak, 600), HellRow(kWeak, 600), HellRow(kKiller, 600)});
    const int32_t pieces = PetStatus::Instance().GetPieces(1)->Value();
    SecondWorld().RepeatMode = true;
    ASSERT_TRUE(SecondWorld().EnterStage(0));
    ASSERT_TRUE(PlayOut(60.0f));
    ASSERT_EQ(views.results.back(), std::make_pair(WorldMap::Second, true));
    // The offer names village 1 and a delay of 5 seconds. The views answer it with false, and the
    // battle must still start by itself.
    ASSERT_EQ(views.offers, (std::vector<std::pair<int32_t, float>>{{1, 5.0f}}));
    // 4.9 seconds are just short of the delay, and the 0.2 that follow carry the time past it.
    Frames(4.9f);
    EXPECT_FALSE(SecondWorld().IsPlaying);
    Frames(0.2f);
    ASSERT_TRUE(SecondWorld().IsPlaying) << "the next village, by itself";
    EXPECT_EQ(SecondWorld().CurrentStage(), 1);
    ASSERT_TRUE(PlayOut(60.0f));
    ASSERT_EQ(views.offers.size(), 2u);
    EXPECT_EQ(views.offers.back().first, 2);
    Frames(5.1f);
    ASSERT_EQ(SecondWorld().CurrentStage(), 2);
    ASSERT_TRUE(PlayOut(60.0f));
    EXPECT_EQ(views.results.back(), std::make_pair(WorldMap::Second, false));
    EXPECT_FALSE(SecondWorld().RepeatMode) << "a loss ends repeat mode";
    // Still two offers: the loss made none.
    EXPECT_EQ(views.offers.size(), 2u);
    EXPECT_EQ(PetStatus::Instance().GetPieces(1)->Value(), pieces + 8) << "two wins of 4";

    // Closing the result panel stops the offered battle.
    *serverSecond += 600;
    // The 600 s added above are exactly the waiting time, so villages 0 and 1 can be entered again
    // and the win has a next one to offer.
    SecondWorld().RepeatMode = true;
    ASSERT_TRUE(SecondWorld().EnterStage(0));
    ASSERT_TRUE(PlayOut(60.0f));
    ASSERT_EQ(views.offers.size(), 3u);
    SecondWorld().CloseResult();
    // Six seconds outlast the offered delay of five, so a battle that had not been stopped would
    // have begun by now.
    Frames(6.0f);
    EXPECT_FALSE(SecondWorld().IsPlaying);
    EXPECT_FALSE(SecondWorld().RepeatMode);
    EXPECT_EQ(SecondWorld().CurrentStage(), 0);

    // The last village enterable: a win offers nothing and repeat mode ends.
    SecondWorld().RepeatMode = true;
    *serverSecond += 600;
    // The clock has just freed every village. Marking 1 and 2 as cleared at this second closes
    // them for 600 s, so after village 0 there is nowhere to go.
    Second().NowCleared(1, *serverSecond, 600);
    Second().NowCleared(2, *serverSecond, 600);
    ASSERT_TRUE(SecondWorld().EnterStage(0));
    ASSERT_TRUE(PlayOut(60.0f));
    EXPECT_EQ(views.offers.size(), 3u);
    EXPECT_FALSE(SecondWorld().RepeatMode);
}

// The product is cut at a limit below the largest 64-bit number: 3 times 3,000,000,000,000,000,001
// would still fit, yet it gives the limit. A product of 6,000,000,000,000,000,000 passes whole,
// and negative strikes are cut at the same size.
TEST_F(WorldBattleRunsTest, APetStrikesTwiceOrThriceItsShareAndStopsShortOfWrapping) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t share;
        int32_t times;
        int64_t strike;
    };
    for (const Case& c : {Case{1000, 2, 2000}, Case{1000, 3, 3000},
                          Case{2'000'000'000'000'000'000, 3, 6'000'000'000'000'000'000},
                          Case{3'000'000'000'000'000'001, 3, kPetStrikeLimit},
                          Case{4'600'000'000'000'000'000, 2, kPetStrikeLimit}, Case{kMax, 3, kPetStrikeLimit},
                          Case{-kMax, 3, -kPetStrikeLimit}}) {
        // The extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((PetFollowUp{.times = c.times, .share = c.share}.Damage()), c.strike) << c.share;
    }

    // A pet of half the hit that always strikes thrice follows its hero's hit.
    const auto pet = std::make_shared<Pet>(7, 0, 0, 0, framework::SecValueRatio(1, 2),
                                           framework::SecValueRatio(0, 1), framework::SecValueRatio(1, 1));
    // The lookup finds this one pet by its UUID and answers null for any other.
    installed += Model().Links().FindPet.Install(
        [pet](int32_t uuid) -> EquippableItem* { return uuid == pet->UUID() ? pet.get() : nullptr; });
    const std::shared_ptr<Monster> monster = FightingMonster();
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    hero->Status().SetPet(pet.get());
    ASSERT_NE(hero->Status().Pet(), nullptr);
    // The hero starts in the fighting state with his target given, so no walk comes before the
    // first blow.
    hero->ChangeState(std::make_shared<HeroStateWorldFighting>(WorldMap::First, monster));
    hero->MakeStat(BattleStage::WorldBattle);
    for (int frame = 0; frame < 30 && views.monsterHits.size() < 2; ++frame) {
        hero->Update(testing_dungeon::kFrame);
    }
    ASSERT_GE(views.monsterHits.size(), 2u);
    const auto [hit, hitKind] = views.monsterHits[0];
    EXPECT_EQ(hitKind, PetAttackType::None);
    EXPECT_TRUE(hit == hero->Damage() || hit == hero->CriticalPower().Get(hero->Damage())) << hit;
    // The share is halved in whole numbers before it is tripled: a hit of 101 gives 50 and then
    // 150, not 151.
    EXPECT_EQ(views.monsterHits[1], std::make_pair(hit / 2 * 3, PetAttackType::TripleAttack));
}

// Whether its skill is gone or the battle refuses it, the waiting attack must be used up by a
// plain hit. If it stayed, the hero would carry it into every later blow.
TEST_F(WorldBattleRunsTest, APowerAttackTheWorldsHaveNoUseForLeavesAnOrdinaryHit) {
    HeroSkillStatus& skills = HeroSkillStatus::Instance();
    const HeroSkill& power = skills.Get(0, 0, static_cast<int32_t>(HeroSkillType::ActivePowerAttack), 0);
    const std::shared_ptr<HeroSkill> worn = skills.m_skills.at(power.Index().Index);
    // First an attack left waiting by a skill that is gone, then a worn one the battle refuses.
    for (const std::shared_ptr<HeroSkill>& skill : {std::shared_ptr<HeroSkill>(), worn}) {
        SCOPED_TRACE(skill ? "worn power attack" : "skill gone");
        // Both rounds share one set of views, so the hits of the first are dropped before the
        // second.
        views.monsterHits.clear();
        const std::shared_ptr<Monster> monster = FightingMonster();
        std::shared_ptr<Hero> hero = Hero::Make(0, 0);
        auto fighting = std::make_shared<HeroStateWorldFighting>(WorldMap::First, monster);
        fighting->SetupSkill(skill);
        hero->ChangeState(fighting);
        hero->MakeStat(BattleStage::WorldBattle);
        // Without a skill nothing would set the attack, so it is put in waiting by hand.
        if (!skill) {
            hero->ActivatedSkill = HeroSkillType::ActivePowerAttack;
        }
        for (int frame = 0; frame < 30 && views.monsterHits.empty(); ++frame) {
            hero->Update(testing_dungeon::kFrame);
        }
        ASSERT_EQ(views.monsterHits.size(), 1u) << "the hit that spent the attack landed";
        const auto [hit, kind] = views.monsterHits[0];
        EXPECT_EQ(kind, PetAttackType::None);
        // Either the plain damage or its critical value may come up, but nothing raised by the
        // power attack.
        EXPECT_TRUE(hit == hero->Damage() || hit == hero->CriticalPower().Get(hero->Damage())) << hit;
        EXPECT_NE(hero->ActivatedSkill, HeroSkillType::ActivePowerAttack) << "the waiting attack was spent";
    }
}

}  // namespace
}  // namespace game
