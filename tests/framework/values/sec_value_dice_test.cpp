/*
 * Checks the win and pick rules of SecValueDice by scripting the integers that engine::Random
 * hands out. Each script ends in a sentinel, so a test can tell whether the code took exactly the
 * draws it was given. A single chance wins on a draw up to and including its threshold, whereas
 * the weighted picks treat each running bound as exclusive.
 */
#include "framework/values/sec_value_dice.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"

namespace {

using framework::SecValueDice;
using framework::SecValueInt32;

class SecValueDiceTest : public ::testing::Test {
protected:
    // The script is shared static state and would otherwise leak into the next test.
    void TearDown() override { engine::Random::ClearScript(); }

    // The next draw comes out as `value`; afterwards a sentinel shows whether it was consumed.
    static void Script(std::deque<int32_t> values) {
        values.push_back(kSentinel);
        engine::Random::ScriptInts(std::move(values));
    }
    // The upper end is exclusive, so + 1 lets the sentinel through. The check takes a draw itself,
    // so it can be asked only once for each script.
    static bool ScriptUsedUp() { return engine::Random::Range(0, kSentinel + 1) == kSentinel; }

    static constexpr int32_t kSentinel = 123456;
};

TEST_F(SecValueDiceTest, PlayWinsUpToTheStoredChance) {
    struct Case {
        float rate;
        int32_t face;
        bool wins;
    };
    // 50% of 10000 faces is a threshold of 5000, which still wins, while 5001 loses. Likewise 1.8%
    // gives 180.
    const Case cases[] = {
        {50.0f, 0, true},  {50.0f, 5000, true}, {50.0f, 5001, false}, {50.0f, 9999, false},
        {1.8f, 180, true}, {1.8f, 181, false},  {100.0f, 9999, true},
    };
    for (const Case& c : cases) {
        SecValueDice dice(c.rate, 10000);
        Script({c.face});
        EXPECT_EQ(dice.Play(0.0f), c.wins) << c.rate << "% against face " << c.face;
        EXPECT_TRUE(ScriptUsedUp());
    }
    EXPECT_FLOAT_EQ(SecValueDice(50.0f, 10000).Rate(), 50.0f);
    EXPECT_FLOAT_EQ(SecValueDice(1.8f, 10000).Clone().Rate(), 1.8f);
}

TEST_F(SecValueDiceTest, ZeroChanceNeverWinsAndDrawsNothing) {
    SecValueDice dice(0.0f, 10000);
    EXPECT_EQ(dice.Rate(), 0.0f);
    // Face 0 would pass a threshold of 0, so a zero chance has to be refused before drawing. The
    // unused 0 is what makes the last check false.
    Script({0});
    EXPECT_FALSE(dice.Play(0.0f));
    EXPECT_FALSE(SecValueDice::Test(0.0f));
    EXPECT_FALSE(SecValueDice::Test(-5.0f));
    EXPECT_FALSE(ScriptUsedUp());
}

TEST_F(SecValueDiceTest, BarePercentTest) {
    // At 100% both the lowest and the highest draw win. At 25% the threshold is 2500.
    Script({0, 9999, 2500, 2501});
    EXPECT_TRUE(SecValueDice::Test(100.0f));
    EXPECT_TRUE(SecValueDice::Test(100.0f));
    EXPECT_TRUE(SecValueDice::Test(25.0f));
    EXPECT_FALSE(SecValueDice::Test(25.0f));
    EXPECT_TRUE(ScriptUsedUp());
}

TEST_F(SecValueDiceTest, FloatPickRescalesTheCallersRates) {
    // The sum is 90, so each rate is rescaled to 33.33 in the caller's own vector. The running
    // bounds are then about 3333.3, 6666.7 and 10000.
    std::vector<float> rates{30.0f, 30.0f, 30.0f};
    Script({0, 3333, 3334, 6666, 6667, 9999});
    std::vector<int32_t> picks;
    for (int i = 0; i < 6; ++i) {
        picks.push_back(SecValueDice::Test(rates));
    }
    EXPECT_EQ(picks, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    for (float rate : rates) {
        EXPECT_NEAR(rate, 100.0f / 3.0f, 1e-4f);
    }
}

TEST_F(SecValueDiceTest, FloatPickFallsThroughToAUniformIndex) {
    // All zero: the rescale gives no usable bounds.
    std::vector<float> zeros{0.0f, 0.0f, 0.0f};
    // The first draw is the roll that matches no bound; the second is the uniform index.
    Script({0, 2});
    EXPECT_EQ(SecValueDice::Test(zeros), 2);
    EXPECT_TRUE(ScriptUsedUp());

    // Within 0.1 of 100: kept as given, so the top draws fall short of every bound.
    std::vector<float> nearly{50.0f, 49.95f};
    // The bounds are 5000 and 9995. 9994 picks index 1, 9995 is past the end, and the 0 after it
    // is the uniform index.
    Script({9994, 9995, 0});
    EXPECT_EQ(SecValueDice::Test(nearly), 1);
    EXPECT_EQ(SecValueDice::Test(nearly), 0);
    EXPECT_EQ(nearly, (std::vector<float>{50.0f, 49.95f}));
    EXPECT_TRUE(ScriptUsedUp());

    std::vector<float> none;
    Script({42});
    // An empty list gives index 0 and uses one draw.
    EXPECT_EQ(SecValueDice::Test(none), 0);
    EXPECT_TRUE(ScriptUsedUp());
}

TEST_F(SecValueDiceTest, IntegerPickWalksPercentBounds) {
    std::vector<SecValueInt32> rates = SecValueInt32::SingleArr({20, 30, 50});
    // Running bounds are 2000, 5000 and 10000, and a draw equal to a bound belongs to the next
    // entry.
    Script({0, 1999, 2000, 4999, 5000, 9999});
    std::vector<int32_t> picks;
    for (int i = 0; i < 6; ++i) {
        picks.push_back(SecValueDice::Test(std::span<const SecValueInt32>(rates)));
    }
    EXPECT_EQ(picks, (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));

    // These sum to 20% and are not rescaled, unlike the float rates. 5000 lies past the last bound
    // of 2000, so the second draw supplies the index.
    std::vector<SecValueInt32> shortRates = SecValueInt32::SingleArr({10, 10});
    Script({5000, 1});
    EXPECT_EQ(SecValueDice::Test(std::span<const SecValueInt32>(shortRates)), 1);
    EXPECT_TRUE(ScriptUsedUp());
}

}  // namespace
