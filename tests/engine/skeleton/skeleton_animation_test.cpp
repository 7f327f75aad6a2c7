/*
 * Runs the skeleton component inside a live Runtime and checks what reaches its animation state
 * and its quads after a tick. Frame time passes through the global time scale and the component's
 * own before it moves the track, while skin and colour show up in the collected quads. The later
 * tests cover the library that caches skeleton files by path and the templates registered from
 * those files.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_library.h"
#include "engine/skeleton/skeleton_templates.h"
#include "tests/engine/skeleton/skeleton_fixture.h"

namespace engine {
namespace {

TEST(SkeletonAnimation, AdvancesByTheScaledFrameTimesItsOwnTimeScale) {
    Runtime runtime;
    auto* object = GameObject::Create("unit");
    auto* animation = object->AddComponent<SkeletonAnimation>(testing::FixtureData());
    std::vector<float> hits;
    auto entry = animation->State().SetAnimation(0, "attack1", false);
    // Records every event whatever its name, so the "step" at 0.5 counts among the hits as well.
    entry->Event.Add([&](TrackEntry& e, const SkeletonEvent&) { hits.push_back(e.TrackTime()); });

    animation->SetTimeScale(2.0f);
    runtime.Tick(0.125f);  // 0.25 s of animation: the first hit
    EXPECT_EQ(hits.size(), 1u);
    // A global scale of 0 must hold the track at 0.25 through all ten ticks, whatever the
    // component's own scale.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        runtime.Tick(0.125f);
    }
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    Time::SetTimeScale(1.0f);
    runtime.Tick(0.25f);
    // 0.25 * 2 moves the track from 0.25 to 0.75, passing the step at 0.5 and landing on the hit
    // at 0.75: 1 + 2 = 3. The animation lasts 1.0, so it isn't complete yet.
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_FALSE(entry->IsComplete());
}

TEST(SkeletonAnimation, TintAndSkinReachTheDrawnQuads) {
    Runtime runtime;
    auto* animation = GameObject::Create("unit")->AddComponent<SkeletonAnimation>(testing::FixtureData());
    ASSERT_TRUE(animation->SetSkin("blue"));
    animation->SetColor({1, 1, 1, 0.5f});
    runtime.Tick(0.02f);
    const auto& quads = animation->Quads();
    ASSERT_EQ(quads.size(), 3u);  // body, sword, pet
    EXPECT_EQ(quads[1].attachment->name, "sword");
    // The blue skin's own colour (0, 0, 1, 1) times the tint's alpha of 0.5.
    EXPECT_EQ(quads[1].color, (Rgba{0, 0, 1, 0.5f}));
    // The body's 20 x 20 region sits on its bone at (0, 10).
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, -10.0f);
    EXPECT_FLOAT_EQ(quads[0].corners[0].y, 20.0f);
    EXPECT_FALSE(animation->SetSkin("gold"));
    animation->SetColor({1, 1, 1, 0});
    runtime.Tick(0.02f);
    // A fully transparent skeleton yields no quads at all, so nothing invisible is sent to be
    // drawn.
    EXPECT_TRUE(animation->Quads().empty());
}

TEST(SkeletonLibrary, LoadsOnceAndReportsMissingFilesOnce) {
    // The cache outlives a single test, so it is emptied first to make the loads below start from
    // the files.
    SkeletonLibrary::Clear();
    const auto novice = SkeletonLibrary::Load("Prefab/Heros/heros_novice");
    ASSERT_TRUE(novice) << novice.error;
    EXPECT_NE(novice.data->FindSkin("human_00"), nullptr);
    EXPECT_EQ(SkeletonLibrary::Load("Prefab/Heros/heros_novice").data, novice.data);

    LogCapture capture;
    EXPECT_FALSE(SkeletonLibrary::Load("Prefab/Heros/nobody"));
    EXPECT_FALSE(SkeletonLibrary::Load("Prefab/Heros/nobody"));
    // Two failed loads but one error: the failure is remembered as well as the success.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);

    Runtime runtime;
    auto* animation = GameObject::Create("hero")->AddComponent<SkeletonAnimation>();
    ASSERT_TRUE(animation->Load("Prefab/Heros/heros_01"));
    const auto missing = animation->Load("Prefab/Heros/nobody");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("nobody"), std::string::npos);
    // A failed load leaves the component with the skeleton it had.
    EXPECT_EQ(animation->Data().name, "heros_01");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SkeletonTemplates, EverySkeletonFileBecomesATemplateTheGameCanDress) {
    Runtime runtime;
    int dressed = 0;
    const int count = RegisterSkeletonTemplates([&](GameObject& root, SkeletonAnimation& skeleton) {
        ++dressed;
        EXPECT_EQ(skeleton.gameObject(), &root);
    });
    EXPECT_GT(count, 30);
    ASSERT_TRUE(Templates::Has("Prefab/Dragons/dragon_02_04"));
    auto* dragon = Templates::Instantiate("Prefab/Dragons/dragon_02_04");
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->Name(), "dragon_02_04");
    auto* skeleton = dragon->GetComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->SetSkin("dragon_4"));
    // More than 30 templates were registered but only one was instantiated, so dressing isn't run
    // for each registered file.
    EXPECT_EQ(dressed, 1);
}

}  // namespace
}  // namespace engine
