#pragma once
// The damage numbers that move themselves once a frame on the scaled frame time: the world
// battles', the store-upgrade battle's and the raid's, each gone after 0.5 s. Their step is per
// frame like the jobs' (rise by the velocity, which loses 0.8 a frame, and drift 4.5 sideways).
// The raid's miss label rides its own tweens instead. The store-upgrade and raid members show
// under the panel their battle view gives them (EffectPanel()); none given, they show nothing.

#include <cstdint>

#include "battleview/effects/damage_number_look.h"
#include "battleview/effects/mono_object_pool.h"

namespace battleview {

// The shared motion; T says which way a number drifts.
template <typename T>
class SelfMovingDamageEffect : public MonoObjectPool<T>, public DamageNumberParts {
public:
    static constexpr float kLifetime = 0.5f;

    float m_velocity = 12.0f;
    float m_delta = 0.0f;
    // From an enemy (world, store upgrade) or from a hero (raid).
    bool m_bFrom = false;

protected:
    void LateUpdate() override;
    // Sets up the instance's common state and shows it.
    void Begin(engine::Transform& panel, const engine::Vector3& position, int fontSize, bool critical,
               std::string_view text, game::PetAttackType pet, bool red);
};

class WorldBattleDamageEffect : public SelfMovingDamageEffect<WorldBattleDamageEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/WorldBattleDamageEffect";
    static void BuildTemplate(engine::GameObject& root);
    static float Drift(bool fromEnemy) { return fromEnemy ? 4.5f : -4.5f; }

    static WorldBattleDamageEffect* Show(int64_t damage, bool isCritical, bool fromEnemy,
                                         engine::Transform* effectPanel, engine::Transform* guide,
                                         game::PetAttackType petAttackType);
    void TweenFinished() { Return(this); }
};

class StoreUpgradeBattleDamageEffect : public SelfMovingDamageEffect<StoreUpgradeBattleDamageEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/StoreUpgradeBattleDamageEffect";
    static void BuildTemplate(engine::GameObject& root);
    static float Drift(bool fromEnemy) { return fromEnemy ? -4.5f : 4.5f; }
    static engine::Ref<engine::Transform>& EffectPanel();

    static StoreUpgradeBattleDamageEffect* Show(int64_t damage, bool isCritical, bool fromEnemy,
                                                engine::Transform* guide, game::PetAttackType petAttType);
    void TweenFinished() { Return(this); }
};

class RaidDamageEffect : public SelfMovingDamageEffect<RaidDamageEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/RaidDamageEffect";
    static constexpr float kDragonHitY = 110.0f;
    static void BuildTemplate(engine::GameObject& root);
    static float Drift(bool fromHero) { return fromHero ? 4.5f : -4.5f; }
    static engine::Ref<engine::Transform>& EffectPanel();

    static RaidDamageEffect* Show(int64_t damage, bool isCritical, bool fromHero, engine::Transform* guide,
                                  game::PetAttackType petAttTytpe);
    // Its template's tween end changes nothing: the number leaves on its own time.
    void TweenFinished() {}
};

class RaidMissEffect : public MonoObjectPool<RaidMissEffect> {
public:
    static constexpr const char* TemplatePath = "Prefab/Stuffs/RaidMissEffect";
    static void BuildTemplate(engine::GameObject& root);
    static engine::Ref<engine::Transform>& EffectPanel();

    static RaidMissEffect* Show(engine::Transform* target);
    void TweenFinished() { Return(this); }

    engine::Ref<engine::TweenPosition> Position;
    engine::Ref<engine::TweenAlpha> Alpha;
};

}  // namespace battleview
