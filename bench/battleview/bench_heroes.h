#pragma once
// What the battle view benchmarks share: a director to run on, and the looks of every hero
// template in its five tiers (the evolved look for every other type), read from the build's
// skeleton index; none without the build's resources.

#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/render_texture_camera.h"
#include "engine/ui/ui_camera.h"
#include "framework/singleton/director_base.h"
#include "framework/text/text_manager.h"
#include "game/balance/hero_skin.h"
#include "game/core/common_status.h"
#include "ui/render/unit_render_texture.h"
#include "ui/root/ui_root.h"
#include "ui/units/hero_popup_samples.h"

namespace battleview_bench {

class BenchDirector : public framework::DirectorBase {
public:
    std::string AppName() const override { return "herotown"; }
    std::string locale() override { return "KR"; }
    void Coupon(std::string, CouponCallback) override {}
};

// The five tiers of every hero template, in its evolved look for every other type.
inline std::vector<game::HeroSkin> HeroLooks() {
    std::vector<game::HeroSkin> looks;
    const auto text = engine::Resources::LoadText("Prefab/Skeletons.json");
    const auto index = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!index.is_array()) {
        return looks;
    }
    for (const auto& entry : index) {
        if (entry.value("kind", "") != "hero") {
            continue;
        }
        const std::string path = entry.value("template", "");
        const std::string prefab = path.substr(path.rfind('/') + 1);
        const int evolution = static_cast<int>(looks.size() / 5) % 2;
        for (const char* tier : {"c", "b", "a", "s", "ss"}) {
            looks.push_back({prefab, std::string(tier) + "_" + std::to_string(evolution), evolution});
        }
    }
    return looks;
}

// The ground of a popup benchmark: a 1280 x 720 screen, a director, the texts, the UI root with
// its unit render grid and the sample heroes of the popups' pictures.
inline void PreparePopupStage() {
    engine::Screen::SetSize(1280, 720);
    engine::GameObject::Create("Director")->AddComponent<BenchDirector>();
    framework::TextManager::Instance().Reset();
    framework::TextManager::LoadScript(1.0f);
    game::CommonStatus::Instance().Initialize();
    engine::GameObject* root = ui::UIRoot::Build();
    if (ui::UnitRenderTexture::Instance() == nullptr) {
        ui::UnitRenderTexture::Create(root);
    }
    ui::PrepareSampleHeroes();
}

// A popup's figures drawn in software at 1280 x 720 a frame at a time: 60 frames to settle, then
// each iteration a step of the stage, the render grids' pass timed (`figures_ms`) and the whole
// interface drawn. Skipped without figures (the build's resources).
template <typename Stage>
void DrawPopupFigures(benchmark::State& state, Stage& stage) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    const int figures = stage.Figures();
    if (figures == 0 || !renderer) {
        state.SkipWithError("no figures: set HEROTOWN_RESOURCES to the build's resources");
        return;
    }
    for (int i = 0; i < 60; ++i) {
        stage.Step();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
    double figuresSeconds = 0;
    for (auto _ : state) {
        stage.Step();
        const auto start = std::chrono::steady_clock::now();
        engine::RenderTextureCamera::RenderAll(*renderer);
        figuresSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::UICamera::RenderAll(*renderer);
        renderer->Present();
    }
    state.counters["figures"] = figures;
    state.counters["figures_ms"] = 1000.0 * figuresSeconds / static_cast<double>(state.iterations());
}

}  // namespace battleview_bench
