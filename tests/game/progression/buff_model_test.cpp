/*
 * Checks the timed buffs: how time is added and limited, how it runs down by Tick, and when a buff
 * counts as active. The buff times live in the BuffStatus singleton, so the fixture clears them
 * and switches the model on both before and after a test. Tests add time through BuffModel and
 * compare the exact stored value with the whole seconds the model reports. A counting listener
 * records the tap gold notices.
 */
#include "game/progression/buff_model.h"

#include <gtest/gtest.h>

#include "game/progression/buff_status.h"

namespace game {
namespace {

class BuffModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuffStatus::Instance().Initialize();
        BuffModel::SetActive(true);
    }
    void TearDown() override {
        BuffStatus::Instance().Initialize();
        BuffModel::SetActive(true);
    }
    // The exact stored time with its fraction, which RemainTime of the model cuts to whole
    // seconds.
    static double Stored(BuffTypes type) { return BuffStatus::Instance().RemainTime(type).Value(); }

    // Declared before the listener, so it is already set to 0 when the hook that raises it is
    // installed.
    int touchGoldTold = 0;
    framework::HookHandle listener = BuffModel::TouchGoldChanged().Install([this] { ++touchGoldTold; });
};

TEST_F(BuffModelTest, AnAdditionAboveTheLimitIsIgnoredWholeAndTimeNeverGoesBelowZero) {
    struct Case {
        float start;
        float add;
        double left;
    };
    // 100000 is still accepted, while 100001 is dropped and not cut to the limit: 50 stays 50.
    // Taking 80 from 50 stops at 0 instead of reaching -30.
    for (const Case& c : {Case{0, 100000, 100000}, Case{0, 100001, 0}, Case{50, 100001, 50}, Case{50, -80, 0},
                          Case{50, -20, 30}}) {
        BuffStatus::Instance().Initialize();
        BuffModel::AddTime(BuffTypes::AutoTouch, c.start);
        BuffModel::AddTime(BuffTypes::AutoTouch, c.add);
        EXPECT_DOUBLE_EQ(Stored(BuffTypes::AutoTouch), c.left) << c.start << " + " << c.add;
    }
    EXPECT_EQ(touchGoldTold, 0);
}

TEST_F(BuffModelTest, TheLastFractionOfASecondIsAlreadyInactiveButStillTicksDown) {
    BuffModel::AddTime(BuffTypes::HeroDamage, 0.6f);
    EXPECT_EQ(BuffModel::RemainTime(BuffTypes::HeroDamage), 0);
    EXPECT_FALSE(BuffModel::IsActivated(BuffTypes::HeroDamage));
    EXPECT_GT(Stored(BuffTypes::HeroDamage), 0.0);
    // Thirty frames make one second, more than the 0.6 stored, so the time must stop at exactly 0.
    for (int frame = 0; frame < 30; ++frame) {
        BuffModel::Tick(1.0f / 30.0f);
    }
    EXPECT_DOUBLE_EQ(Stored(BuffTypes::HeroDamage), 0.0);

    BuffModel::AddTime(BuffTypes::HeroDamage, 2.5f);
    EXPECT_TRUE(BuffModel::IsActivated(BuffTypes::HeroDamage));
    EXPECT_EQ(BuffModel::RemainTime(BuffTypes::HeroDamage), 2);
}

TEST_F(BuffModelTest, TimeStandsStillWhileInactiveAndTheTapGoldListenerHearsStartAndEndOnce) {
    BuffModel::AddTime(BuffTypes::TouchGold, 1.0f);
    BuffModel::AddTime(BuffTypes::Barrier, 1.0f);
    EXPECT_EQ(touchGoldTold, 1);
    BuffModel::SetActive(false);
    BuffModel::Tick(0.9f);
    EXPECT_DOUBLE_EQ(Stored(BuffTypes::TouchGold), 1.0);
    BuffModel::SetActive(true);
    // The first tick leaves about 0.1, the second ends the buff and tells the listener, and the
    // third finds nothing left and must not tell it again.
    BuffModel::Tick(0.9f);
    BuffModel::Tick(0.9f);
    BuffModel::Tick(0.9f);
    EXPECT_EQ(touchGoldTold, 2);
    EXPECT_DOUBLE_EQ(Stored(BuffTypes::Barrier), 0.0);

    std::vector<BuffTypes> seen;
    BuffModel::Iterate([&](BuffTypes type) { seen.push_back(type); });
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front(), BuffTypes::TouchGold);
    EXPECT_EQ(seen.back(), BuffTypes::TicketKey);
}

}  // namespace
}  // namespace game
