// 200 skeletons a frame: animating them (advance, pose, world transforms, quads), and animating
// and drawing them headless on the software renderer.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/skeleton/skeleton_geometry.h"
#include "engine/skeleton/skeleton_library.h"

namespace {

// Animates 200 skeletons a frame, each an Instance that pairs a pose with the playback state built
// from the same data. The order within a frame matters: the state advances, is applied to the
// skeleton, the world transforms are computed from that pose, and the quads are collected from
// those transforms. The first benchmark stops there; the second also draws and presents, so the
// difference is the cost of drawing. An empty list from MakeInstances means that the run has
// already been marked as skipped, and the callers just return.
struct Instance {
    std::unique_ptr<engine::Skeleton> skeleton;
    std::unique_ptr<engine::AnimationState> state;
};

std::vector<Instance> MakeInstances(benchmark::State& state) {
    const char* templates[] = {"Prefab/Heros/heros_01", "Prefab/Heros/heros_07", "Prefab/Monsters/monster_03",
                               "Prefab/Monsters/BigZombie", "Prefab/Dragons/dragon_01_03"};
    const char* animations[] = {"idle", "walking", "attack1", "attack"};
    std::vector<Instance> instances;
    for (int i = 0; i < 200; ++i) {
        // Five templates and four animations share no factor, so the indices run through all 20
        // pairings, ten times each: i = 0 is heros_01 with idle, i = 5 is heros_01 with walking.
        const auto data = engine::SkeletonLibrary::Load(templates[i % 5]);
        if (!data) {
            state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
            return {};
        }
        Instance instance{std::make_unique<engine::Skeleton>(data.data),
                          std::make_unique<engine::AnimationState>(data.data)};
        // The animation names aren't shared by every skeleton. Where this one is refused, idle is
        // looped instead, so that the instance still has something to play.
        if (!instance.state->SetAnimation(0, animations[i % 4], true)) {
            instance.state->SetAnimation(0, "idle", true);
        }
        instances.push_back(std::move(instance));
    }
    return instances;
}

void BM_Animate200Skeletons(benchmark::State& state) {
    auto instances = MakeInstances(state);
    if (instances.empty()) {
        return;
    }
    // Declared outside the loops so that its memory is reused from one skeleton to the next.
    std::vector<engine::SkeletonQuad> quads;
    size_t drawn = 0;
    for (auto _ : state) {
        for (auto& instance : instances) {
            instance.state->Update(1.0f / 60.0f);
            instance.state->Apply(*instance.skeleton);
            instance.skeleton->UpdateWorldTransform();
            engine::CollectSkeletonQuads(*instance.skeleton, quads);
            drawn += quads.size();
        }
    }
    benchmark::DoNotOptimize(drawn);
    // The 200 repeats the count in MakeInstances; change them together, or the rate per skeleton
    // is wrong.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Animate200Skeletons)->Unit(benchmark::kMicrosecond);

void BM_AnimateAndDraw200Skeletons(benchmark::State& state) {
    auto instances = MakeInstances(state);
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (instances.empty() || !renderer) {
        return;
    }
    // Every instance is drawn with the first one's atlas, so all the templates listed above must
    // have their images in that one.
    engine::Atlas& atlas = engine::SkeletonAtlas(instances.front().skeleton->Data().atlas);
    std::vector<engine::SkeletonQuad> quads;
    for (auto _ : state) {
        renderer->Clear(engine::Color::Black());
        for (size_t i = 0; i < instances.size(); ++i) {
            auto& instance = instances[i];
            instance.state->Update(1.0f / 60.0f);
            instance.state->Apply(*instance.skeleton);
            instance.skeleton->UpdateWorldTransform();
            engine::CollectSkeletonQuads(*instance.skeleton, quads);
            // Twenty columns by ten rows. The last, i = 199, stands at x = 40 + 19 * 62 = 1218 and
            // y = 100 + 9 * 64 = 676, inside the 1280 x 720 surface.
            const float x = 40.0f + static_cast<float>(i % 20) * 62.0f;
            const float y = 100.0f + static_cast<float>(i / 20) * 64.0f;
            // Scales to 0.6 and flips y, because the surface's y grows downwards.
            engine::DrawSkeletonQuads(*renderer, quads, atlas, engine::Affine2{0.6f, 0, 0, -0.6f, x, y},
                                      engine::Color::White());
        }
        renderer->Present();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_AnimateAndDraw200Skeletons)->Unit(benchmark::kMillisecond);

}  // namespace
