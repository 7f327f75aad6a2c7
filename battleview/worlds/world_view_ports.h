#pragma once
// The world maps' battle screens behind their models' port, for as long as a WorldViewPorts
// lives: gauges, numbers, results and effects go to the map's screen, and the units stand in
// its formations while it shows (each does what a headless run does while that screen is
// missing or hidden), and each map keeps the one job the
// model leaves it until the map's next screen change takes it.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/world_battle_view_port.h"

namespace battleview {

class WorldBattleViews : public game::WorldBattleViewPort {
public:
    engine::Transform* EffectPanel(game::WorldMap map) override;
    engine::Transform* AimOf(game::UnitViewPort& view) override;
    void SetHPGauge(game::WorldMap map, bool heroes, int64_t max, int64_t current) override;
    void ShowDamage(game::WorldMap map, int64_t shown, bool isCritical, bool onMonster,
                    game::UnitViewPort* target, game::PetAttackType pet) override;
    void ShowResult(game::WorldMap map, bool win) override;
    bool OfferNextBattle(int32_t stage, float seconds) override;
    // Passed on to the maps (stageUpdated).
    void UpdateStage(game::WorldMap map, int32_t stage) override { stageUpdated(map, stage); }
    void SetScheduledJob(game::WorldMap map, std::function<void()> job) override;
    // "RewardTakenCompleted", or for hero pieces the text naming the hero and the amount.
    void ShowRewardTaken(int32_t kind, int32_t resourceType, int64_t amount) override;
    void ShowBossEffect() override;
    std::shared_ptr<void> MakeStunEffect(game::UnitViewPort* hero) override;
    std::shared_ptr<void> MakeEnemyAura(game::UnitViewPort* monster) override;
    engine::Vector3 HeroPosition(game::WorldMap map, int32_t group, int32_t n, int32_t i) override;
    engine::Vector3 EnemyPosition(game::WorldMap map, int32_t i, int32_t t) override;
    engine::Vector3 BossPosition() override;
    engine::Transform* UnitParent(game::WorldMap map) override;

    // The cleared stage's rewards fly over the map showing them: each map installs its entry
    // (the first world's map throws GemThrows from the flag to the slots).
    void ThrowStageRewards(game::WorldMap map, int32_t stage, const std::vector<int32_t>& kinds) override {
        stageRewardThrows(map, stage, kinds);
    }
    framework::Hook<void(game::WorldMap, int32_t, const std::vector<int32_t>&)> stageRewardThrows;
    // Where the map screens hear that a stage's flag or village shows its state anew.
    framework::Hook<void(game::WorldMap, int32_t)> stageUpdated;

    // The map's job, handed over and forgotten; none when it holds none.
    std::function<void()> TakeScheduledJob(game::WorldMap map);

private:
    std::array<std::function<void()>, 2> m_jobs;
};

class WorldViewPorts : public engine::Behaviour {
public:
    WorldBattleViews& Views() { return m_views; }

protected:
    void Awake() override { m_installed += game::WorldBattleViewPort::Install(m_views); }
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    WorldBattleViews m_views;
    framework::HookHandles m_installed;
};

}  // namespace battleview
