// The tower unit states on a fresh save's party against one enemy copy: a melee unit (missile
// offset 0) never backs away, a hit whose target fell while its missile flew lands nothing, the
// war tower's find-target state keeps only monsters and its heroes hit close zombies at once, and
// a waiting power attack, which neither tower uses, leaves its hit an ordinary one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/tower_unit_states.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/towers/war_tower_unit_states.h"
#include "game/battle/unit_missile_view_port.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/unit_model.h"
#include "tests/game/battle/stand_in_unit_view.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/battle/towers/war_tower_tables.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

// A missile that flies until the test lets it land.
class HeldMissile : public UnitMissileViewPort {
public:
    // The landing callback is stored, not run, so the hit stays pending until a test calls it from
    // Arrivals.
    void Fire(engine::Transform*, engine::Transform*, std::function<void()> arrived,
              const engine::Vector3&) override {
        Arrivals.push_back(std::move(arrived));
    }
    // A missile given back without a flight is only counted, which lets a test tell a direct hit
    // from one that flew.
    void Return() override { ++Returned; }
    std::vector<std::function<void()>> Arrivals;
    int Returned = 0;
    // Raised by the hero figure, not by the missile, so it can be compared with Arrivals and
    // Returned.
    int Impacts = 0;
};

// A hero figure whose attack hits at once with a held missile and ends when told.
class ShootingHeroView : public game::testing::StandInHeroView {
public:
    explicit ShootingHeroView(HeldMissile& missile) : m_missile(missile) {}
    bool AttackMotion(BattleStage, float, const std::vector<UnitMissileDataRow>*,
                      UnitViewPort::ImpactCallback impact, UnitViewPort::FinishCallback finish, bool,
                      int32_t) override {
        // The impact runs inside AttackMotion, before it returns, so by then the attacking state
        // has already fired the missile or given it back.
        if (impact) {
            ++m_missile.Impacts;
            impact(&m_missile);
        }
        m_finish = std::move(finish);
        return true;
    }

private:
    HeldMissile& m_missile;
    UnitViewPort::FinishCallback m_finish;
};

// All figures made here share one Missile, so its counters are totals for the whole battle. The
// figures hold a reference to it, which is why the tests clean up the battle before their makers
// go out of scope.
class ShootingMakers : public UnitViewMakers {
public:
    std::shared_ptr<HeroUnitViewPort> MakeHero(const Hero&) override {
        return std::make_shared<ShootingHeroView>(Missile);
    }
    HeldMissile Missile;
};

class TowerStatesTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(11);
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override {
        // All three towers are reset, since the tests here also play the war tower and its battle
        // is a shared instance as well.
        tower_play::ResetBattles({&BattleModel::Tower(), &BattleModel::HardTower()});
        tower_play::ResetWarTower();
        FreshPlayTest::TearDown();
    }
    // The first store's hero wears a power attack in the towers: it waits from the hero's first frame.
    static void EquipTowerPowerAttack() {
        // The skill's index is written straight into the hero's slot for the towers. This is
        // called before a battle is prepared, so that its heroes begin with the skill on.
        HeroSkillStatus& skills = HeroSkillStatus::Instance();
        const HeroSkill& power = skills.Get(0, 0, static_cast<int32_t>(HeroSkillType::ActivePowerAttack), 0);
        skills.GetEquipStatus(HeroSkillStatus::HeroIndexOf(0, 0))
            .EquipStatus[static_cast<size_t>(HeroSkillContents::Tower)] = power.Index().Index;
    }
    // Frames the battle until its heroes have attacked and none has a power attack waiting; every
    // impact then flew or gave its missile back, and the flights that land take HP.
    template <typename Battle>
    static void SpendWaitingAttacks(Battle& battle, HeldMissile& missile) {
        // The alive list is read afresh at each call, because it can change from one frame to the
        // next.
        const auto waiting = [&battle] {
            return std::any_of(battle.AliveHeros().begin(), battle.AliveHeros().end(), [](const auto& hero) {
                return hero->ActivatedSkill == HeroSkillType::ActivePowerAttack;
            });
        };
        // Runs for at most 600 frames, or 20 s. It goes on while nobody has attacked or an attack
        // still waits, and a battle that ends before that fails the test.
        for (int i = 0; i < 30 * 20 && (missile.Impacts == 0 || waiting()); ++i) {
            ASSERT_TRUE(battle.Frame(tower_play::kFrame));
        }
        ASSERT_GT(missile.Impacts, 0) << "no hero attacked";
        ASSERT_FALSE(waiting()) << "a power attack was never spent";
        // Each impact must show up exactly once, as a stored flight or as a returned missile. A
        // smaller sum would mean that an attack was swallowed by the skill.
        EXPECT_EQ(static_cast<int>(missile.Arrivals.size()) + missile.Returned, missile.Impacts)
            << "an impact dealt no hit at all";
        // Read just before the landings, so that a drop can come only from the flights landed
        // below.
        const int64_t hp = battle.EnemyHP;
        for (const std::function<void()>& arrive : missile.Arrivals) {
            arrive();
        }
        EXPECT_LT(battle.EnemyHP, hp);
    }

    void Prepare() {
        tower_play::GridFormation enemies(1.0f);
        tower_play::GridFormation heroes(-1.0f);
        ChallengeTowerBattleModel& tower = BattleModel::Tower();
        tower.CleanUp();
        // A fatal assertion leaves only this helper, not the test that called it, so callers wrap
        // Prepare in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(tower.PrepareStage(0));
        tower.PlaceEnemies(enemies);
        tower.PlaceHeros(heroes);
    }
};

