/*
 * Checks the timer that sends novices out of the opened heroes. Opening a hero draws a need time
 * in milliseconds, AddTime collects seconds towards it, and on reaching it the NoviceProduced hook
 * fires and a new time is drawn. Scripted random numbers replace the draws, so they must be set
 * before the hero is opened.
 */
#include "game/units/hero_generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

using testing_units::UnitsFixture;

class HeroGeneratorTest : public UnitsFixture {
protected:
    void SetUp() override {
        // The base goes first, so that the hook is installed on a model the base has already set
        // up.
        UnitsFixture::SetUp();
        installed += Model().Links().NoviceProduced.Install(
            [this](int32_t type, int32_t tier) { novices.emplace_back(type, tier); });
    }
    std::vector<std::pair<int32_t, int32_t>> novices;
};

TEST_F(HeroGeneratorTest, NoviceComesExactlyAtTheNeedTime) {
    // The first number is used when the hero opens, the second after its first novice: 6 s, then 9
    // s.
    engine::Random::ScriptInts({6000, 9000});
    HeroStoreStatus::Instance().Get(0)->Open(0);
    ASSERT_FLOAT_EQ(HeroGenerator::NeedTime(0, 0), 6.0f);
    // 5.75 and 0.25 are exact in binary, so their sum meets 6 without a rounding error.
    HeroGenerator::AddTime(5.75f);
    EXPECT_TRUE(novices.empty());
    HeroGenerator::AddTime(0.25f);
    ASSERT_EQ(novices.size(), 1u);
    EXPECT_EQ(novices[0], std::make_pair(0, 0));
    EXPECT_FLOAT_EQ(HeroGenerator::NeedTime(0, 0), 9.0f);
    EXPECT_FLOAT_EQ(HeroGenerator::AccumulatedTime(0, 0), 0.0f);
    // The time beyond the need time is dropped: one novice per call at most.
    HeroGenerator::AddTime(100.0f);
    EXPECT_EQ(novices.size(), 2u);
}

TEST_F(HeroGeneratorTest, LaterDrawsComeFromTheWholeRangeAndTheFirstFromBelowItsMaximum) {
    const framework::SecValueInt32Range range = Model().GetData(0, 0)->GenTime(0);
    // Both numbers lie outside what is allowed and get pulled in. The first draw leaves out the
    // maximum, so it ends at Max - 1; the later 0 is raised to Min.
    engine::Random::ScriptInts({range.Max() + 5, 0});
    HeroStoreStatus::Instance().Get(0)->Open(0);
    EXPECT_FLOAT_EQ(HeroGenerator::NeedTime(0, 0), static_cast<float>(range.Max() - 1) / 1000.0f);
    HeroGenerator::Setup(0, 0);
    EXPECT_FLOAT_EQ(HeroGenerator::NeedTime(0, 0), static_cast<float>(range.Min()) / 1000.0f);
}

TEST_F(HeroGeneratorTest, ADrawOfZeroStillProduces) {
    engine::Random::ScriptInts({0});
    HeroStoreStatus::Instance().Get(0)->Open(0);
    EXPECT_GT(HeroGenerator::NeedTime(0, 0), 0.0f);
    // One frame at 30 per second is enough, so the need time is above zero but no longer than
    // that.
    HeroGenerator::AddTime(1.0f / 30.0f);
    EXPECT_EQ(novices.size(), 1u);
}

TEST_F(HeroGeneratorTest, RuneVisitShortensTheNeedTime) {
    installed += Model().Links().RuneVisitRatio.Install([](int32_t heroIndex) {
        return heroIndex == 0 ? std::optional(framework::SecValueRatio(20, 100)) : std::nullopt;
    });
    engine::Random::ScriptInts({10000, 10000});
    HeroStoreStatus::Instance().Get(0)->Open(0);
    // 20 % off 10 s leaves 8. Hero 1 gets no ratio from the hook and keeps its full 10 s.
    EXPECT_FLOAT_EQ(HeroGenerator::NeedTime(0, 0), 8.0f);
    HeroStoreStatus::Instance().Get(1)->Open(0);
    EXPECT_FLOAT_EQ(HeroGenerator::NeedTime(1, 0), 10.0f);
}

TEST_F(HeroGeneratorTest, NothingIsProducedWhileInactiveOrForClosedHeroes) {
    engine::Random::ScriptInts({1000});
    HeroStoreStatus::Instance().Get(3)->Open(0);
    HeroGenerator::Active = false;
    // Time passed while inactive is lost, not saved up: five times the need time leaves the
    // counter at 0.
    HeroGenerator::AddTime(5.0f);
    EXPECT_TRUE(novices.empty());
    EXPECT_FLOAT_EQ(HeroGenerator::AccumulatedTime(3, 0), 0.0f);
    HeroGenerator::Active = true;
    HeroGenerator::AddTime(1.0f);
    // The full list is compared, so a novice from one of the closed heroes would fail here.
    EXPECT_EQ(novices, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
}

}  // namespace
}  // namespace game
