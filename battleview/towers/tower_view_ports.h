#pragma once
// The towers' battle screens behind the models' ports: while a TowerViewPorts lives, the
// challenge, hard and war tower models push their gauges, phases, auras, damage numbers and
// results to the screens made (each does nothing while its screen is missing), the war tower
// also its camera.

#include <memory>

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/tower_battle_view_port.h"
#include "game/ports/war_tower_battle_view_port.h"

namespace battleview {

class TowerBattleViews : public game::TowerBattleViewPort {
public:
    engine::Transform* EffectPanel(game::TowerMode mode) override;
    void RefreshPhase(game::TowerMode mode) override;
    void RefreshHeroHP(game::TowerMode mode) override;
    void RefreshEnemyHP(game::TowerMode mode) override;
    void HideRepeatAndAuto(game::TowerMode mode) override;
    // The aura effect under the enemy's figure, gone with the handle's Destroy.
    std::shared_ptr<game::TowerEffectObject> MakeEnemyAura(game::UnitViewPort* enemy) override;
    void ShowDamage(int64_t shown, bool isCritical, bool fromEnemy, game::UnitViewPort* at,
                    engine::Transform* panel, game::PetAttackType pet) override;
    void ChallengeWin(const game::ChallengeTowerDataRow& row, bool isFirstClear, int32_t runes,
                      std::function<void()> earnReward) override;
    void HardWin(const game::HardTowerDataRow& row, bool isFirstClear, const game::HeroSkillBook& book,
                 const game::ZrResource& reward) override;
    void Lose(game::TowerMode mode, bool isFirstTime) override;
};

class WarTowerBattleViews : public game::WarTowerBattleViewPort {
public:
    engine::Transform* EffectPanel() override;
    void RefreshHeroHP() override;
    void RefreshEnemyHP() override;
    void ResetCamera() override;
    void SetNewPos(game::UnitViewPort& target) override;
    void ShowDamage(int64_t shown, bool isCritical, bool fromEnemy, game::UnitViewPort* at,
                    engine::Transform* panel, game::PetAttackType pet) override;
    void Win(const game::WarTowerDataRow& row, bool isFirstClear, int32_t reward) override;
    void Lose(const game::WarTowerDataRow& row, bool isCurrentFloor) override;
};

class TowerViewPorts : public engine::Behaviour {
protected:
    void Awake() override;

private:
    TowerBattleViews m_towers;
    WarTowerBattleViews m_warTower;
    framework::HookHandles m_installed;
};

}  // namespace battleview
