// The piece exchange popup over the UI root on tier C, a frame at a time: the thirteen heroes'
// figures in the unit render grid (all thirteen rows show at once, seven to a line), waiting in
// place, the grid's camera drawing them into its texture and the rows showing them with their two
// trades, all drawn by the software renderer at 1280 x 720. Goal: the figures within 4 ms a frame
// (`figures_ms`: the grid's own pass; the whole frame is the benchmark's time).

#include <benchmark/benchmark.h>

#include "battleview/units/unit_view_makers.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "ui/popup/popup_manager.h"
#include "ui/units/shard_exchange_popup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ExchangePopupStage {
public:
    ExchangePopupStage() {
        battleview_bench::PreparePopupStage();
        ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroPieceExchangePopup, true,
                                      ui::PopupAddType::Overlap);
        for (int i = 0; i < 30; ++i) {
            m_runtime.Tick(kFrame);
        }
        m_popup = ui::PieceExchangePopup::Instance();
    }

    int Rows() const { return m_popup != nullptr && m_popup->Grid ? m_popup->Grid->Count() : 0; }

    // The figures the popup's rows show.
    int Figures() const {
        int figures = 0;
        if (m_popup == nullptr || !m_popup->Grid) {
            return figures;
        }
        m_popup->Grid->IterateAction<ui::PieceExchangeCell>(
            [&figures](ui::PieceExchangeCell& cell) { figures += cell.View() != nullptr ? 1 : 0; });
        return figures;
    }

    void Step() { m_runtime.Tick(kFrame); }

private:
    engine::Runtime m_runtime;
    battleview::SkeletonUnitViewMakers m_makers;
    ui::PieceExchangePopup* m_popup = nullptr;
};

void BM_PieceExchangePopupTierDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ExchangePopupStage stage;
    battleview_bench::DrawPopupFigures(state, stage);
    state.counters["rows"] = stage.Rows();
}
BENCHMARK(BM_PieceExchangePopupTierDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
