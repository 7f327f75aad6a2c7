#include "engine/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace engine {
namespace {

// Records what an animation state reports as "<animation>:<event>@<key time>" and
// "<animation>:complete", entry callbacks and state-wide ones alike (state-wide prefixed "*").
class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(testing::FixtureData()), state(data) {
        state.Event.Add([this](TrackEntry& entry, const SkeletonEvent& event) {
            log.push_back("*" + Describe(entry, event));
        });
        state.Complete.Add(
            [this](TrackEntry& entry) { log.push_back("*" + entry.GetAnimation().name + ":complete"); });
    }

    std::shared_ptr<TrackEntry> Play(const char* name, bool loop) {
        auto entry = state.SetAnimation(0, name, loop);
        entry->Event.Add(
            [this](TrackEntry& e, const SkeletonEvent& event) { log.push_back(Describe(e, event)); });
        entry->Complete.Add([this](TrackEntry& e) { log.push_back(e.GetAnimation().name + ":complete"); });
        return entry;
    }

    static std::string Describe(const TrackEntry& entry, const SkeletonEvent& event) {
        return entry.GetAnimation().name + ":" + event.data->name + "@" +
               std::to_string(event.time).substr(0, 4);
    }

    // Only the entry-level lines, which must be mirrored by the state-wide ones.
    std::vector<std::string> EntryLines() const {
        std::vector<std::string> lines;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i][0] != '*') {
                lines.push_back(log[i]);
                EXPECT_TRUE(i + 1 < log.size() && log[i + 1] == "*" + log[i])
                    << "no state-wide copy of " << log[i];
            }
        }
        return lines;
    }

    std::shared_ptr<const SkeletonData> data;
    AnimationState state;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(AnimationStateTest, SinglePlayFiresEachEventOnceThenCompletesOnce) {
    Play("attack1", false);
    state.Update(0.125f);
    EXPECT_TRUE(log.empty());
    state.Update(0.125f);  // exactly at the first key
    EXPECT_EQ(EntryLines(), (Lines{"attack1:hit@0.25"}));
    for (int i = 0; i < 10; ++i) {
        state.Update(0.125f);
    }
    EXPECT_EQ(EntryLines(),
              (Lines{"attack1:hit@0.25", "attack1:step@0.50", "attack1:hit@0.75", "attack1:complete"}));
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 1.0f);
}

TEST_F(AnimationStateTest, LoopCompletesAtEachLoopEndAndEventsAtZeroFireEachLoop) {
    Play("walking", true);
    for (int i = 0; i < 8; ++i) {
        state.Update(0.125f);
    }
    EXPECT_EQ(EntryLines(),
              (Lines{"walking:step@0.00", "walking:step@0.25", "walking:complete", "walking:step@0.00",
                     "walking:step@0.25", "walking:complete", "walking:step@0.00"}));
}

TEST_F(AnimationStateTest, LargeDeltaFiresEveryEventInOrder) {
    Play("attack1", true);
    state.Update(2.5f);
    EXPECT_EQ(EntryLines(),
              (Lines{"attack1:hit@0.25", "attack1:step@0.50", "attack1:hit@0.75", "attack1:complete",
                     "attack1:hit@0.25", "attack1:step@0.50", "attack1:hit@0.75", "attack1:complete",
                     "attack1:hit@0.25", "attack1:step@0.50"}));
    log.clear();
    Play("walking", true);
    state.Update(1e7f);  // a clock jump: bounded work, completions still counted per loop
    size_t completions = 0;
    for (const auto& line : log) {
        completions += line == "walking:complete" ? 1 : 0;
    }
    EXPECT_GE(completions, 1000u);
    EXPECT_LE(completions, 1001u);

    log.clear();
    Play("attack1", false);
    state.Update(100.0f);
    EXPECT_EQ(EntryLines(),
              (Lines{"attack1:hit@0.25", "attack1:step@0.50", "attack1:hit@0.75", "attack1:complete"}));
}

