#pragma once
// The raid's battle screen behind the model's port, for as long as a RaidViewPort lives:
// damage and miss numbers, the phase banner, the score, the phase, the aim points, the dragons'
// attack effects and the result go to the raid screen; before one became active they do what
// the headless port does.

#include "engine/scene/behaviour.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/raid_battle_view_port.h"

namespace battleview {

class RaidBattleViews : public game::RaidBattleViewPort {
public:
    engine::Transform* EffectPanel() override;
    engine::Transform* MonsterPosition() override;
    engine::Vector3 MonsterHitZoneRandomOffset(int32_t attackRange) override;
    std::shared_ptr<game::RaidAttackEffect> DragonAttackEffect(game::RaidType type) override;
    void ShowDamage(int64_t damage, bool isCritical, bool fromHero, engine::Transform* at,
                    game::PetAttackType pet) override;
    void ShowMiss(game::UnitViewPort* at) override;
    void UpdateScore(int64_t score) override;
    void ShowPhase(int32_t phase) override;
    void UpdatePhase() override;
    void ShowResult(std::function<void()> postScore) override;
    void ShowScorePosted(const game::RaidScorePosted& posted) override;
    void ShowScorePostFailed() override;
};

class RaidViewPort : public engine::Behaviour {
protected:
    void Awake() override { m_installed += game::RaidBattleViewPort::Install(m_views); }
    void OnDestroy() override { m_installed.RemoveAll(); }

private:
    RaidBattleViews m_views;
    framework::HookHandles m_installed;
};

}  // namespace battleview
