// The shop's skin tab at its fullest: nine rows of two figures (before and after the skin), the
// eighteen figures idling in the unit grid's cells and shown through one texture widget each, as
// ShopPopupSkinTabCell places them; drawn by the software renderer at 1280 x 720. Goal: 2 ms a
// frame (`of_budget`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battleview/units/hero_unit_view.h"
#include "engine/core/log.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"
#include "ui/popups/shop_unit_figure.h"
#include "ui/render/unit_render_texture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRows = 9;
constexpr double kBudgetMs = 2.0;

class BenchDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown"; }
    std::string locale() override { return "KR"; }
    // The callback is dropped without being called, so code that waits for a coupon's answer would
    // get none here.
    void Coupon(std::string, CouponCallback) override {}
};

// The scene is built once in the constructor and then stepped. m_runtime is declared first, so it
// exists before the constructor body creates objects, and it is destroyed after m_figures has
// released its figures.
class SkinTabStage {
public:
    explicit SkinTabStage(int rows = kRows) {
        engine::GameObject::Create("Director")->AddComponent<BenchDirector>();
        auto* root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::UICamera>()->clearColor = engine::Color(0.2f, 0.18f, 0.24f);
        root->AddComponent<engine::Panel>();
        ui::UnitRenderTexture* grid = ui::UnitRenderTexture::Create(root);
        grid->StartJob();
        const char* tiers[] = {"c", "b", "a"};
        for (int row = 0; row < rows; ++row) {
            // Pads the number to two digits: row 0 gives heros_01 and row 8 gives heros_09.
            const std::string prefab = "heros_" + std::string(row < 9 ? "0" : "") + std::to_string(row + 1);
            const std::string tier = tiers[row % 3];
            for (int step = 0; step < 2; ++step) {
                // The tier repeats every three rows and the step picks the look: row 4, step 1
                // asks for heros_05 with b_1 and 1.
                auto figure = battleview::HeroUnitView::Make(
                    game::HeroSkin{prefab, tier + "_" + std::to_string(step), step});
                // A figure that can't be made is left out rather than ending the build; the count
                // then falls short and Ready() reports it.
                if (!figure) {
                    continue;
                }
                auto* picture =
                    engine::GameObject::Create("Figure", root)->AddComponent<engine::TextureWidget>();
                // Two columns, at x -560 and -420, with rows 70 apart from y 300 down to -260 for
                // the ninth.
                picture->transform()->SetLocalPosition({-560.0f + 140.0f * static_cast<float>(step),
                                                        300.0f - 70.0f * static_cast<float>(row), 0});
                picture->SetDimensions(ui::kShopFigureWidth, ui::kShopFigureHeight);
                // The index gives each figure its own cell: row 0 takes 0 and 1, row 8 takes 16
                // and 17. A figure that isn't placed is not kept.
                if (ui::PlaceShopFigure(figure.get(), picture, 2 * row + step)) {
                    figure->WaitingMotion();
                    figure->SetDirection(game::UnitDirection::Right);
                    figure->PetVisible(false);
                    m_figures.push_back(std::move(figure));
                }
            }
        }
    }

    // Compares with kRows, not with the rows the constructor was given, so a stage built with 0
    // rows is never ready.
    bool Ready() const { return m_figures.size() == 2 * kRows; }
    void Step() { m_runtime.Tick(kFrame); }

private:
    engine::Runtime m_runtime;
    std::vector<std::shared_ptr<battleview::HeroUnitView>> m_figures;
};

void BM_ShopSkinTabFiguresDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    SkinTabStage stage;
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!stage.Ready() || !renderer) {
        state.SkipWithError("skeleton files not found: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    engine::UICamera::RenderAll(*renderer);  // the first frame makes the textures
    renderer->Present();
    double drawn = 0;
    for (auto _ : state) {
        // The step stays outside the clock: draw_ms covers only rendering and presenting, while
        // the benchmark's own time includes the step too.
        stage.Step();
        const auto start = std::chrono::steady_clock::now();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
        drawn += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = drawn / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = ms;
    // A share of the budget: 1.5 ms a frame gives 0.75, and above 1 the goal is missed.
    state.counters["of_budget"] = ms / kBudgetMs;
}
BENCHMARK(BM_ShopSkinTabFiguresDrawn)->Unit(benchmark::kMillisecond);

// The same frame with the grid's job running but no figure: what the figures add is the difference.
void BM_ShopSkinTabEmptyGridDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    SkinTabStage stage(0);
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Nothing is clocked separately here, so compare this time with the full benchmark's whole
    // time, not with its draw_ms.
    for (auto _ : state) {
        stage.Step();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
}
BENCHMARK(BM_ShopSkinTabEmptyGridDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
