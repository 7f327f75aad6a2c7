// The parallel movements of a frame with 2,000 missiles and 2,000 damage numbers (and 20,000 and
// 100,000 to see where the workers pay): each job on one thread, over the workers in chunks of
// 512, and as the game runs it; then whole frames through the pooled views (show, step, land,
// give back), counting the heap allocations a warm frame makes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "battleview/effects/damage_effect_jobs.h"
#include "battleview/effects/damage_numbers.h"
#include "battleview/effects/sprite_missile_view.h"
#include "battleview/effects/unit_missile_view_job.h"
#include "battleview/units/hero_unit_view.h"
#include "bench/battleview/bench_heroes.h"
#include "bench/battleview/heap_allocations.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"
#include "game/ports/dungeon_view_port.h"

namespace {

constexpr int kCount = 2000;
constexpr float kDelta = 1.0f / 30.0f;

// Transforms scattered over the screen, with the per-index arrays of both kinds of job.
struct JobData {
    explicit JobData(int count) {
        for (int i = 0; i < count; ++i) {
            auto* object = engine::GameObject::Create("T");
            const float a = static_cast<float>(i) * 0.61803f;
            object->transform()->SetLocalPosition({std::cos(a) * 500.0f, std::sin(a) * 300.0f, 0.0f});
            transforms.push_back(object->transform());
            directions.push_back({std::cos(a * 3.0f), std::sin(a * 3.0f), 0.0f});
            destinations.push_back({1.0e7f, 1.0e7f, 0.0f});
            speed.push_back(600 + i % 1200);
            fromEnemy.push_back(static_cast<uint8_t>(i % 2));
        }
        isCompleted.assign(transforms.size(), 0);
        fade.assign(transforms.size(), 1.0f);
        time.assign(transforms.size(), 0.0f);
        velocity.assign(transforms.size(), 12.0f);
    }
    engine::Runtime runtime;
    std::vector<engine::Transform*> transforms;
    std::vector<engine::Vector3> directions;
    std::vector<engine::Vector3> destinations;
    std::vector<int32_t> speed;
    std::vector<uint8_t> isCompleted;
    std::vector<float> fade;
    std::vector<float> time;
    std::vector<float> velocity;
    std::vector<uint8_t> fromEnemy;
};

// How a job runs: its indexes one after another on this thread, spread over the workers in
// chunks of 512, or as the game runs it (inline up to the job's grain, spread beyond).
enum Mode { kOneThread = 0, kWorkers512 = 1, kAsInGame = 2 };

template <typename Job>
void RunJob(const Job& job, const std::vector<engine::Transform*>& transforms, int64_t mode) {
    if (mode == kOneThread) {
        for (size_t i = 0; i < transforms.size(); ++i) {
            job.Execute(i, *transforms[i]);
        }
    } else if (mode == kWorkers512) {
        job.Run(transforms, 512);
    } else {
        job.Run(transforms);
    }
}

void JobArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "count"});
    for (const int64_t count : {2000, 20000, 100000}) {
        for (const int64_t mode : {kOneThread, kWorkers512, kAsInGame}) {
            b->Args({mode, count});
        }
    }
}

