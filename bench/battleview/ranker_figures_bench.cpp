// A ranker with every hero (65, thirteen in each tier) in the ranker statistics rows, a frame at
// a time: each figure's routine fading it in, waiting and walking about its row, and the
// figures' skeletons animated by the engine's frame, without drawing. Goal: the frame's logic
// within 1 ms ("logic_ms"; "figures" the figures shown).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "battleview/units/unit_view_makers.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/json/zr_json.h"
#include "game/battle/common/hero_serializer.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/ranker_stat_popup.h"
#include "ui/popups/ranker_stat_view.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalSeconds = 0.001;

std::string EveryHero() {
    std::string heroes;
    for (int32_t index = 0; index < game::HeroSerializer::kHeroCount; ++index) {
        heroes += (index == 0 ? "" : ",") + std::to_string(index);
    }
    return R"({"c":{"att":"1"},"heros":[)" + heroes + R"(],"hblevel":[1,2,3,4,5,6,7,8,9,10,11,12,13]})";
}

class RankerFiguresStage {
public:
    RankerFiguresStage() {
        battleview_bench::PreparePopupStage();
        m_popup = ui::PopupManager::Create<ui::RankerStatPopup>(ui::ZrPopupType::RankerStatPopup);
        if (m_popup != nullptr) {
            m_popup->m_targetInfo = framework::ZrJson::ParseJson(R"({"n":"Ranker","r":1})");
            m_popup->m_serial = std::make_shared<game::HeroSerializer>(EveryHero());
        }
        // Opened, faded in and walking.
        for (int i = 0; i < 120; ++i) {
            Step();
        }
    }

    int Figures() const {
        int figures = 0;
        if (m_popup != nullptr && m_popup->Grid) {
            m_popup->Grid->IterateAction<ui::RankerStatPopupCell>([&figures](ui::RankerStatPopupCell& row) {
                for (game::HeroUnitViewPort* figure : row.Figures()) {
                    figures += figure != nullptr && figure->ActiveSelf() ? 1 : 0;
                }
            });
        }
        return figures;
    }

    void Step() { m_runtime.Tick(kFrame); }

private:
    engine::Runtime m_runtime;
    battleview::SkeletonUnitViewMakers m_makers;
    ui::RankerStatPopup* m_popup = nullptr;
};

void BM_RankerFiguresLogic(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    RankerFiguresStage stage;
    const int figures = stage.Figures();
    if (figures == 0) {
        state.SkipWithError("no figures: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["figures"] = figures;
    state.counters["logic_ms"] = 1000.0 * seconds / frames;
    state.counters["of_goal"] = seconds / frames / kGoalSeconds;
}
BENCHMARK(BM_RankerFiguresLogic)->Unit(benchmark::kMillisecond);

}  // namespace
