/*
 * Checks how a state walks its unit toward a point: the step taken, the arrival verdict and the
 * side the unit faces. Goto moves the unit by a given length along the line from start to target
 * and reports arrival when the end is within the threshold, or when both axes are reached or
 * passed. Depth plays no part in the walk, as z is set to the new y. The state has to be given to
 * a unit through ChangeState first, because it moves the view, or the bare unit, through that
 * parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/battle/unit_state.h"
#include "tests/game/battle/stand_in_unit_view.h"
#include "tests/game/battle/test_unit.h"

namespace game {
namespace {

using testing::StandInMonsterView;
using testing::TestUnit;

// The smallest state that can be built: its frame and start do nothing, so any movement seen in
// the tests comes from Goto or SetDirection called directly.
class WalkState : public UnitState<TestUnit> {
public:
    UnitStates Type() const override { return UnitStates::DungeonMoving; }
    void Update(float) override {}
    void Initialize() override {}
    bool OnTargetedScreen() const override { return true; }
};

struct GotoCase {
    const char* name;
    engine::Vector3 from;
    engine::Vector3 target;
    float delta;
    bool arrived;
    engine::Vector3 after;
};

class UnitStateGotoTest : public ::testing::Test {
protected:
    void SetUp() override { unit.ChangeState(state); }
    // The view is declared ahead of the unit because members are built in this order and the
    // unit's initializer uses it.
    std::shared_ptr<StandInMonsterView> view = std::make_shared<StandInMonsterView>();
    TestUnit unit{view};
    std::shared_ptr<WalkState> state = std::make_shared<WalkState>();
};

TEST_F(UnitStateGotoTest, StepsTowardTheTargetAndArrivesWithinTheThresholdOrOnOrPastIt) {
    // The threshold is 0.1 throughout. From 0 toward 1, a step of 0.95 leaves 0.05 and arrives.
    // Toward (3, 4), 5 away, a step of 10 lands on (6, 8): the overshoot counts as arrival and is
    // not pulled back to the target. A start on the target has no direction to step in, so x and y
    // stay put.
    const GotoCase cases[] = {
        {"ends within the threshold", {0, 0, 0}, {1, 0, 0}, 0.95f, true, {0.95f, 0, 0}},
        {"stops short", {0, 0, 0}, {1, 0, 0}, 0.5f, false, {0.5f, 0, 0}},
        {"jumps past and stays past", {0, 0, 0}, {3, 4, 0}, 10.0f, true, {6, 8, 8}},
        {"vertical, past on y", {2, 0, 0}, {2, 5, 0}, 5.5f, true, {2, 5.5f, 5.5f}},
        {"vertical, short on y", {2, 0, 0}, {2, 5, 0}, 2.0f, false, {2, 2, 2}},
        {"past on x only", {0, 0, 0}, {1, 10, 0}, 5.0f, false, {0.49752f, 4.97519f, 4.97519f}},
        {"already on the target", {1, 1, 0}, {1, 1, 9}, 1.0f, true, {1, 1, 1}},
        {"z follows y, the target's z is ignored", {0, 0, 7}, {0, 10, -3}, 1.0f, false, {0, 1, 1}},
    };
    for (const GotoCase& c : cases) {
        view->SetPosition(c.from);
        EXPECT_EQ(state->Goto(c.from, c.target, c.delta, 0.1f), c.arrived) << c.name;
        const engine::Vector3 p = view->Position();
        EXPECT_NEAR(p.x, c.after.x, 1e-4f) << c.name;
        EXPECT_NEAR(p.y, c.after.y, 1e-4f) << c.name;
        EXPECT_FLOAT_EQ(p.z, p.y) << c.name;
    }
}

TEST_F(UnitStateGotoTest, OvershootCountsOnlyWhenBothAxesAreReachedOrPassed) {
    struct Case {
        engine::Vector3 from, to, current;
        bool arrived;
    };
    // Passing is judged in the direction of travel: going from 5 down to 1, a place at 0 is past.
    // An axis with no distance to cover counts as reached, so the vertical walk depends on y
    // alone.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 0}, {1, 1, 0}, true},     {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, true},
        {{0, 0, 0}, {1, 1, 0}, {2, 0.5f, 0}, false}, {{0, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}, false},
        {{5, 5, 0}, {1, 1, 0}, {0, 0, 0}, true},     {{2, 0, 0}, {2, 5, 0}, {2, 6, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnitStateBase::isArrived(c.from, c.to, c.current), c.arrived)
            << c.current.x << "," << c.current.y;
    }
}

TEST_F(UnitStateGotoTest, FacingTurnsTowardTheTargetAndKeepsForOneStraightAboveOrBelow) {
    struct Case {
        UnitDirection facing;
        float targetX;
        UnitDirection expected;
    };
    // Both facings are tried with the target straight above, so falling back to one fixed side
    // would show up.
    const Case cases[] = {
        {UnitDirection::Right, -1, UnitDirection::Left}, {UnitDirection::Right, 1, UnitDirection::Right},
        {UnitDirection::Left, 1, UnitDirection::Right},  {UnitDirection::Left, -1, UnitDirection::Left},
        {UnitDirection::Right, 0, UnitDirection::Right}, {UnitDirection::Left, 0, UnitDirection::Left}};
    for (const Case& c : cases) {
        view->SetPosition({0, 0, 0});
        view->SetDirection(c.facing);
        state->SetDirection({c.targetX, 3, 0});
        EXPECT_EQ(view->Direction(), c.expected) << c.targetX;
    }
    // Goto judges the facing from where the step started, not where it ended.
    view->SetPosition({0, 0, 0});
    view->SetDirection(UnitDirection::Right);
    // The step of 5 ends at x = 5, from where the target at x = 1 lies to the left; facing judged
    // after the move would turn the unit round.
    state->Goto({0, 0, 0}, {1, 0, 0}, 5.0f, 0.1f);
    EXPECT_EQ(view->Direction(), UnitDirection::Right);
}

TEST(UnitStateGotoHeadlessTest, AUnitWithoutAViewWalksItsOwnPlaceStepByStep) {
    TestUnit unit;
    auto state = std::make_shared<WalkState>();
    unit.ChangeState(state);
    unit.SetPosition({0, 0, 0});
    // The target is 5 away, so half the way is covered: (1.5, 2).
    EXPECT_FALSE(state->Goto({0, 0, 0}, {3, 4, 0}, 2.5f, 0.1f));
    EXPECT_NEAR(unit.Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(unit.Position().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(unit.Position().z, unit.Position().y);
    // The start is passed in anew, as Goto steps from the place it is given. The remaining 2.5
    // ends right on the target.
    EXPECT_TRUE(state->Goto({1.5f, 2, 0}, {3, 4, 0}, 2.5f, 0.1f));
}

}  // namespace
}  // namespace game