TEST_F(AnimationStateTest, ReplacedOrClearedEntriesReportNothingMore) {
    const auto walking = Play("walking", false);
    state.Update(0.375f);
    Play("idle", true);
    state.Update(1.0f);
    EXPECT_EQ(EntryLines(), (Lines{"walking:step@0.00", "walking:step@0.25"}));
    EXPECT_FALSE(walking->IsComplete());

    log.clear();
    Play("attack1", false);
    state.ClearTrack(0);
    state.Update(5.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, CallbackReplacingTheEntryStopsItsRemainingEvents) {
    auto attack = Play("attack1", true);
    attack->Event.Add([this](TrackEntry&, const SkeletonEvent&) { Play("idle", true); });
    state.Update(10.0f);  // many loops in one step, but the first event ends the attack
    EXPECT_EQ(log, (Lines{"attack1:hit@0.25"}));
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "idle");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f);

    log.clear();
    auto walking = Play("walking", false);
    walking->Complete.Add([this](TrackEntry&) { Play("attack1", false); });
    state.Update(1.0f);
    state.Update(0.25f);
    // The walk completes once; its state-wide copy is skipped because the entry was replaced.
    EXPECT_EQ(log,
              (Lines{"walking:step@0.00", "*walking:step@0.00", "walking:step@0.25", "*walking:step@0.25",
                     "walking:complete", "attack1:hit@0.25", "*attack1:hit@0.25"}));
}

