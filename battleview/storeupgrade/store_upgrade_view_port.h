#pragma once
// The store-upgrade battle's screen behind the model's port, for as long as a
// StoreUpgradeViewPort lives: gauges, damage numbers, soul stones earned and the result go to the
// screen entered last, and do nothing before one was entered.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/store_upgrade_battle_port.h"

namespace battleview {

class StoreUpgradeBattleViews : public game::StoreUpgradeBattlePort {
public:
    void RefreshHeroGauge(int64_t hp, int64_t maxHP) override;
    void RefreshEnemyGauge(int64_t hp, int64_t maxHP) override;
    engine::Transform* EffectPanel() override;
    void ShowDamage(int64_t damage, bool isCritical, bool fromEnemy, game::UnitMissileViewPort* missile,
                    game::UnitViewPort* at, game::PetAttackType pet) override;
    void ShowSoulEarn(engine::Transform* at, int64_t amount) override;
    void ShowResult(int32_t soulStones) override;
};

class StoreUpgradeViewPort : public engine::Behaviour {
protected:
    void Awake() override { m_installed += game::StoreUpgradeBattlePort::Install(m_views); }
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    StoreUpgradeBattleViews m_views;
    framework::HookHandles m_installed;
};

}  // namespace battleview
