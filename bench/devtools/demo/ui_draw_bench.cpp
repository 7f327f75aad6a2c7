// Drawing whole UI screens with the software renderer into a 1280 x 720 surface, per frame.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "devtools/demo/demo_scene.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"

namespace {

// 150 buttons, each a sprite with a label: 300 widgets, all on screen.
void BuildBusyScreen() {
    auto* root = engine::GameObject::Create("BusyRoot");
    root->AddComponent<engine::UICamera>();
    root->AddComponent<engine::Panel>();
    for (int i = 0; i < 150; ++i) {
        int col = i % 10;
        int row = i / 10;
        auto* object = engine::GameObject::Create(fmt::format("Button{}", i), root);
        // Ten columns 128 apart and fifteen rows 47 apart, around the centre of the screen. The
        // last button, i = 149, is in column 9 and row 14, so it sits at x = -576 + 1152 = 576 and
        // y = 330 - 658 = -328. With its 120 x 42 face it reaches 636 and -349, still inside the
        // 640 and 360 of half a screen. More buttons or wider steps would be culled and no longer
        // count as drawn.
        object->transform()->SetLocalPosition({-576.0f + 128 * col, 330.0f - 47 * row, 0});
        auto* face = object->AddComponent<engine::Sprite>();
        face->SetDimensions(120, 42);
        if (i % 3 == 0) {
            face->SetSprite("Bench", "ButtonFrame");  // a sliced stand-in: nine quads and a name
            face->type = engine::SpriteType::Sliced;
        } else {
            // Red climbs with the index and stays in range: i = 149 gives 0.2 + 0.745 = 0.945.
            face->SetColor(engine::Color(0.2f + 0.005f * i, 0.3f, 0.5f));
        }
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::Button>();
        auto* text = engine::GameObject::Create("Label", object)->AddComponent<engine::Label>();
        text->SetDimensions(110, 36);
        text->SetFontSize(18);
        text->SetText(fmt::format("Hero {} 용사", i));
    }
}

// Expects a live runtime, a built scene and at least one tick from the caller. The loop never
// ticks, so it times the drawing of an unchanging scene, without updates or animation.
void DrawFrames(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    engine::UICamera::RenderAll(*renderer);  // first frame draws the texts
    renderer->Present();
    for (auto _ : state) {
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
    // The frame drawn ahead of the loop is in the renderer's count as well, hence the + 1: after
    // 100 iterations the total is divided by 101.
    state.counters["draw_calls"] =
        static_cast<double>(renderer->DrawCalls()) / static_cast<double>(state.iterations() + 1);
}

void BM_BusyScreen300Widgets(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // The same size as the offscreen surface in DrawFrames. Change both together, or the layout
    // and the surface no longer match.
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    BuildBusyScreen();
    runtime.Tick(1.0f / 60.0f);
    DrawFrames(state);
}
BENCHMARK(BM_BusyScreen300Widgets)->Unit(benchmark::kMillisecond);

void BM_DemoScene1000Rows(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    auto scene = devtools::demo::BuildDemoScene(1000);
    runtime.Tick(1.0f / 60.0f);
    // Argument 1 draws the list with its popup open. The 30 ticks give the popup half a second of
    // frames before the timing starts, so its opening isn't part of the result.
    if (state.range(0) == 1) {
        scene.OpenPopup();
        for (int i = 0; i < 30; ++i) {
            runtime.Tick(1.0f / 60.0f);
        }
    }
    DrawFrames(state);
}
BENCHMARK(BM_DemoScene1000Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The walk alone: sorting and culling the demo's 1000-row list without drawing.
void BM_DemoSceneTouchRaycast(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Screen::SetSize(1280, 720);
    engine::Runtime runtime;
    devtools::demo::BuildDemoScene(1000);
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        // The result is handed to DoNotOptimize so that the compiler can't drop the call. The
        // point is the same each time, so each iteration walks the same widgets.
        benchmark::DoNotOptimize(engine::UICamera::RaycastAll({300, 300}));
    }
}
BENCHMARK(BM_DemoSceneTouchRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