TEST_F(TowerStatesTest, AUnitWithoutMissileOffsetsNeverBacksAwayFromItsTarget) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    const std::shared_ptr<Hero> enemy = tower.AliveEnemies().at(0);
    // Every unit stands on the enemy's spot.
    for (const std::shared_ptr<Hero>& hero : tower.AliveHeros()) {
        hero->SetPosition(enemy->Position());
    }
    const std::shared_ptr<Hero> melee = tower.AliveHeros().back();
    ASSERT_EQ(UnitModel::Instance().GetMissileData(*melee).size(), 0u)
        << "the first store's hero fights close";
    // The hero does not begin in its fighting state, so a frame is checked only once that state is
    // there and initialized. The positions are compared exactly, because even a small step back
    // would be wrong.
    for (int i = 0; i < 10 && tower.Frame(tower_play::kFrame); ++i) {
        auto* fighting = dynamic_cast<UnitStateTowerFighting*>(melee->State().get());
        if (fighting != nullptr && fighting->IsInitialized()) {
            EXPECT_FALSE(fighting->IsBackMoving());
            EXPECT_EQ(melee->Position().x, enemy->Position().x) << "it stays on its spot";
        }
    }
    // The state is fetched again after the loop, since the unit may have changed state and the
    // earlier raw pointer does not keep the old one alive. The attack count shows that the unit
    // fought and did not merely stand idle.
    auto* fighting = dynamic_cast<UnitStateTowerFighting*>(melee->State().get());
    ASSERT_NE(fighting, nullptr);
    EXPECT_GT(fighting->AttackControl()->AttackCount(), 0) << "it attacks from where it stands";
}

TEST_F(TowerStatesTest, ATargetThatFallsWhileTheMissileFliesTakesNoHit) {
    ShootingMakers makers;
    // The makers must be in place before Prepare, or the heroes would be made without these
    // figures.
    framework::HookHandle installed = UnitViewMakers::Install(makers);
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ChallengeTowerBattleModel& tower = BattleModel::Tower();
    const std::shared_ptr<Hero> enemy = tower.AliveEnemies().at(0);
    for (int i = 0; i < 30 * 20 && makers.Missile.Arrivals.empty(); ++i) {
        ASSERT_TRUE(tower.Frame(tower_play::kFrame));
    }
    ASSERT_FALSE(makers.Missile.Arrivals.empty()) << "no missile was fired";
    // The enemy falls to something else meanwhile; the units step on.
    while (enemy->IsAlive) {
        // A hit may be evaded, so one blow of a hundred times the current HP is not sure to be
        // enough, and the loop goes on until the enemy has fallen.
        tower.AttackTarget(enemy->CurrentHP() * 100, false, enemy, PetAttackType::None);
    }
    ASSERT_FALSE(enemy->IsAlive);
    // Taken after the fall, so the comparison below sees only what the late landings do. The frame
    // in between lets the units react to the death before the missiles arrive.
    const int64_t enemyHP = tower.EnemyHP;
    tower.Frame(tower_play::kFrame);
    for (const std::function<void()>& arrive : makers.Missile.Arrivals) {
        arrive();
    }
    EXPECT_EQ(tower.EnemyHP, enemyHP) << "a landing on a fallen target deals nothing";
    tower.CleanUp();
}

