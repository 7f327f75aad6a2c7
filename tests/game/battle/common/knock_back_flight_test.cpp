// The thrown-back path: twice the distance sideways on half an ellipse, at 1500 units a second.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/common/knock_back_flight.h"

namespace game {
namespace {

// The throw covers twice the given distance: 100 becomes 200 units sideways, so a start at x 10
// lands at -190 to the left and 210 to the right. The arc rises 80 above the start height of 5,
// which puts its peak at 85, and z follows the value handed to each step.
TEST(KnockBackFlightTest, AThrowOfOneHundredFliesTwoHundredEightyHighAndLandsAtItsStartHeight) {
    struct Case {
        UnitDirection direction;
        float landsAtX;
    };
    for (const Case& c : {Case{UnitDirection::Left, -190.0f}, Case{UnitDirection::Right, 210.0f}}) {
        KnockBackFlight flight;
        flight.SetFlyingDistance(100.0f, c.direction);
        flight.Start(10.0f, 5.0f);
        // At 1500 units a second one step moves one unit, so 200 units take about 200 steps, or
        // 0.1333 s. The limit of 1000 steps ends the loop should the flight never finish.
        constexpr float kStep = 1.0f / 1500.0f;
        float peak = 0.0f;
        engine::Vector3 at;
        int steps = 0;
        while (!flight.Finished() && steps < 1000) {
            at = flight.Step(kStep, 7.0f);
            peak = std::max(peak, at.y);
            ++steps;
        }
        EXPECT_NEAR(static_cast<float>(steps) * kStep, 0.1333f, 0.002f);
        EXPECT_FLOAT_EQ(at.x, c.landsAtX);
        EXPECT_NEAR(peak, 85.0f, 0.5f);
        EXPECT_NEAR(at.y, 5.0f, 0.01f);
        EXPECT_FLOAT_EQ(at.z, 7.0f);
    }
}

// With no distance to cover, the first step already finishes the flight and returns the start
// position unchanged.
TEST(KnockBackFlightTest, AThrowOfNothingLandsAtOnceWithoutLeavingTheGround) {
    KnockBackFlight flight;
    flight.SetFlyingDistance(0.0f, UnitDirection::Left);
    flight.Start(3.0f, 4.0f);
    const engine::Vector3 at = flight.Step(1.0f / 30.0f, 0.0f);
    EXPECT_TRUE(flight.Finished());
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 4.0f);
}

}  // namespace
}  // namespace game
