// The hero research popup over the UI root on a full tier C (the captain and all thirteen heroes,
// 14 rows), a frame at a time: the rows' figures in the unit render grid, waiting in place, the
// grid's camera drawing them into its texture and the rows showing them with their skill slots,
// all drawn by the software renderer at 1280 x 720. Goal: the figures within 4 ms a frame
// (`figures_ms`: the grid's own pass; the whole frame is the benchmark's time).

#include <benchmark/benchmark.h>

#include <chrono>

#include "battleview/units/unit_view_makers.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "ui/popup/popup_manager.h"
#include "ui/render/unit_render_texture.h"
#include "ui/root/ui_root.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_research_popup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ResearchPopupStage {
public:
    ResearchPopupStage() {
        battleview_bench::PreparePopupStage();
        for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
            game::HeroStoreStatus::Instance().Get(type)->Open(0);
        }
        ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroResearchPopup, true, ui::PopupAddType::Overlap);
        for (int i = 0; i < 30; ++i) {
            m_runtime.Tick(kFrame);
        }
        m_popup = ui::HeroResearchPopup::Instance();
    }

    int Rows() const { return m_popup != nullptr && m_popup->Grid ? m_popup->Grid->Count() : 0; }

    // The figures the popup's cells show.
    int Figures() const {
        int figures = 0;
        if (m_popup == nullptr || !m_popup->Grid) {
            return figures;
        }
        m_popup->Grid->IterateAction<ui::HeroResearchPopupCelll>(
            [&figures](ui::HeroResearchPopupCelll& cell) { figures += cell.Portrait() != nullptr ? 1 : 0; });
        return figures;
    }

    void Step() { m_runtime.Tick(kFrame); }

private:
    engine::Runtime m_runtime;
    battleview::SkeletonUnitViewMakers m_makers;
    ui::HeroResearchPopup* m_popup = nullptr;
};

void BM_HeroResearchPopupFullTierDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ResearchPopupStage stage;
    battleview_bench::DrawPopupFigures(state, stage);
    state.counters["rows"] = stage.Rows();
}
BENCHMARK(BM_HeroResearchPopupFullTierDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
