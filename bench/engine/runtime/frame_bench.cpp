// The frame loop's own cost: 10,000 script components and 1,000 routines, and a scene load.

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

// Times Runtime::Tick over 1,000 objects with ten Tickers each, and the replacing of one scene by
// another. The two frame benchmarks differ only in what their routines wait for, so the gap
// between them is the price of resuming 1,000 routines. Each has one tick before the loop, which
// keeps first-frame work out of the figures.
class Ticker : public engine::Behaviour {
public:
    // Both overrides add to it, so it isn't a count of frames.
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
};

engine::Routine EveryFrame() {
    for (;;) {
        co_await engine::NextFrame{};
    }
}

// At 0.016 s a tick the wait lasts about 62,500 ticks, so in nearly every measured frame these
// routines are waiting and none resumes.
engine::Routine LongWait() {
    for (;;) {
        co_await engine::WaitForSeconds{1000.0f};
    }
}

void Populate(bool routinesEveryFrame) {
    for (int o = 0; o < 1000; ++o) {
        engine::GameObject* object = engine::GameObject::Create("Object");
        for (int c = 0; c < 10; ++c) {
            Ticker* ticker = object->AddComponent<Ticker>();
            // Only the first of an object's ten components starts a routine, which makes 1,000
            // routines for 10,000 components.
            if (c == 0) {
                ticker->StartRoutine(routinesEveryFrame ? EveryFrame() : LongWait());
            }
        }
    }
}

void BM_Frame_10kComponents_1kRoutinesResumingEachFrame(benchmark::State& state) {
    engine::Runtime runtime;
    Populate(true);
    runtime.Tick(0.016f);
    for (auto _ : state) {
        runtime.Tick(0.016f);
    }
}
BENCHMARK(BM_Frame_10kComponents_1kRoutinesResumingEachFrame)->Unit(benchmark::kMicrosecond);

void BM_Frame_10kComponents_1kRoutinesWaitingSeconds(benchmark::State& state) {
    engine::Runtime runtime;
    Populate(false);
    runtime.Tick(0.016f);
    for (auto _ : state) {
        runtime.Tick(0.016f);
    }
}
BENCHMARK(BM_Frame_10kComponents_1kRoutinesWaitingSeconds)->Unit(benchmark::kMicrosecond);

void BuildScene() {
    for (int o = 0; o < 1000; ++o) {
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        parent->AddComponent<Ticker>();
        // Two children and their parent make three objects a round, 3,000 in all.
        for (int c = 0; c < 2; ++c) {
            engine::GameObject::Create("Child", parent)->AddComponent<Ticker>();
        }
    }
}

// Loading a scene of 3,000 objects with a component each, replacing the previous one.
void BM_SceneLoad_3kObjects(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneManager::Register("Bench", BuildScene);
    engine::SceneManager::SetLoadFrames(1);
    for (auto _ : state) {
        engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync("Bench");
        // The load advances through the ticks, so the measured time includes every frame needed
        // until the operation is done.
        while (!op.IsDone()) {
            runtime.Tick(0.016f);
        }
    }
}
BENCHMARK(BM_SceneLoad_3kObjects)->Unit(benchmark::kMillisecond);

}  // namespace
