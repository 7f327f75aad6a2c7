/*
 * Checks the timer that paces a unit's attacks by feeding it frame times and counting how often
 * its callback fires. An update gathers time and fires once the delay is reached, except for the
 * first attack, which needs no wait. From then until AttackFinished or ResetTiming the attack
 * counts as running and updates gather nothing. The last test covers reuse: timers come from a
 * shared pool, so a returned one must carry nothing over.
 */
#include "game/battle/common/unit_attack_control.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// The callback counts through a captured this, so a Timer must stay where it was built and not be
// copied or moved.
struct Timer {
    explicit Timer(float delay) : control(UnitAttackControl::Make(delay, [this] { ++fired; })) {}
    std::shared_ptr<UnitAttackControl> control;
    int fired = 0;
};

TEST(UnitAttackControlTest, FirstAttackComesAtOnceAndTheNextAfterAFullDelayWithoutARunningAttack) {
    Timer timer(2.0f);
    timer.control->Update(0.25f);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_TRUE(timer.control->IsAttacking());
    // While the motion runs no time is gathered.
    timer.control->Update(10.0f);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 0.25f);
    timer.control->AttackFinished();
    // The first frame's 0.25 s counts toward the 2 s.
    timer.control->Update(1.5f);
    EXPECT_EQ(timer.fired, 1);
    timer.control->Update(0.25f);
    EXPECT_EQ(timer.fired, 2);
    EXPECT_EQ(timer.control->AttackCount(), 2);
}

// Of the 5 s, whole delays of 2 s are dropped and 5 - 2 * 2 = 1 s stays, so the skipped attacks
// are not made up later.
TEST(UnitAttackControlTest, ALongFrameFiresOneAttackAndKeepsTheSurplus) {
    Timer timer(2.0f);
    timer.control->Update(5.0f);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 1.0f);
}

// The second update fires nothing because the attack still runs. Once it is finished, even a frame
// of zero length is enough.
TEST(UnitAttackControlTest, NoDelayFiresOnEveryFrameWithoutARunningAttack) {
    Timer timer(0.0f);
    timer.control->Update(0.01f);
    timer.control->Update(0.01f);
    EXPECT_EQ(timer.fired, 1);
    timer.control->AttackFinished();
    timer.control->Update(0.0f);
    EXPECT_EQ(timer.fired, 2);
}

// The factor applies to the delay of 2 s given at the start, not to the last result: 2 gives 4, 1
// gives 2 and 0.5 gives 1. At 1 s the gathered 1.5 s shrinks to 0.5, without firing.
TEST(UnitAttackControlTest, SlowDownScalesTheGivenDelayAndKeepsOnlyTheRemainderOfAShorterOne) {
    Timer timer(2.0f);
    timer.control->Update(0.1f);
    timer.control->AttackFinished();
    timer.control->Update(1.4f);
    ASSERT_FLOAT_EQ(timer.control->AttackTiming(), 1.5f);

    timer.control->SlowDown(2.0f);
    EXPECT_FLOAT_EQ(timer.control->AttackNeedTime(), 4.0f);
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 1.5f);
    timer.control->SlowDown(1.0f);
    timer.control->SlowDown(0.5f);
    EXPECT_FLOAT_EQ(timer.control->AttackNeedTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 0.5f);
    EXPECT_EQ(timer.fired, 1);
}

// The reset clears the running attack and the time but not the first attack's privilege being used
// up: 1 s of the 2 s is gathered and nothing fires.
TEST(UnitAttackControlTest, ResetTimingDuringAnAttackLetsTheTimerGatherAgain) {
    Timer timer(2.0f);
    timer.control->Update(1.0f);
    timer.control->ResetTiming();
    EXPECT_FALSE(timer.control->IsAttacking());
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 0.0f);
    timer.control->Update(1.0f);
    EXPECT_EQ(timer.fired, 1);
    EXPECT_FLOAT_EQ(timer.control->AttackTiming(), 1.0f);
}

TEST(UnitAttackControlTest, ATimerTakenFromThePoolStartsAfreshWithTheNewCallback) {
    Timer first(2.0f);
    first.control->Update(0.1f);
    first.control->Return();
    // The pool is shared by the whole program and may hold other timers, so its size is compared
    // with this count and not with a fixed number.
    const size_t pooled = UnitAttackControl::PoolSize();
    UnitAttackControl* returned = first.control.get();

    Timer second(3.0f);
    // Both Timers now point to the same control, so only the second may drive it. The first one's
    // count staying at 1 shows that its callback was replaced.
    EXPECT_EQ(second.control.get(), returned);
    EXPECT_EQ(UnitAttackControl::PoolSize(), pooled - 1);
    EXPECT_EQ(second.control->AttackCount(), 0);
    second.control->Update(0.1f);
    EXPECT_EQ(second.fired, 1);
    EXPECT_EQ(first.fired, 1);
    EXPECT_FLOAT_EQ(second.control->AttackNeedTime(), 3.0f);
}

}  // namespace
}  // namespace game
