/*
 * Drives routines through hand-fed frames and checks on which frame a step runs and what ends a
 * routine early. Small coroutines note their progress in objects the test owns, passed by
 * reference, while the fixture supplies one runtime and one host component. Starting a routine
 * runs it up to its first wait; from then on Tick moves it along, so expectations are counted in
 * ticks. The noted objects must outlive any tick that could still resume the routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/routines/scheduler.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Runtime;

class Host : public Behaviour {};

// Counts the frame on which each step of a routine ran.
struct Steps {
    std::vector<uint64_t> frames;
    void Note() { frames.push_back(engine::Time::FrameCount()); }
};

Routine WaitScaled(Steps& s, float seconds) {
    s.Note();
    co_await engine::WaitForSeconds{seconds};
    s.Note();
}

Routine WaitReal(Steps& s, float seconds) {
    s.Note();
    co_await engine::WaitForSecondsRealtime{seconds};
    s.Note();
}

// Notes one frame more than it waits: once before each wait and once after the last. With frames =
// 2, started on frame 0, it notes 0, 1 and 2 and ends in the step that notes 2.
Routine FrameByFrame(Steps& s, int frames) {
    for (int i = 0; i < frames; ++i) {
        s.Note();
        co_await engine::NextFrame{};
    }
    s.Note();
}

struct Routines : ::testing::Test {
    // Must stay above host: members are initialised in declaration order, and creating the host
    // needs a runtime already up.
    Runtime runtime;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    void Frames(int n, float delta) {
        for (int i = 0; i < n; ++i) {
            runtime.Tick(delta);
        }
    }
};

TEST_F(Routines, FirstStepRunsAtOnceAndNextFrameResumesEachFrame) {
    Steps s;
    RoutineHandle h = host->StartRoutine(FrameByFrame(s, 2));
    EXPECT_EQ(s.frames, (std::vector<uint64_t>{0}));
    EXPECT_TRUE(h.IsRunning());
    Frames(2, 0.1f);
    EXPECT_EQ(s.frames, (std::vector<uint64_t>{0, 1, 2}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, ScaledAndRealWaitsUnderTimeScales) {
    struct Case {
        float timeScale;
        bool real;
        int framesOfTenthUntilDone;  // -1: never within 30 frames
    };
    // Each case waits one second at 0.1 s a frame. At scale 2 a frame counts as 0.2 s of scaled
    // time, so five frames do; at scale 0 scaled time stands still, while the real wait takes ten
    // frames at either scale tried.
    for (Case c : {Case{1.0f, false, 10}, Case{2.0f, false, 5}, Case{0.0f, false, -1}, Case{0.0f, true, 10},
                   Case{0.5f, true, 10}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << (c.real ? " real" : " scaled"));
        engine::Time::SetTimeScale(c.timeScale);
        Steps s;
        uint64_t start = engine::Time::FrameCount();
        host->StartRoutine(c.real ? WaitReal(s, 1.0f) : WaitScaled(s, 1.0f));
        Frames(30, 0.1f);
        if (c.framesOfTenthUntilDone < 0) {
            EXPECT_EQ(s.frames.size(), 1u);
            // The waiting routine still refers to this pass's s, so it has to be stopped before s
            // goes out of scope and the next case ticks again.
            host->StopAllRoutines();
        } else {
            ASSERT_EQ(s.frames.size(), 2u);
            EXPECT_EQ(s.frames[1] - start, static_cast<uint64_t>(c.framesOfTenthUntilDone));
        }
    }
}

Routine FixedSteps(int& count) {
    for (;;) {
        co_await engine::WaitForFixedUpdate{};
        ++count;
    }
}

TEST_F(Routines, FixedStepWaitsFollowFixedSteps) {
    int count = 0;
    // Starting takes the routine to its first wait, so the first fixed step already counts: 0.1 s
    // holds five steps of 0.02 s. At scale 0 no scaled time builds up, so the count stays.
    host->StartRoutine(FixedSteps(count));
    runtime.Tick(0.1f);
    EXPECT_EQ(count, 5);
    engine::Time::SetTimeScale(0.0f);
    runtime.Tick(0.1f);
    EXPECT_EQ(count, 5);
}

TEST_F(Routines, DeactivatingTheHostMidWaitEndsTheRoutine) {
    Steps s;
    RoutineHandle h = host->StartRoutine(WaitScaled(s, 0.5f));
    runtime.Tick(0.1f);
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    host->gameObject()->SetActive(true);
    // One second is twice the wait, so a routine that was merely paused by the deactivation would
    // have noted a second frame by now.
    Frames(10, 0.1f);
    EXPECT_EQ(s.frames.size(), 1u);
    // Starting on an inactive object is refused.
    host->gameObject()->SetActive(false);
    engine::LogCapture capture;
    EXPECT_FALSE(host->StartRoutine(WaitScaled(s, 0.5f)).IsRunning());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "inactive"));
}

TEST_F(Routines, DisablingTheHostComponentDoesNotStopIt) {
    Steps s;
    host->StartRoutine(FrameByFrame(s, 1));
    host->SetEnabled(false);
    runtime.Tick(0.1f);
    EXPECT_EQ(s.frames.size(), 2u);
}

Routine SelfDeactivating(Host* host, int& after) {
    // Deactivates the host of the very routine that is executing. The running step can't be cut
    // off, so the first increment happens, but the wait it then reaches is its last and after
    // stays 1.
    host->gameObject()->SetActive(false);
    ++after;  // the step goes on to its next wait
    co_await engine::NextFrame{};
    ++after;
}

TEST_F(Routines, DestroyedHostEndsRoutinesAndSelfDeactivationFinishesTheStep) {
    int after = 0;
    host->StartRoutine(SelfDeactivating(host, after));
    Frames(2, 0.1f);
    EXPECT_EQ(after, 1);

    host->gameObject()->SetActive(true);
    Steps s;
    RoutineHandle h = host->StartRoutine(FrameByFrame(s, 100));
    engine::Destroy(host->gameObject());
    EXPECT_TRUE(h.IsRunning());
    runtime.Tick(0.1f);
    EXPECT_FALSE(h.IsRunning());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    log.push_back("child end");
}

Routine Parent(Host* host, std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await host->StartRoutine(Child(log));
    log.push_back("parent after handle " + std::to_string(engine::Time::FrameCount()));
    co_await Child(log);  // nested: started on the same host
    log.push_back("parent end " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesInTheFrameItEnds) {
    std::vector<std::string> log;
    host->StartRoutine(Parent(host, log));
    Frames(5, 0.1f);
    // The child waits two frames, so it ends on frame 2 and the parent goes on in that same frame;
    // the nested child then runs from frame 2 to 4. Losing a frame at each handover would give 3
    // and 6 instead.
    EXPECT_EQ(log,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent after handle 2",
                                        "child start", "child end", "parent end 4"}));
}

TEST_F(Routines, StopOneOrAllAndWaitUntil) {
    Steps a;
    Steps b;
    bool go = false;
    RoutineHandle ha = host->StartRoutine(FrameByFrame(a, 100));
    // The lambda captures nothing and takes its state as parameters: the closure is a temporary
    // that is gone after this statement, while the parameters are kept in the coroutine's frame
    // across waits.
    RoutineHandle hb = host->StartRoutine([](bool& go, Steps& s) -> Routine {
        co_await engine::WaitUntil{[&go] { return go; }};
        s.Note();
    }(go, b));
    runtime.Tick(0.1f);
    host->StopRoutine(ha);
    EXPECT_FALSE(ha.IsRunning());
    EXPECT_TRUE(hb.IsRunning());
    go = true;
    runtime.Tick(0.1f);
    EXPECT_EQ(b.frames, (std::vector<uint64_t>{2}));
    RoutineHandle hc = host->StartRoutine(FrameByFrame(a, 100));
    host->StopAllRoutines();
    EXPECT_FALSE(hc.IsRunning());
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

// A condition that owns something, built into a named wait first (see engine::WaitUntil).
Routine WaitOnOwnedCondition(std::shared_ptr<bool> go) {
    engine::WaitUntil wait{[go] { return *go; }};
    // Moved rather than copied: wait itself stays in the coroutine's frame until the routine ends,
    // so a copy would leave one more share than the three the test counts.
    co_await std::move(wait);
}

TEST_F(Routines, AConditionOwningAShareLetsItGoOnceWhenItsRoutineEnds) {
    auto go = std::make_shared<bool>(false);
    RoutineHandle handle = host->StartRoutine(WaitOnOwnedCondition(go));
    runtime.Tick(0.1f);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(go.use_count(), 3) << "the routine's parameter and its waiting condition hold one each";
    *go = true;
    runtime.Tick(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(go.use_count(), 1);
}

Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(Routines, AnErrorEndsTheRoutineIsLoggedAndStaysOnItsHandle) {
    engine::LogCapture capture;
    RoutineHandle h = host->StartRoutine(Throws());
    EXPECT_FALSE(h.Failed());
    runtime.Tick(0.1f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_TRUE(h.Failed());
    EXPECT_EQ(h.Error(), "boom");
    Steps s;
    RoutineHandle fine = host->StartRoutine(FrameByFrame(s, 1));
    Frames(3, 0.1f);
    EXPECT_FALSE(fine.Failed());
}

TEST_F(Routines, KeptHostSurvivesASceneChange) {
    engine::SceneManager::Register("Next", [] { GameObject::Create("InNext"); });
    // Without this the scene change would take the host and its routine with it. Ten waits against
    // five ticks keep the routine from simply finishing first.
    host->gameObject()->DontDestroyOnLoad();
    Steps s;
    RoutineHandle h = host->StartRoutine(FrameByFrame(s, 10));
    engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync("Next");
    Frames(5, 0.1f);
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(h.IsRunning());
    EXPECT_NE(GameObject::Find("InNext"), nullptr);
}

}  // namespace
