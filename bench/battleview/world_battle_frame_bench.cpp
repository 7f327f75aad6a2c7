// The first world's battle screen at its fullest, a frame at a time: every hero (each type and
// tier, and the captain: 66) in the world formation against 50 monsters of the eight looks, all
// attacking without pause, both gauges refreshed and damage numbers shown each frame, animated by
// the engine's frame and drawn by the software renderer at 1280 x 720. The goal is at most 8 ms a
// frame; "of_goal" is the mean frame's share of it, "allocs_per_frame" the warm frames' heap
// allocations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/formations/world_formations.h"
#include "battleview/units/hero_unit_view.h"
#include "battleview/units/monster_unit_view.h"
#include "battleview/worlds/world_battle_layout.h"
#include "battleview/worlds/world_battle_view.h"
#include "bench/battleview/battle_frames.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "ui/root/ui_root.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalSeconds = 0.008;
constexpr int kHeroes = 66;
constexpr int kMonsters = 50;
constexpr int kRanges = 9;
constexpr int kMonsterLooks = 8;
constexpr float kUnitScale = 0.65f;
constexpr const char* kFigureLayer = "OverVillageSkeleton";

class WorldStage {
public:
    WorldStage() {
        engine::GameObject::Create("Director")->AddComponent<battleview_bench::BenchDirector>();
        framework::TextManager::LoadScript(1.0f);
        ui::UIRoot::AddSortingLayers();
        auto* root = engine::GameObject::Create("Worlds");
        root->AddComponent<engine::UICamera>();
        root->AddComponent<engine::Panel>();
        m_screen = battleview::BuildWorldBattleScreens(root).first;
        m_screen->gameObject()->SetActive(true);
        if (m_screen->RoadImage) {
            m_screen->RoadImage->SetSpriteName(
                battleview::WorldBattleViewController::RoadSprite(game::WorldMap::First, 0));
        }
        std::vector<game::HeroSkin> looks = battleview_bench::HeroLooks();
        looks.push_back({"heros_captain", "costume_01", 0});
        if (looks.size() < 2) {
            return;
        }
        battleview::WorldBattleHeroPositions& heroes = *m_screen->HeroPositionGuide;
        for (int i = 0; i < kHeroes; ++i) {
            std::shared_ptr<battleview::HeroUnitView> view =
                battleview::HeroUnitView::Make(looks[static_cast<size_t>(i) % looks.size()]);
            if (!view) {
                continue;
            }
            const int range = i % kRanges;
            const int inRange = kHeroes / kRanges + (range < kHeroes % kRanges ? 1 : 0);
            view->SetParent(heroes.Parent());
            view->SetPosition(heroes.GetPosition(range, inRange, i / kRanges));
            view->SetDirection(game::UnitDirection::Right);
            Add(view, i);
        }
        battleview::WorldBattleEnemyPositions& enemies = *m_screen->EnemyPositionGuide;
        for (int i = 0; i < kMonsters; ++i) {
            std::shared_ptr<battleview::MonsterUnitView> view = battleview::MonsterUnitView::Make(
                game::MonsterSkin("monster_0" + std::to_string(1 + i % kMonsterLooks), "default"));
            if (!view) {
                continue;
            }
            view->SetParent(enemies.Parent());
            view->SetPosition(enemies.GetPosition(i, kMonsters));
            view->SetDirection(game::UnitDirection::Left);
            Add(view, i);
        }
        m_runtime.Tick(kFrame);
    }

    bool Ready() const { return m_fighters.size() == kHeroes + kMonsters; }

    void Step(int numbers) {
        battleview_bench::AttackAgain(m_fighters, game::BattleStage::WorldBattle);
        for (int i = 0; i < numbers; ++i) {
            const battleview_bench::BattleFighter& hit =
                m_fighters[static_cast<size_t>(m_next++ % m_fighters.size())];
            battleview::WorldBattleDamageEffect::Show(1234567 + m_next, m_next % 5 == 0, m_next % 2 == 0,
                                                      m_screen->EffectPanel.Get(), hit.view->ViewTransform(),
                                                      game::PetAttackType::None);
        }
        m_screen->HeroHPGuage->Set(1000000, 1000000 - (m_next % 1000000));
        m_screen->EnemyHPGuage->Set(1000000, 500000 + (m_next % 1000));
        m_runtime.Tick(kFrame);
    }

private:
    void Add(const std::shared_ptr<game::UnitViewPort>& view, int i) {
        view->SetLocalScale({kUnitScale, kUnitScale, 1.0f});
        // On the layer the world models put their figures on, in front of the backdrop.
        if (game::UnitSkeletonView* skeleton = view->SkeletonView()) {
            skeleton->SetSortingLayer(kFigureLayer);
        }
        m_fighters.push_back({view, 0.9f + 0.05f * static_cast<float>(i % 7), true});
    }

    engine::Runtime m_runtime;
    battleview::WorldBattleViewController* m_screen = nullptr;
    std::vector<battleview_bench::BattleFighter> m_fighters;
    int64_t m_next = 0;
};

void BM_FullestWorldBattleFrameDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    WorldStage stage;
    battleview_bench::DrawBattleFrames(state, stage, kGoalSeconds);
}
// The argument: damage numbers shown a frame.
BENCHMARK(BM_FullestWorldBattleFrameDrawn)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
