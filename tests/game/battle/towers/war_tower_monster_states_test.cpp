// The war tower's zombies on a fresh save's party (the captain and the first hero, tier C): a
// zombie walks until within 80 of the closest hero and strikes at once, each headless attack
// lasting 1 s; a hero that falls while a zombie's motion runs takes no hit from it, and the
// zombie walks on to the next hero.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/hero.h"
#include "game/battle/monster.h"
#include "game/battle/towers/tower_field.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/towers/war_tower_monster_states.h"
#include "game/battle/unit_view_makers_port.h"
#include "tests/game/battle/stand_in_unit_view.h"
#include "tests/game/battle/towers/tower_play.h"
#include "tests/game/battle/towers/war_tower_tables.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using war_tower_tables::Floor;
using war_tower_tables::StandInTables;

constexpr float kFrame = tower_play::kFrame;

class WarTowerMonsterStatesTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        engine::Random::Seed(3);
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    void TearDown() override {
        tower_play::ResetWarTower();
        FreshPlayTest::TearDown();
    }
    // Floor 0 of tier C with one zombie of 5 ATT and 10,000 HP, prepared and placed.
    std::shared_ptr<Monster> PrepareOneZombie() {
        if (!tower_play::PrepareWarTower(battle, 0, 0) || battle.AliveEnemies().size() != 1 ||
            battle.AliveHeros().size() != 2) {
            return nullptr;
        }
        return battle.AliveEnemies()[0];
    }
    template <typename State>
    static State* StateOf(Unit& unit) {
        return dynamic_cast<State*>(unit.State().get());
    }

    StandInTables tables{{Floor{.att = 50, .hp = 10000}}};
    WarTowerBattleModel& battle = BattleModel::WarTower();
};

TEST_F(WarTowerMonsterStatesTest, AZombieStopsWithin80OfTheClosestHeroAndStrikesAtOnceEverySecond) {
    const std::shared_ptr<Monster> zombie = PrepareOneZombie();
    ASSERT_NE(zombie, nullptr);
    EXPECT_TRUE(WarTowerBattleModel::IsMonster(*zombie));
    EXPECT_FALSE(WarTowerBattleModel::IsMonster(*battle.AliveHeros()[0]));
    const std::shared_ptr<Unit> closest =
        tower_field::Closest(battle.AliveHeros(), tower_field::PositionOf(*zombie));

    // Only the zombie moves.
    int frames = 0;
    while (StateOf<UnitStateWarTowerMonsterFighting>(*zombie) == nullptr && frames < 30 * 20) {
        zombie->Update(kFrame);
        ++frames;
    }
    auto* fighting = StateOf<UnitStateWarTowerMonsterFighting>(*zombie);
    ASSERT_NE(fighting, nullptr) << "it never arrived";
    EXPECT_EQ(fighting->Target(), closest);
    const float gap = tower_field::Distance(zombie->Position(), tower_field::PositionOf(*closest));
    EXPECT_LE(gap, 80.0f + 1e-3f);
    EXPECT_GE(gap, 80.0f - 80.0f * kFrame - 1e-3f) << "it stops at 80, not on the hero";

    zombie->Update(kFrame);
    ASSERT_EQ(fighting->AttackControl()->AttackCount(), 1) << "the first strike comes at once";
    int framesToNext = 0;
    while (fighting->AttackControl()->AttackCount() == 1 && framesToNext < 60) {
        zombie->Update(kFrame);
        ++framesToNext;
    }
    EXPECT_GE(framesToNext, 29) << "a headless strike lasts 1 s";
    EXPECT_LE(framesToNext, 32);
    EXPECT_EQ(fighting->Target(), closest) << "it keeps its hero while it lives";
}

TEST_F(WarTowerMonsterStatesTest, AHeroFallingMidMotionTakesNoHitAndTheZombieWalksOnToTheNext) {
    struct ZombieMakers : UnitViewMakers {
        std::shared_ptr<ZombieUnitViewPort> MakeZombie(const MonsterDataRow&) override {
            auto view = std::make_shared<testing::StandInZombieView>();
            view->PlaysAtOwnSpeed = true;
            Made = view;
            return view;
        }
        std::shared_ptr<testing::StandInZombieView> Made;
    } makers;
    framework::HookHandle installed = UnitViewMakers::Install(makers);
    const std::shared_ptr<Monster> zombie = PrepareOneZombie();
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(makers.Made, nullptr);

    // Stood next to the first hero, the zombie takes it as its target and starts a strike.
    const std::shared_ptr<Hero> first = battle.AliveHeros()[0];
    const std::shared_ptr<Hero> second = battle.AliveHeros()[1];
    second->SetPosition(first->Position() + engine::Vector3(0.0f, 200.0f, 0.0f));
    makers.Made->SetPosition(first->Position() + engine::Vector3(60.0f, 0.0f, 0.0f));
    zombie->Update(kFrame);
    auto* fighting = StateOf<UnitStateWarTowerMonsterFighting>(*zombie);
    ASSERT_NE(fighting, nullptr);
    ASSERT_EQ(fighting->Target(), first);
    zombie->Update(kFrame);
    ASSERT_TRUE(makers.Made->IsAttacking());

    // The hero falls to something else before the strike's impact.
    while (first->IsAlive) {
        battle.AttackTarget(first->CurrentHP() * 100, false, first, PetAttackType::None);
    }
    const int64_t heroHP = battle.HeroHP;
    const int64_t secondHP = second->CurrentHP();
    makers.Made->Advance(0.5f);
    EXPECT_EQ(battle.HeroHP, heroHP) << "the impact finds its hero fallen and hits nobody";
    EXPECT_EQ(second->CurrentHP(), secondHP);
    makers.Made->Advance(0.5f);
    EXPECT_FALSE(makers.Made->IsAttacking());

    zombie->Update(kFrame);
    auto* searching = StateOf<UnitStateWarTowerMonsterFindTarget>(*zombie);
    ASSERT_NE(searching, nullptr) << "a fallen hero sends it looking again";
    zombie->Update(kFrame);
    EXPECT_EQ(searching->Target(), second);
    battle.StopBattle();
}

}  // namespace
}  // namespace game
