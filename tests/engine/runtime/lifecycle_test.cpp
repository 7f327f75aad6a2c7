/*
 * Checks the order and timing of behaviour hooks, and how frame time turns into scaled, fixed and
 * real time. Recorders append tagged hook names to a log, and tests clear it between stages to
 * compare just what the last stage caused. Most tests feed Tick exact deltas; the last one lets
 * Run keep time by the real clock. Behaviours write to the log by reference even during teardown,
 * so the log is declared before the runtime and destroyed after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Runtime;

// Records every hook it hears, prefixed with its tag.
class Recorder : public Behaviour {
public:
    Recorder(std::vector<std::string>& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { m_log.push_back(m_tag + "." + hook); }
    std::vector<std::string>& m_log;
    std::string m_tag;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAcrossTwoFrames) {
    Log log;
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>(log, "a");
    object->AddComponent<Recorder>(log, "b");
    // Waking happens inside AddComponent, so a is awake and enabled before b exists. The frame
    // phases below go the other way: one hook runs on both components before the next hook begins.
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    log.clear();
    runtime.Tick(0.01f);  // no fixed step yet
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    log.clear();
    runtime.Tick(0.01f);  // 0.02 s of scaled time: one fixed step, before Update
    EXPECT_EQ(
        log, (Log{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivationAndDisablesAndEnables) {
    Log log;
    Runtime runtime;
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>(log, "c");
    // The child's own flag stays true; it is inactive only through its parent. Awake and OnEnable
    // are held back until the whole chain above it is active.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    runtime.Tick(0.01f);
    EXPECT_TRUE(log.empty());

    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"c.OnDisable", "c.OnEnable"}));  // Awake only once
}

TEST(Lifecycle, DisabledComponentWakesButSkipsEnableUntilEnabled) {
    Log log;
    Runtime runtime;
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    auto* rec = object->AddComponent<Recorder>(log, "a");
    // The object is inactive while this is set, because adding the component to an active object
    // would have woken and enabled it at once. Awake depends on the object alone, OnEnable on both
    // flags.
    rec->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(log, (Log{"a.Awake"}));
    runtime.Tick(0.005f);
    EXPECT_EQ(log, (Log{"a.Awake"}));  // no Start, no Update while disabled
    rec->SetEnabled(true);
    runtime.Tick(0.005f);
    EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Creates a Recorder from its Update: the new one starts on the next frame.
class Spawner : public Behaviour {
public:
    explicit Spawner(Log& log) : m_log(log) {}
    void Update() override {
        if (!m_done) {
            // Set before the spawn so that later updates add no second recorder, which would spoil
            // the log of the next frame.
            m_done = true;
            GameObject::Create("Spawned")->AddComponent<Recorder>(m_log, "s");
        }
    }

private:
    Log& m_log;
    bool m_done = false;
};

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;
    Runtime runtime;
    GameObject::Create("Spawner")->AddComponent<Spawner>(log);
    runtime.Tick(0.001f);
    EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable"}));  // no LateUpdate before its Start
    log.clear();
    runtime.Tick(0.001f);
    EXPECT_EQ(log, (Log{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowScaledTime) {
    Log log;
    Runtime runtime;
    GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    // Clears the log as it counts, so each figure covers only the ticks since the previous call.
    auto fixedCount = [&] {
        size_t n = static_cast<size_t>(std::count(log.begin(), log.end(), "a.FixedUpdate"));
        log.clear();
        return n;
    };
    // Steps are 0.02 s of scaled time: 0.1 s gives 5, and so does 0.05 s at scale 2. The 5 s frame
    // is cut to 0.333 s, which holds 16 whole steps (0.32 s) and leaves the rest over.
    runtime.Tick(0.1f);
    EXPECT_EQ(fixedCount(), 5u);
    engine::Time::SetTimeScale(0.0f);
    runtime.Tick(0.1f);
    EXPECT_EQ(fixedCount(), 0u);
    engine::Time::SetTimeScale(2.0f);
    runtime.Tick(0.05f);
    EXPECT_EQ(fixedCount(), 5u);
    // A long frame counts as 1/3 s.
    engine::Time::SetTimeScale(1.0f);
    runtime.Tick(5.0f);
    EXPECT_EQ(fixedCount(), 16u);
}

TEST(Lifecycle, PauseQuitAndTeardownReachActiveBehaviours) {
    Log log;
    {
        Runtime runtime;
        GameObject::Create("A")->AddComponent<Recorder>(log, "a");
        GameObject* off = GameObject::Create("Off");
        off->SetActive(false);
        off->AddComponent<Recorder>(log, "off");  // never awake: hears nothing
        runtime.Tick(0.001f);
        // Drops the waking and first-frame entries, so the log compared after the block holds just
        // the notifications and what destroying the runtime adds.
        log.clear();
        runtime.SetApplicationPause(true);
        runtime.SetApplicationPause(false);
        runtime.NotifyApplicationQuit();
    }
    EXPECT_EQ(log, (Log{"a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Time, ScaledDeltaIsCappedUnscaledTimesScale) {
    Runtime runtime;
    runtime.Tick(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 1.0f / 3.0f);
    engine::Time::SetTimeScale(0.5f);
    runtime.Tick(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
    // Real time adds up the uncapped, unscaled deltas, so the 0.5 s frame counts in full. The
    // second term is the float 0.1f widened to double, as that differs from the double 0.1 by more
    // than this comparison allows.
    EXPECT_DOUBLE_EQ(engine::Time::RealtimeSinceStartup(), 0.5 + static_cast<double>(0.1f));
    EXPECT_EQ(engine::Time::FrameCount(), 2u);
}

// Holds up one frame's update by a stall, as a long frame does.
class Staller : public Behaviour {
public:
    uint64_t frame = 0;
    std::chrono::milliseconds stall{0};

protected:
    void Update() override {
        if (engine::Time::FrameCount() == frame) {
            std::this_thread::sleep_for(stall);
        }
    }
};

TEST(Time, TheLoopGivesFramesBegunOnTimeTheirPeriodAndALateFrameWhatTheClockSays) {
    Runtime runtime;
    engine::Time::SetTargetFrameRate(60);
    constexpr uint64_t kStalled = 10;
    constexpr uint64_t kFrames = 24;
    auto* staller = GameObject::Create("Staller")->AddComponent<Staller>();
    // Frames count from 1 but deltas from 0, so frame 10 is deltas[9] and deltas[10] belongs to
    // frame 11. That is the one that shows the stall, since a frame's delta is the time taken up
    // to its beginning.
    staller->frame = kStalled;
    staller->stall = std::chrono::milliseconds(50);
    std::vector<float> deltas;
    const auto began = std::chrono::steady_clock::now();
    // Runs after each frame and ends the loop from within at the 24th, which is what lets the
    // blocking Run() return.
    runtime.AddLoopHook(Runtime::LoopHook::AfterFrame, [&] {
        deltas.push_back(engine::Time::UnscaledDeltaTime());
        if (deltas.size() == kFrames) {
            runtime.Quit();
        }
    });
    runtime.Run();
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Guards the indexing below. The 50 ms stall spans three periods of a 60 Hz loop, so the late
    // frame can't be mistaken for one on time.
    ASSERT_EQ(deltas.size(), kFrames);
    // The frame after the stall lasted it.
    EXPECT_GE(deltas[kStalled], 0.05f);
    // Frames on time last exactly a period; some are, even on a busy machine.
    EXPECT_GT(std::count(deltas.begin(), deltas.end(), 1.0f / 60.0f), 0);
    // The game's time follows the clock.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), elapsed, 1.0 / 60.0 + 0.005);
}

}  // namespace
