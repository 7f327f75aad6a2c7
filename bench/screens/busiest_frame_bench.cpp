// The main screen's whole frame at its busiest: after the tutorial, every hero of every store out
// (the captain and 65 heroes fighting in the dungeon), the village, the main menu, the top bar and
// the guide banner, each frame run, drawn and shown by the software renderer at 1280 x 720 as a
// machine without a graphics processor draws it: its drawing threads draw a frame while the next
// is run, so a frame costs the longer of the two. The goal is at most 4 ms a frame: "frame_ms" is
// the mean frame, "draw_ms" its drawing and showing, "of_goal" the mean's share of 4 ms.
// BusiestMainScreenFrameWithoutPixels runs the same frames into a renderer that takes the draws
// and fills no pixel: "frame_ms" is then the frame's own work (update, UI walk, posing, vertices).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <unordered_map>

#include "bench/screens/main_screen_stage.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "game/battle/common/battle_model.h"
#include "game/units/unit_model.h"

namespace {

constexpr double kGoalSeconds = 0.004;
constexpr int kSettleFrames = 600;
constexpr float kSettleFrame = 0.1f;  // a minute of play: the heroes walk out to the fight

// Takes every draw and fills no pixel; textures are sizes alone.
class PixellessRenderer final : public engine::Renderer {
public:
    int OutputWidth() const override { return kWidth; }
    int OutputHeight() const override { return kHeight; }
    engine::TextureId CreateTexture(const engine::Image& image) override {
        m_sizes[m_next] = {image.Width(), image.Height()};
        return m_next++;
    }
    engine::TextureId UpdateTexture(engine::TextureId texture, const engine::Image& image) override {
        m_sizes[texture] = {image.Width(), image.Height()};
        return texture;
    }
    engine::TextureId CreateRenderTarget(int width, int height) override {
        m_sizes[m_next] = {width, height};
        return m_next++;
    }
    void DestroyTexture(engine::TextureId texture) override { m_sizes.erase(texture); }
    std::optional<std::pair<int, int>> TextureSize(engine::TextureId texture) const override {
        const auto found = m_sizes.find(texture);
        return found != m_sizes.end() ? std::optional(found->second) : std::nullopt;
    }
    void SetTarget(engine::TextureId target) override { m_target = target; }
    engine::TextureId Target() const override { return m_target; }
    void Clear(engine::Color) override {}
    void SetClip(std::optional<engine::RectI> clip) override { m_clip = clip; }
    std::optional<engine::RectI> Clip() const override { return m_clip; }
    void DrawGeometry(engine::TextureId, std::span<const engine::Vertex2D> vertices, std::span<const int>,
                      engine::BlendMode) override {
        m_vertices += vertices.size();
    }
    engine::Image ReadPixels() override { return engine::Image(); }
    void Present() override {}
    size_t Vertices() const { return m_vertices; }

private:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    std::unordered_map<engine::TextureId, std::pair<int, int>> m_sizes;
    engine::TextureId m_next = 1;
    engine::TextureId m_target = 0;
    std::optional<engine::RectI> m_clip;
    size_t m_vertices = 0;
};

void RunBusiestFrames(benchmark::State& state, engine::Renderer& renderer) {
    benchstage::MainScreenStage stage("busiest-frame-bench");
    // A hero of every opened store comes out, as the stores make them over time.
    for (int32_t type = 0; type < benchstage::kStoreCount; ++type) {
        for (int32_t tier = 0; tier < benchstage::kTiers; ++tier) {
            if (auto* hero = game::HeroStoreStatus::Instance().Get(type, tier);
                hero != nullptr && hero->IsOpened()) {
                game::UnitModel::Instance().Links().NoviceProduced(type, tier);
            }
        }
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        stage.Runtime().Tick(kSettleFrame);
    }
    using Clock = std::chrono::steady_clock;
    double drawing = 0.0;
    double whole = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stage.Runtime().Tick(benchstage::kFrame);
        const Clock::time_point ran = Clock::now();
        engine::UICamera::RenderAll(renderer);
        renderer.Present();
        const Clock::time_point end = Clock::now();
        drawing += std::chrono::duration<double>(end - ran).count();
        whole += std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["heroes_in_village"] = static_cast<double>(game::BattleModel::Dungeon().Village().Count());
    state.counters["heroes_in_dungeon"] =
        static_cast<double>(game::BattleModel::Dungeon().InDungeon().size());
    state.counters["frame_ms"] = whole / frames * 1000.0;
    state.counters["draw_ms"] = drawing / frames * 1000.0;
    state.counters["of_goal"] = whole / frames / kGoalSeconds;
}

void BM_BusiestMainScreenFrame(benchmark::State& state) {
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    RunBusiestFrames(state, *renderer);
}
BENCHMARK(BM_BusiestMainScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BusiestMainScreenFrameWithoutPixels(benchmark::State& state) {
    PixellessRenderer renderer;
    RunBusiestFrames(state, renderer);
    state.counters["vertices"] =
        static_cast<double>(renderer.Vertices()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BusiestMainScreenFrameWithoutPixels)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace
