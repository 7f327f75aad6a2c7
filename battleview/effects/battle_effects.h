#pragma once
// The battle effects in place for the game's models for as long as the object lives: the effect
// port the fight rules call (skill notices, effects, the dungeon's damage numbers, pet markers,
// store-gold labels), the pooled sprite missiles behind the unit views, and the director's
// parallel movements of each frame: the missiles first, then the tower's and the dungeon's
// damage numbers, all with the frame's clamped delta.

#include "framework/hooks/hook_handle.h"
#include "game/ports/battle_effect_port.h"

namespace battleview {

class BattleEffects : public game::BattleEffectPort {
public:
    BattleEffects();
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // The director's parallel movements of one frame.
    static void MoveInParallel(float deltaTime);

    void ShowSkillNotifier(const game::HeroSkill& skill, game::UnitViewPort* from,
                           const engine::Vector3& offset, engine::Transform* parent) override;
    void MakeEffect(game::EffectType type, const engine::Vector3& position,
                    engine::Transform* parent) override;
    void ShowDungeonDamage(int64_t damage, bool isCritical, bool fromEnemy, game::UnitMissileViewPort* guide,
                           game::PetAttackType pet) override;
    void ShowPetEffect(game::UnitViewPort* from, const engine::Vector3& offset, engine::Transform* parent,
                       game::PetAttackType kind) override;
    void ShowGoldEarn(game::UnitViewPort* at, int64_t amount) override;

private:
    framework::HookHandles m_installed;
};

}  // namespace battleview