TEST_F(AnimationStateTest, TimeScalesMultiplyAndZeroStandsStill) {
    auto attack = Play("attack1", false);
    state.SetTimeScale(0.0f);
    state.Update(0.125f);  // the first step still fires what lies at time 0: nothing here
    for (int i = 0; i < 100; ++i) {
        state.Update(1.0f);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(attack->TrackTime(), 0.0f);

    state.SetTimeScale(1.0f);
    state.Update(0.125f);
    attack->SetTimeScale(2.0f);  // changed mid-animation: the rest plays twice as fast
    state.Update(0.125f);
    EXPECT_FLOAT_EQ(attack->TrackTime(), 0.375f);
    state.SetTimeScale(2.0f);
    state.Update(0.125f);  // 0.125 * 2 * 2 = 0.5 more
    EXPECT_FLOAT_EQ(attack->TrackTime(), 0.875f);
    EXPECT_EQ(EntryLines(), (Lines{"attack1:hit@0.25", "attack1:step@0.50", "attack1:hit@0.75"}));
}

TEST_F(AnimationStateTest, UnknownAnimationLeavesTheTrackAlone) {
    Play("idle", true);
    EXPECT_EQ(state.SetAnimation(0, "fly", false), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "idle");
}

TEST_F(AnimationStateTest, RemovedListenerIsNotCalled) {
    auto entry = state.SetAnimation(0, "walking", true);
    int calls = 0;
    const auto id = entry->Event.Add([&](TrackEntry&, const SkeletonEvent&) { ++calls; });
    state.Update(0.0f);
    entry->Event.Remove(id);
    state.Update(0.5f);
    EXPECT_EQ(calls, 1);
}

// The state reuses entries that left their track once nobody holds them. A reused entry must
// start as a new one: no listeners, no time, not complete, its own loop and mix.
class ReusedEntryTest : public AnimationStateTest {
protected:
    std::shared_ptr<TrackEntry> PlayFresh(const char* name, bool loop, float mix) {
        auto entry = state.SetAnimation(0, name, loop);
        EXPECT_TRUE(entry->Event.Empty() && entry->Complete.Empty()) << name;
        EXPECT_EQ(entry->GetAnimation().name, name);
        EXPECT_EQ(entry->Loop(), loop);
        EXPECT_FLOAT_EQ(entry->TimeScale(), 1.0f);
        EXPECT_FLOAT_EQ(entry->MixDuration(), mix);
        EXPECT_FLOAT_EQ(entry->TrackTime(), 0.0f);
        EXPECT_FALSE(entry->IsComplete());
        handedOut.push_back(entry.get());
        return entry;
    }

    // A sped-up single attack replaced half way by a walk mixed in from it; what the listeners
    // reported and the bones' poses while mixing.
    std::vector<std::string> Round() {
        log.clear();
        std::vector<std::string> seen;
        auto attack = PlayFresh("attack1", false, 0.0f);
        attack->Event.Add(
            [this](TrackEntry& e, const SkeletonEvent& event) { log.push_back(Describe(e, event)); });
        attack->Complete.Add([this](TrackEntry& e) { log.push_back(e.GetAnimation().name + ":complete"); });
        attack->SetTimeScale(2.0f);
        attack->SetLoop(true);
        state.Update(0.625f);  // past its first loop's end
        attack.reset();
        auto walking = PlayFresh("walking", true, 0.5f);
        walking->Event.Add(
            [this](TrackEntry& e, const SkeletonEvent& event) { log.push_back(Describe(e, event)); });
        for (int i = 0; i < 3; ++i) {
            state.Update(0.25f);
            state.Apply(skeleton);
            seen.push_back(std::to_string(skeleton.FindBone("arm")->rotation) + " " +
                           std::to_string(skeleton.FindBone("body")->y));
        }
        seen.insert(seen.end(), log.begin(), log.end());
        return seen;
    }

    Skeleton skeleton{data};
    std::vector<const TrackEntry*> handedOut;
};

TEST_F(ReusedEntryTest, AReusedEntryPlaysExactlyAsANewOne) {
    state.SetMix("attack1", "walking", 0.5f);
    const std::vector<std::string> first = Round();
    const std::vector<const TrackEntry*> firstEntries = handedOut;
    handedOut.clear();
    EXPECT_EQ(Round(), first);
    EXPECT_EQ(Round(), first);
    // The later rounds played on the first round's entries.
    for (const TrackEntry* entry : handedOut) {
        EXPECT_NE(std::find(firstEntries.begin(), firstEntries.end(), entry), firstEntries.end());
    }
    // Half way through the mix from the attack (arm at 45), then the walk alone; the attack's loop
    // and its next hit, the walk's steps, each also state-wide.
    ASSERT_EQ(first.size(), 3u + 2 * 5u + 2 * 4u + 1u);
    EXPECT_EQ(first[0], "22.500000 12.000000");
    EXPECT_EQ(first[3], "attack1:hit@0.25");
    EXPECT_EQ(first.back(), "*walking:step@0.25");
}

TEST_F(ReusedEntryTest, AnEntryStillHeldIsNeverReusedAndKeepsItsListenersForItsHolder) {
    auto held = PlayFresh("attack1", false, 0.0f);
    int calls = 0;
    const auto id = held->Complete.Add([&](TrackEntry&) { ++calls; });
    for (int i = 0; i < 20; ++i) {
        PlayFresh(i % 2 == 0 ? "walking" : "idle", true, 0.0f);
        state.Update(0.5f);
        state.ClearTrack(i % 3 == 0 ? 0 : 1);
    }
    EXPECT_EQ(std::count(handedOut.begin(), handedOut.end(), held.get()), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(held->Complete.Empty());
    held->Complete.Remove(id);  // what a view does with its last attack's entry
    EXPECT_TRUE(held->Complete.Empty());

    // Let go, it plays again, clean: with every later entry held, the spares run out first.
    const TrackEntry* address = held.get();
    held.reset();
    std::vector<std::shared_ptr<TrackEntry>> holding;
    for (int i = 0; i < 10 && handedOut.back() != address; ++i) {
        holding.push_back(PlayFresh("walking", true, 0.0f));
    }
    EXPECT_EQ(handedOut.back(), address);
}

}  // namespace
}  // namespace engine
