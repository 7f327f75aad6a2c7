// The hero store upgrade popup over the UI root, a frame at a time: its five heroes and the
// evolved-skin previews of tiers C to A standing in the unit render grid, waiting in place, the
// grid's camera drawing them into its texture and the popup's cells showing them, all drawn by
// the software renderer at 1280 x 720. Goal: the figures within 4 ms a frame (`figures_ms`: the
// grid's own pass into its texture; the whole frame, the popup's window and cells with it, is the
// benchmark's time).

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
#include "game/town/hero_upgrade.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "ui/render/unit_render_texture.h"
#include "ui/root/ui_root.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_store_upgrade_popup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StorePopupStage {
public:
    StorePopupStage() {
        battleview_bench::PreparePopupStage();
        for (int32_t tier = 0; tier < game::NumberOfHeroTiers; ++tier) {
            game::HeroStoreStatus::Instance().Get(0)->Open(tier);
        }
        game::HeroUpgrade::MarkGuideShown();
        m_popup = ui::HeroStoreUpgradePopup::Show(0, 0);
        for (int i = 0; i < 30; ++i) {
            m_runtime.Tick(kFrame);
        }
    }

    // The figures the popup's cells show.
    int Figures() const {
        int figures = 0;
        if (m_popup == nullptr || !m_popup->Grid) {
            return figures;
        }
        m_popup->Grid->IterateAction<ui::HeroStoreUpgradePopupCell>([&figures](
                                                                        ui::HeroStoreUpgradePopupCell& cell) {
            figures += (cell.CurrentHeroView() != nullptr ? 1 : 0) + (cell.SkinPreview() != nullptr ? 1 : 0);
        });
        return figures;
    }

    void Step() { m_runtime.Tick(kFrame); }

private:
    engine::Runtime m_runtime;
    battleview::SkeletonUnitViewMakers m_makers;
    ui::HeroStoreUpgradePopup* m_popup = nullptr;
};

void BM_HeroStorePopupFiguresDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    StorePopupStage stage;
    battleview_bench::DrawPopupFigures(state, stage);
}
BENCHMARK(BM_HeroStorePopupFiguresDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
