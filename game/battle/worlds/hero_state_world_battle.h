#pragma once
// The hero states of the two world maps' battles: walk to the closest monster, attack it until it
// dies, walk to the next. The base holds the attack distance, the target and the stun; the mode
// bases bind a state to its world's battle; the second world adds the boss's knock-back flight
// and its stun, carried from state to state in the context ("Stun", "StunDur").

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/common/knock_back_flight.h"
#include "game/battle/common/pet_attack_type.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/ports/world_battle_view_port.h"

namespace game {

class Monster;
struct UnitMissileDataRow;
class WorldBattleCore;

class HeroStateWorldBattleBase : public UnitStateHeroSkillBase {
public:
    static constexpr float DistThres = 110.0f;
    static constexpr float ScaleManipulator = 0.6f;

    // The world this state fights in.
    virtual WorldMap Map() const = 0;
    WorldBattleCore& Battle() const;

    engine::Transform* EffectPanel() override;
    IHeroSkillApplier& SkillApplier() override;
    bool OnTargetedScreen() const override;

    void Initialize() override;
    // The skill frame, then the stun's time.
    void Update(float delta) override;
    std::optional<UnitStateContext> MakeContext() override;
    void ApplyContext(const std::optional<UnitStateContext>& context) override;
    virtual void SetStun(float duration);
    // Destroys the stun effect, if any.
    void CleanUp();

    float AttackDistance = 0.0f;
    float StunTime = 0.0f;
    std::shared_ptr<void> StunEffect;

protected:
    std::shared_ptr<Monster> m_target;
    HeroUnitViewPort* m_view = nullptr;
};

// Walking to the closest monster; on arrival the hero fights it. A first-world walk runs neither
// the skill nor the stun timers; a second-world walk runs both and stands still while stunned.
class HeroStateWorldFindTarget : public HeroStateWorldBattleBase {
public:
    explicit HeroStateWorldFindTarget(WorldMap map) : m_map(map) {}
    WorldMap Map() const override { return m_map; }
    UnitStates Type() const override { return UnitStates::FindTarget; }
    void Initialize() override;
    void Update(float delta) override;

    float Speed() const { return m_speed; }

private:
    const WorldMap m_map;
    float m_speed = 0.0f;
    bool m_bWasStunned = false;
};

// Attacking one monster until it dies or goes, then walking again. A second-world hero does
// nothing while stunned and frees its attack timer when the stun ends.
class HeroStateWorldFighting : public HeroStateWorldBattleBase {
public:
    HeroStateWorldFighting(WorldMap map, std::shared_ptr<Monster> target);
    WorldMap Map() const override { return m_map; }
    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;
    void SetStun(float duration) override;
    void Return() override;

    const std::shared_ptr<Monster>& Target() const { return m_target; }

private:
    void doAttack();
    void impact(UnitMissileViewPort* missile, bool critical, const engine::Vector3& offset);
    void hit(bool critical);
    void HandlePet(int64_t originDamage, const std::shared_ptr<Monster>& target);
    void finish();
    bool stunned() const { return m_map == WorldMap::Second && StunTime > 0.0f; }

    const WorldMap m_map;
    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;
    float m_attackSpeed = 1.0f;
    bool m_bIsFinished = false;
    bool m_bWasStunned = false;
    const std::vector<UnitMissileDataRow>* m_missileDatas = nullptr;
};

// The second world's boss throws a hero back: it flies, lands stunned for 3 s, then walks again.
class HeroStateSecondWorldBattleFlyingKnockBack : public HeroStateWorldBattleBase {
public:
    WorldMap Map() const override { return WorldMap::Second; }
    UnitStates Type() const override { return UnitStates::FlyingKnockback; }
    void SetFlyingDistance(float dist, UnitDirection direction) {
        m_flight.SetFlyingDistance(dist, direction);
    }
    void Initialize() override;
    void Update(float delta) override;
    bool Finished() const { return m_bFinished; }

private:
    KnockBackFlight m_flight;
    bool m_bFinished = false;
};

class HeroStateWorldBattleFindTarget : public HeroStateWorldFindTarget {
public:
    HeroStateWorldBattleFindTarget() : HeroStateWorldFindTarget(WorldMap::First) {}
};
class HeroStateSecondWorldBattleFindTarget : public HeroStateWorldFindTarget {
public:
    HeroStateSecondWorldBattleFindTarget() : HeroStateWorldFindTarget(WorldMap::Second) {}
};

}  // namespace game
