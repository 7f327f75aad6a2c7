// The pooled sprite missiles: placing, flying by the parallel step, landing and their pools.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battleview/effects/battle_effects.h"
#include "battleview/effects/sprite_missile_view.h"
#include "battleview/units/hero_unit_view.h"
#include "tests/battleview/effects/effects_fixture.h"

namespace battleview {
namespace {

// Fires pooled sprite missiles from a hero at (-300, 0) at a movable target and checks when they
// land, wait, freeze and return. Each missile goes through Get, Place and Fire, and then moves
// when the static DoUpdateParallel is called, by speed / 30 units a step. Landing calls the
// callback given to Fire, which the tests count in a local integer, and sends the missile back to
// the pool. Active counts are kept by screen stage, and a missile counts as active from Place on,
// before it is fired.
class MissileFlightTest : public testing::EffectsFixture {
protected:
    MissileFlightTest() {
        shooter = HeroUnitView::Make(game::HeroSkin{"heros_01", "c_0", 0});
        shooter->SetParent(panel);
        shooter->SetPosition({-300.0f, 0.0f, 0.0f});
        shooter->SetDirection(game::UnitDirection::Right);
        target = engine::GameObject::Create("Target", panel)->transform();
    }

    // A missile of the row placed at the shooter on the dungeon and fired at the target.
    SpriteMissileView* Shoot(const game::UnitMissileDataRow& row, int* landings) {
        SpriteMissileView* missile = SpriteMissileView::Get(row);
        missile->Place(*shooter, game::BattleStage::Dungeon, std::nullopt);
        // The callback keeps the caller's pointer, so the counter has to live until the missile
        // has landed or been cleaned up.
        missile->Fire(panel, target, [landings] { ++*landings; }, {});
        return missile;
    }

    // Parallel steps of 1/30 s until the count changes; the steps taken.
    int StepsUntil(const int& landings, int limit = 200) {
        // Compared with the count at entry and not with 0, so the helper also works after earlier
        // landings.
        const int before = landings;
        for (int step = 1; step <= limit; ++step) {
            SpriteMissileView::DoUpdateParallel(testing::kJobFrame);
            if (landings != before) {
                return step;
            }
        }
        // Running into the limit gives -1, which equals no expected step count, so a missile that
        // never lands fails the test and does not hang it.
        return -1;
    }

    // Members of this class are destroyed before its base classes, so the view is released while
    // the engine in the base still stands.
    std::shared_ptr<HeroUnitView> shooter;
    engine::Transform* target = nullptr;
};

TEST_F(MissileFlightTest, AMissileLandsInTheStepThatCarriesItPastItsTarget) {
    struct Case {
        engine::Vector3 target;
        int32_t speed;
    };
    // Offsets 0: the flight starts at the shooter. Straight ahead, straight up (the y test
    // alone), slanting, and one that overshoots in a single step.
    for (const Case& c : {Case{{10.0f, 0.0f, 0.0f}, 900}, Case{{-300.0f, 410.0f, 0.0f}, 600},
                          Case{{200.0f, -150.0f, 0.0f}, 1200}, Case{{-290.0f, 0.0f, 0.0f}, 900}}) {
        target->SetLocalPosition(c.target);
        int landings = 0;
        SpriteMissileView* missile = Shoot({"missile_arrow", 1.0f, 0, 0, c.speed}, &landings);
        const engine::Vector3 from = missile->transform()->LocalPosition();
        const float distance = std::hypot(c.target.x - from.x, c.target.y - from.y);
        // Whole steps that fall short of the target, plus the one that passes it. The first case
        // covers 310 units at 30 a step: 10.33 gives 10 + 1 = 11. The others give 21, 14 and 1.
        // None of the distances is a whole number of steps, so rounding cannot tip the result.
        const int expected =
            static_cast<int>(std::floor(distance / (static_cast<float>(c.speed) * testing::kJobFrame))) + 1;
        EXPECT_EQ(StepsUntil(landings), expected) << c.target.x << "," << c.target.y;
        EXPECT_EQ(landings, 1);
        EXPECT_TRUE(missile->IsIdle());
        EXPECT_EQ(SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon), 0u);
        // It lands once.
        StepsUntil(landings, 5);
        EXPECT_EQ(landings, 1);
    }
    // One missile object served every flight.
    EXPECT_EQ(SpriteMissileView::IdleCount(), 1u);
}

TEST_F(MissileFlightTest, AFlightOfNoLengthLandsAtOnce) {
    // Set in world space to the shooter's own point, which leaves no direction to fly in. Fire
    // itself has to land the missile, as no step is run before the count is checked.
    target->SetPosition(shooter->GetTransform()->Position());
    int landings = 0;
    SpriteMissileView* missile = Shoot({"missile_arrow", 1.0f, 0, 0, 900}, &landings);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(missile->IsIdle());
}

TEST_F(MissileFlightTest, APlacedMissileWaitsUnmovedAndCleanUpReturnsWithoutCallbacks) {
    target->SetLocalPosition({300.0f, 0.0f, 0.0f});
    int landings = 0;
    // A flight lands, then the same missile object is placed again and never fired.
    Shoot({"missile_arrow", 1.0f, 0, 0, 3000}, &landings);
    StepsUntil(landings);
    // The reused object has a finished flight behind it. If Place left that flight's movement in
    // force, the steps below would carry it away.
    SpriteMissileView* placed = SpriteMissileView::Get({"missile_arrow", 1.0f, 0, 0, 3000});
    placed->Place(*shooter, game::BattleStage::Dungeon, std::nullopt);
    const engine::Vector3 at = placed->transform()->Position();
    // 100 units a second is 3.33 a step, so 30 steps cover 100 of the 600 units and this missile
    // is still in the air at the clean-up.
    SpriteMissileView* flying = Shoot({"missile_arrow", 1.0f, 0, 0, 100}, &landings);
    EXPECT_EQ(SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon), 2u);
    for (int step = 0; step < 30; ++step) {
        SpriteMissileView::DoUpdateParallel(testing::kJobFrame);
    }
    EXPECT_EQ(placed->transform()->Position(), at);
    EXPECT_EQ(landings, 1);
    SpriteMissileView::CleanUp(game::ScreenStage::Dungeon);
    // Still the 1 of the first flight: a missile taken out of the air by the clean-up does not
    // report a landing.
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(placed->IsIdle());
    EXPECT_TRUE(flying->IsIdle());
    EXPECT_EQ(SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon), 0u);
}