void BM_MissileJob(benchmark::State& state) {
    JobData data(static_cast<int>(state.range(1)));
    const battleview::UnitMissileViewJob job{data.isCompleted, data.directions, data.destinations, data.speed,
                                             kDelta};
    for (auto _ : state) {
        RunJob(job, data.transforms, state.range(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_MissileJob)->Apply(JobArgs)->Unit(benchmark::kMicrosecond);

void BM_TowerNumbersJob(benchmark::State& state) {
    JobData data(static_cast<int>(state.range(1)));
    const battleview::TowerDamageEffectJob job{data.fade, data.time, data.velocity, data.fromEnemy, kDelta};
    for (auto _ : state) {
        RunJob(job, data.transforms, state.range(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_TowerNumbersJob)->Apply(JobArgs)->Unit(benchmark::kMicrosecond);

void BM_DungeonNumbersJob(benchmark::State& state) {
    JobData data(static_cast<int>(state.range(1)));
    const battleview::DungeonDamageEffectJob job{data.time, data.velocity, data.fromEnemy, kDelta};
    for (auto _ : state) {
        RunJob(job, data.transforms, state.range(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}
BENCHMARK(BM_DungeonNumbersJob)->Apply(JobArgs)->Unit(benchmark::kMicrosecond);

// A battle screen with a shooter, a far target and the dungeon's panels.
class EffectsStage : public game::DungeonViewPort {
public:
    EffectsStage() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::GameObject::Create("Director")->AddComponent<battleview_bench::BenchDirector>();
        auto* root = engine::GameObject::Create("Battle");
        root->AddComponent<engine::UICamera>();
        root->AddComponent<engine::Panel>();
        panel = engine::GameObject::Create("EffectPanel", root)->transform();
        target = engine::GameObject::Create("Target", panel)->transform();
        target->SetLocalPosition({600.0f, 0.0f, 0.0f});
        start = engine::GameObject::Create("Start", panel)->transform();
        shooter = battleview::HeroUnitView::Make(game::HeroSkin{"heros_02", "c_0", 0});
        if (shooter) {
            shooter->SetParent(panel);
            shooter->SetPosition({-600.0f, 0.0f, 0.0f});
            shooter->SetDirection(game::UnitDirection::Right);
        }
        m_installed = Install(*this);
        m_runtime.Tick(kDelta);
    }
    engine::Transform* EffectPanel() override { return panel; }
    engine::Transform* DungeonDamageEffectPosition() override { return start; }

    engine::Runtime m_runtime;
    engine::Transform* panel = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* start = nullptr;
    std::shared_ptr<battleview::HeroUnitView> shooter;
    long landed = 0;

private:
    framework::HookHandle m_installed;
};

// 2,000 missiles in flight, each landing after 24 steps and replaced by a new one: the step of the
// director with its landings, the pools giving the missiles back and out again.
void BM_MissilesFrame(benchmark::State& state) {
    EffectsStage stage;
    if (!stage.shooter) {
        state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    const int frames = 24;
    // A flight of 1,200 units at 1,500 a second: 24 steps of 1/30 s.
    const auto fire = [&stage] {
        battleview::SpriteMissileView* missile =
            battleview::SpriteMissileView::Get({"missile_arrow", 1.0f, 0, 0, 1500});
        missile->Place(*stage.shooter, game::BattleStage::Dungeon, std::nullopt);
        missile->Fire(stage.panel, stage.target, [&stage] { ++stage.landed; }, {});
    };
    for (int i = 0; i < kCount; ++i) {
        fire();
        if (i % (kCount / frames) == 0) {
            battleview::SpriteMissileView::DoUpdateParallel(kDelta);
        }
    }
    for (int warm = 0; warm < 3 * frames; ++warm) {
        const long before = stage.landed;
        battleview::SpriteMissileView::DoUpdateParallel(kDelta);
        for (long i = before; i < stage.landed; ++i) {
            fire();
        }
    }
    const long allocationsBefore = battleview_bench::HeapAllocations();
    for (auto _ : state) {
        const long before = stage.landed;
        battleview::SpriteMissileView::DoUpdateParallel(kDelta);
        for (long i = before; i < stage.landed; ++i) {
            fire();
        }
    }
    state.counters["in_flight"] =
        static_cast<double>(battleview::SpriteMissileView::ActiveCount(game::ScreenStage::Dungeon));
    state.counters["allocs_per_frame"] =
        static_cast<double>(battleview_bench::HeapAllocations() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_MissilesFrame)->Unit(benchmark::kMicrosecond);

// About 2,000 dungeon numbers up at once: 84 shown a frame, each gone after 0.8 s, all moved by
// the dungeon job.
void BM_DungeonNumbersFrame(benchmark::State& state) {
    EffectsStage stage;
    constexpr int kShownPerFrame = 84;
    const auto frame = [&stage](int64_t hit) {
        for (int i = 0; i < kShownPerFrame; ++i) {
            battleview::DungeonDamageEffect::Show(hit + i, i % 5 == 0, false, stage.target,
                                                  static_cast<game::PetAttackType>(i % 3));
        }
        battleview::DungeonDamageEffect::DoUpdateParallel(kDelta);
    };
    int64_t hit = 1000;
    for (int warm = 0; warm < 60; ++warm) {
        frame(hit += 97);
    }
    const long allocationsBefore = battleview_bench::HeapAllocations();
    for (auto _ : state) {
        frame(hit += 97);
    }
    state.counters["numbers_up"] =
        static_cast<double>(battleview::DungeonDamageEffect::ActiveEffects().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(battleview_bench::HeapAllocations() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_DungeonNumbersFrame)->Unit(benchmark::kMicrosecond);

// The tower's numbers: 2,000 up, all moved by their job each frame (steps of no time, so none
// leaves), against the same step on one thread through the job's body.
void BM_TowerNumbersFrame(benchmark::State& state) {
    EffectsStage stage;
    for (int i = 0; i < kCount; ++i) {
        battleview::TowerDamageEffect::Show(i, false, i % 2 == 0, stage.target, stage.panel,
                                            game::PetAttackType::None);
    }
    battleview::TowerDamageEffect::DoUpdateParallel(0.0f);
    const long allocationsBefore = battleview_bench::HeapAllocations();
    for (auto _ : state) {
        battleview::TowerDamageEffect::DoUpdateParallel(0.0f);
    }
    state.counters["numbers_up"] = static_cast<double>(battleview::TowerDamageEffect::ActiveEffects().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(battleview_bench::HeapAllocations() - allocationsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_TowerNumbersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