TEST_F(TowerStatesTest, APowerAttackTheTowersHaveNoUseForLeavesAnOrdinaryHit) {
    // The floor's hp is a percentage, so 10000 gives the monster a hundred times its base HP and
    // it outlasts the attacks.
    war_tower_tables::StandInTables tables({war_tower_tables::Floor{.hp = 10000}});
    // First the attack left waiting by a skill that is gone, then a worn one the battle refuses.
    for (const bool worn : {false, true}) {
        SCOPED_TRACE(worn ? "worn power attack" : "skill gone");
        if (worn) {
            EquipTowerPowerAttack();
        }
        // Without the skill the waiting attack is set by hand. With it worn, the value is left as
        // it is, so that the hero's own skill has to raise it.
        const auto leaveWaiting = [worn](const std::vector<std::shared_ptr<Hero>>& heroes) {
            for (const std::shared_ptr<Hero>& hero : heroes) {
                hero->ActivatedSkill = worn ? hero->ActivatedSkill : HeroSkillType::ActivePowerAttack;
            }
        };
        {
            // Each battle gets its own makers, so the missile counts start at 0 both times. The
            // handle is declared after the makers and is therefore released before them.
            ShootingMakers makers;
            framework::HookHandle installed = UnitViewMakers::Install(makers);
            ASSERT_NO_FATAL_FAILURE(Prepare());
            ChallengeTowerBattleModel& tower = BattleModel::Tower();
            leaveWaiting(tower.AliveHeros());
            ASSERT_NO_FATAL_FAILURE(SpendWaitingAttacks(tower, makers.Missile));
            tower.CleanUp();
        }
        {
            ShootingMakers makers;
            framework::HookHandle installed = UnitViewMakers::Install(makers);
            WarTowerBattleModel& warTower = BattleModel::WarTower();
            ASSERT_TRUE(tower_play::PrepareWarTower(warTower, 0, 0));
            leaveWaiting(warTower.AliveHeros());
            ASSERT_NO_FATAL_FAILURE(SpendWaitingAttacks(warTower, makers.Missile));
            warTower.CleanUp();
        }
    }
}

// Answers every search with the unit in Found, whatever its kind, so a test can hand the
// find-target state something it has to reject.
class OneUnitWarTower : public WarTowerBattle {
public:
    std::shared_ptr<Unit> FindClosestTarget(Unit&) override { return Found; }
    std::shared_ptr<Unit> Found;
};

TEST_F(TowerStatesTest, TheWarTowersSearchKeepsOnlyMonsters) {
    OneUnitWarTower battle;
    // Puts this battle in the place of the real one, so the state's search reaches the override.
    framework::HookHandle installed = WarTowerBattle::Install(battle);
    battle.Found = Hero::Make(0, 0);
    const std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    ASSERT_NE(hero, nullptr);
    hero->MakeStat(BattleStage::WarTower);
    auto state = std::make_shared<UnitStateWarTowerFindTarget>();
    hero->ChangeState(state);
    // One update is enough for the state to run its search. Found holds a Hero, which is not a
    // Monster, so no target may be kept.
    hero->Update(tower_play::kFrame);
    EXPECT_EQ(state->Target(), nullptr) << "a hero is no war-tower target";
    EXPECT_EQ(hero->TowerState(), nullptr) << "a war-tower state is no challenge-tower state";
}

TEST_F(TowerStatesTest, AWarTowerHeroWithin100OfItsZombieHitsWithoutAFlight) {
    war_tower_tables::StandInTables tables({war_tower_tables::Floor{.hp = 10000}});
    WarTowerBattleModel& battle = BattleModel::WarTower();
    struct Case {
        float gap;
        bool flies;
    };
    for (const Case c : {Case{50.0f, false}, Case{150.0f, true}}) {
        ShootingMakers makers;
        framework::HookHandle installed = UnitViewMakers::Install(makers);
        ASSERT_TRUE(tower_play::PrepareWarTower(battle, 0, 0));
        const std::shared_ptr<Monster> zombie = battle.AliveEnemies().at(0);
        const std::shared_ptr<Hero> hero = battle.AliveHeros().back();
        // The hero is set `gap` to the left of the zombie at the same height, so the gap is the
        // whole distance: 50 is inside the limit of 100 and 150 is beyond it.
        hero->View()->SetPosition(zombie->Position() - engine::Vector3(c.gap, 0.0f, 0.0f));
        const int64_t hp = zombie->CurrentHP();
        // The first update finds the zombie and enters the fighting state, and the second attacks.
        // Only this hero is updated, so the missile counts belong to it alone.
        hero->Update(tower_play::kFrame);
        ASSERT_NE(dynamic_cast<UnitStateWarTowerFighting*>(hero->State().get()), nullptr) << c.gap;
        hero->Update(tower_play::kFrame);
        // At 50 the missile is given back and HP drops within the update. At 150 one flight is
        // pending and HP must not change until it lands below.
        EXPECT_EQ(makers.Missile.Arrivals.size(), c.flies ? 1u : 0u) << c.gap;
        EXPECT_EQ(makers.Missile.Returned, c.flies ? 0 : 1) << c.gap;
        EXPECT_EQ(zombie->CurrentHP() < hp, !c.flies) << c.gap << ": a close hit lands at once";
        for (const std::function<void()>& arrive : makers.Missile.Arrivals) {
            arrive();
        }
        EXPECT_LT(zombie->CurrentHP(), hp) << c.gap;
        battle.CleanUp();
    }
}

}  // namespace
}  // namespace game
