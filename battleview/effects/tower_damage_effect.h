#pragma once
// The damage numbers of the challenge, hard and war towers: shown at the hit unit, moved all
// together once a frame by a parallel job, gone in the frame their fade value reaches 0 (0.5 s of
// clamped frame time). A number a battle view returns early leaves the job's list at once.

#include <cstdint>
#include <vector>

#include "battleview/effects/damage_number_look.h"
#include "battleview/effects/mono_object_pool.h"

namespace battleview {

class TowerDamageEffect : public MonoObjectPool<TowerDamageEffect>, public DamageNumberParts {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/TowerDamageEffect";
    static void BuildTemplate(engine::GameObject& root);

    static TowerDamageEffect* Show(int64_t damage, bool isCritical, bool fromEnemy, engine::Transform* guide,
                                   engine::Transform* effectPanel, game::PetAttackType petAttackType);
    static void DoUpdateParallel(float deltaTime);
    // Every number shown under the panel goes back to the pool (a battle entered or left).
    static void ReturnAllUnder(const engine::Transform* effectPanel);
    static const std::vector<engine::Ref<TowerDamageEffect>>& ActiveEffects();

    // Back to the pool before its time; nothing for a number already there.
    void ReturnEarly();
    // The template tween's end.
    void TweenFinished() { ReturnEarly(); }

    float m_velocity = 12.0f;
    float m_timeSpending = 0.0f;
    bool m_bFromEnemy = false;
    float testAlpha = 1.0f;
};

}  // namespace battleview
