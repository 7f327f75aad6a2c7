#pragma once
// The dungeon's damage numbers: shown only while the dungeon is the current screen, all from one
// start point of the dungeon view's effect panel, moved together once a frame by a parallel job,
// gone once their summed clamped frame time passes 0.8 s.

#include <cstdint>
#include <vector>

#include "battleview/effects/damage_number_look.h"
#include "battleview/effects/mono_object_pool.h"

namespace battleview {

class DungeonDamageEffect : public MonoObjectPool<DungeonDamageEffect>, public DamageNumberParts {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/DungeonDamageEffect";
    static constexpr float kLifetime = 0.8f;
    static void BuildTemplate(engine::GameObject& root);

    // guide: the figure (a missile's or pet's) whose scale the number takes; none: scale 1.
    static DungeonDamageEffect* Show(int64_t damage, bool isCritical, bool fromEnemy,
                                     engine::Transform* guide, game::PetAttackType petAttType);
    static void DoUpdateParallel(float deltaTime);
    static const std::vector<engine::Ref<DungeonDamageEffect>>& ActiveEffects();

    void ReturnEarly();

    float m_timeDelta = 0.0f;
    float m_velocity = 12.0f;
    bool m_bFromEnemy = false;
};

}  // namespace battleview
