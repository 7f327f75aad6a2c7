/*
 * Steps SafeCoroutine work frame by frame through an engine runtime and checks when callbacks run,
 * when work ends and what outlives a scene change. The fixture creates a director and ticks once
 * so that it has started, then raises the time scale. Tests start work and call Frame, whose
 * argument is the scaled time that the work sees.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "framework/singleton/director_base.h"
#include "framework/time/safe_coroutine.h"

namespace {

using framework::SafeCoroutine;

// The smallest concrete director; Coupon ignores its callback, so nothing may wait on it.
struct TestDirector : framework::DirectorBase {
    std::string AppName() const override { return "test"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

// A runtime with a director, ticking frames of a chosen scaled length (time scale 2, so frames
// of up to 2/3 s are not capped).
struct SafeCoroutines : ::testing::Test {
    engine::Runtime runtime;
    SafeCoroutines() {
        engine::GameObject::Create("Director")->AddComponent<TestDirector>();
        runtime.Tick(0.0f);  // the director starts (time scale 1)
        engine::Time::SetTimeScale(2.0f);
    }
    // Halving cancels the time scale of 2: Frame(0.5f) ticks 0.25 s, which the work sees as 0.5 s.
    // A test that changes the scale must call runtime.Tick directly.
    void Frame(float scaledSeconds) { runtime.Tick(scaledSeconds / 2.0f); }
};

TEST_F(SafeCoroutines, FinaleCallsBackOnTheStepThatReachesTheDuration) {
    int zeroCalls = 0;
    int twoCalls = 0;
    SafeCoroutine::Finale(0.0f, [&] { ++zeroCalls; });
    SafeCoroutine::Finale(2.0f, [&] { ++twoCalls; });
    EXPECT_EQ(zeroCalls, 0);  // nothing on the frame of the start
    Frame(0.5f);
    EXPECT_EQ(zeroCalls, 1);
    // The 2 s work has seen 0.5 s so far. It stands at 1.5 s after the next two frames and reaches
    // 2.0 s on the one after them.
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(twoCalls, 0);
    Frame(0.5f);
    EXPECT_EQ(twoCalls, 1);
    Frame(0.5f);
    // One more frame shows that neither callback fires twice.
    EXPECT_EQ(zeroCalls + twoCalls, 2);
}

TEST_F(SafeCoroutines, ProgressiveEndsWithExactlyOne) {
    std::vector<float> seen;
    std::vector<float> seenWithSelf;
    auto plain = SafeCoroutine::Progressive(1.0f, [&](float r) { seen.push_back(r); });
    SafeCoroutine* owner = nullptr;
    // A callable with two parameters is also handed the coroutine that runs it.
    auto withSelf = SafeCoroutine::Progressive(1.0f, [&](float r, SafeCoroutine& self) {
        seenWithSelf.push_back(r);
        owner = &self;
    });
    // Progress goes 0.4, 0.8, then 1.2 cut to exactly 1. The last two frames must add nothing.
    for (int i = 0; i < 5; ++i) {
        Frame(0.4f);
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen[0], 0.4f);
    EXPECT_FLOAT_EQ(seen[1], 0.8f);
    EXPECT_EQ(seen[2], 1.0f);
    EXPECT_EQ(seenWithSelf, seen);
    EXPECT_EQ(owner, withSelf.get());
    EXPECT_TRUE(plain->IsFinished());
}

TEST_F(SafeCoroutines, StoppedBeforeItsFirstStepNeverRunsAndTimeScaleZeroStandsStill) {
    int calls = 0;
    // Returning true ends Infinite work. This callback would run for over 100 steps, so a count of
    // 0 is due to Stop alone.
    auto stopped = SafeCoroutine::Infinite([&] { return ++calls > 100; });
    stopped->Stop();
    Frame(0.1f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(stopped->IsFinished());

    bool done = false;
    SafeCoroutine::Finale(0.1f, [&] { done = true; });
    // At scale 0 each tick adds no scaled time, so ten ticks leave the 0.1 s wait where it was.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        runtime.Tick(0.1f);
    }
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1.0f);
    runtime.Tick(0.1f);
    EXPECT_TRUE(done);
}

TEST_F(SafeCoroutines, AThrowingStepEndsTheWorkQuietly) {
    int calls = 0;
    engine::LogCapture capture;
    // The return type must be spelled out, since a body that only throws would deduce void.
    auto failing = SafeCoroutine::Infinite([&]() -> bool {
        ++calls;
        throw std::runtime_error("step failed");
    });
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(failing->IsFinished());
    // The exception is swallowed without a log entry, so IsFinished is the only trace of it
    // checked here.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SafeCoroutines, WorkSurvivesASceneChange) {
    engine::SceneManager::Register("Other", [] {});
    int calls = 0;
    // Ends itself on the eighth step. Ten frames follow, so 8 shows both that it outlived the load
    // and that it stopped.
    SafeCoroutine::Infinite([&] { return ++calls == 8; });
    engine::SceneManager::LoadSceneAsync("Other");
    for (int i = 0; i < 10; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(calls, 8);
}

}  // namespace
