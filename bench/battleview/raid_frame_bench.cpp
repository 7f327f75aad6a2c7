// The raid's battle screen at its fullest, a frame at a time: every hero (each type and tier,
// and the captain: 66) in the raid's grid attacking the red dragon without pause, the dragon
// attacking back, the score counting up and the timer written each frame and damage numbers
// shown over the dragon, animated by the engine's frame and drawn by the software renderer at
// 1280 x 720. The goal is at most 8 ms a frame; "of_goal" is the mean frame's share of it,
// "allocs_per_frame" the warm frames' heap allocations.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/formations/raid_hero_grid.h"
#include "battleview/raid/world_raid_battle_layout.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/units/hero_unit_view.h"
#include "battleview/units/raid_unit_view.h"
#include "bench/battleview/battle_frames.h"
#include "bench/battleview/bench_heroes.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "ui/widgets/number_sweaper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoalSeconds = 0.008;
constexpr int kHeroes = 66;
constexpr float kBattleSeconds = 60.0f;
constexpr int64_t kHit = 1234567;

class RaidStage {
public:
    RaidStage() {
        engine::GameObject::Create("Director")->AddComponent<battleview_bench::BenchDirector>();
        framework::TextManager::LoadScript(1.0f);
        auto* root = engine::GameObject::Create("Raid");
        root->AddComponent<engine::UICamera>();
        root->AddComponent<engine::Panel>();
        m_screen = battleview::BuildWorldRaidBattleScreen(root);
        m_screen->gameObject()->SetActive(true);
        battleview::RaidDamageEffect::EffectPanel() = m_screen->EffectPanel;
        std::vector<game::HeroSkin> looks = battleview_bench::HeroLooks();
        looks.push_back({"heros_captain", "costume_01", 0});
        if (looks.size() < 2) {
            return;
        }
        battleview::WorldRaidBattleCatPositions& grid = *m_screen->CatPositions;
        for (int i = 0; i < kHeroes; ++i) {
            std::shared_ptr<battleview::HeroUnitView> view =
                battleview::HeroUnitView::Make(looks[static_cast<size_t>(i) % looks.size()]);
            if (!view) {
                continue;
            }
            view->SetParent(grid.Parent());
            view->SetPosition(grid.GetPosition(i));
            view->SetDirection(game::UnitDirection::Right);
            m_fighters.push_back({view, 0.9f + 0.05f * static_cast<float>(i % 7), true});
        }
        if (std::shared_ptr<battleview::RaidUnitView> dragon =
                battleview::RaidUnitView::Make(game::RaidType::RedDragon)) {
            dragon->SetParent(m_screen->MonsterPosition->transform());
            dragon->SetPosition({0, 0, 0});
            m_dragon = dragon->ViewTransform();
            m_fighters.push_back({dragon, 3.0f, true});
        }
        m_runtime.Tick(kFrame);
    }

    bool Ready() const { return m_fighters.size() == kHeroes + 1; }

    void Step(int numbers) {
        battleview_bench::AttackAgain(m_fighters, game::BattleStage::Raid1);
        for (int i = 0; i < numbers; ++i) {
            ++m_next;
            battleview::RaidDamageEffect::Show(kHit + m_next, m_next % 5 == 0, true, m_dragon,
                                               game::PetAttackType::None);
        }
        m_score += kHit * numbers;
        m_screen->UpdateScore(m_score);
        m_left = m_left > kFrame ? m_left - kFrame : kBattleSeconds;
        m_screen->RemainTime->SetText(battleview::WorldRaidBattleViewController::TimeText(m_left));
        m_runtime.Tick(kFrame);
    }

private:
    engine::Runtime m_runtime;
    battleview::WorldRaidBattleViewController* m_screen = nullptr;
    engine::Transform* m_dragon = nullptr;
    std::vector<battleview_bench::BattleFighter> m_fighters;
    int64_t m_next = 0;
    int64_t m_score = 0;
    float m_left = kBattleSeconds;
};

void BM_FullestRaidFrameDrawn(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    RaidStage stage;
    battleview_bench::DrawBattleFrames(state, stage, kGoalSeconds);
}
// The argument: damage numbers shown a frame.
BENCHMARK(BM_FullestRaidFrameDrawn)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