TEST_F(MissileFlightTest, DungeonMissilesHoldStillWhileTheDungeonIsHidden) {
    target->SetLocalPosition({300.0f, 0.0f, 0.0f});
    int landings = 0;
    SpriteMissileView* missile = Shoot({"missile_arrow", 1.0f, 0, 0, 900}, &landings);
    SpriteMissileView::DoUpdateParallel(testing::kJobFrame);
    const engine::Vector3 at = missile->transform()->LocalPosition();
    SpriteMissileView::SetDungeonActive(false);
    // 60 steps at 30 units would be 1800, three times the distance, so a missile that was not held
    // would have landed long before.
    for (int step = 0; step < 60; ++step) {
        SpriteMissileView::DoUpdateParallel(testing::kJobFrame);
    }
    EXPECT_EQ(missile->transform()->LocalPosition(), at);
    SpriteMissileView::SetDungeonActive(true);
    SpriteMissileView::DoUpdateParallel(testing::kJobFrame);
    // One step's 30 units and no more: the time spent hidden is not made up.
    EXPECT_FLOAT_EQ(missile->transform()->LocalPosition().x, at.x + 30.0f);
    StepsUntil(landings);
    EXPECT_EQ(landings, 1);
}

TEST_F(MissileFlightTest, PlacingMirrorsTheLaunchOffsetForALeftFacingShooterAndFramesChangeEvery0Point3S) {
    shooter->SetDirection(game::UnitDirection::Left);
    SpriteMissileView* missile = SpriteMissileView::Get({"missile_arrow", 1.5f, 20, 40, 900});
    missile->Place(*shooter, game::BattleStage::Dungeon, std::string("hit_arrow"));
    const engine::Vector3 launch = missile->transform()->LocalPosition();
    EXPECT_NEAR(launch.x, -300.0f + 40.0f, 1e-3f);
    EXPECT_NEAR(launch.y, 40.0f, 1e-3f);
    target->SetLocalPosition({-900.0f, 40.0f, 0.0f});
    missile->Fire(panel, target, [] {}, {});
    EXPECT_EQ(missile->FrameIndex(), 1);
    runtime.Tick(0.25f);
    // The frame changes on accumulated time: 0.25 s is short of 0.3 s, while 0.25 + 0.07 = 0.32 s
    // is past it.
    EXPECT_EQ(missile->FrameIndex(), 1);
    runtime.Tick(0.07f);
    EXPECT_EQ(missile->FrameIndex(), 2);
    missile->Return();
    // The second return must do nothing, or the pool would count the same missile twice.
    missile->Return();
    EXPECT_EQ(SpriteMissileView::IdleCount(), 1u);
}

TEST_F(MissileFlightTest, TheUnitViewsTakeTheirMissilesFromTheInstalledEffects) {
    // Constructing this object is what makes UnitMissileView::Get give out sprite missiles, so it
    // has to exist before the call.
    BattleEffects effects;
    UnitMissileView* missile = UnitMissileView::Get({"missile_arrow", 1.0f, 0, 0, 900});
    EXPECT_NE(dynamic_cast<SpriteMissileView*>(missile), nullptr);
}

}  // namespace
}  // namespace battleview
