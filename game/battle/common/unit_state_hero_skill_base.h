#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/battle/common/hero_skill_applier.h"
#include "game/battle/hero.h"
#include "game/battle/unit_state.h"
#include "game/skills/hero_skill.h"
#include "game/units/hero_skill_contents.h"

namespace engine {
class Transform;
}

namespace game {

// The active-skill cycle of every hero state that fights or walks into a fight. A bound active
// skill gathers its cool time, then acts: a power or multi attack waits for the hero's next
// landing hit, the others run for their duration (more ATT, a faster attack, a shield). The
// timers travel to the next state in the context ("CoolTime", "Skill", "SkillDur"); which skill is
// in force or pending lives on the hero (Hero::ActivatedSkill).
class UnitStateHeroSkillBase : public UnitState<Hero> {
public:
    // Where skill notices show.
    virtual engine::Transform* EffectPanel() = 0;
    // The battle that carries out power and multi attacks.
    virtual IHeroSkillApplier& SkillApplier() = 0;
    // Binds a skill, or none. A bound active skill acts on the state's first update.
    virtual void SetupSkill(std::shared_ptr<HeroSkill> skill);
    // One frame of the cycle; nothing unless the bound skill is active.
    virtual void checkActiveSkill(float delta);

    // Runs the cycle when a skill is bound; states run their own frame after it.
    void Update(float delta) override;
    std::optional<UnitStateContext> MakeContext() override;
    void ApplyContext(const std::optional<UnitStateContext>& context) override;

    // The bound skill's cool time in whole seconds; 0 without one or for a passive skill.
    int32_t SkillCoolTime() const;
    void ApplySkill();
    void DismissSkill();
    // A power or multi attack waits for the next landing hit.
    bool NeedSkillAttack() const;
    // Called when an attack lands, before the ordinary hit: true when a waiting power or multi
    // attack took the hit's place. In a battle without use for that attack the hit stays an
    // ordinary one and the waiting attack is spent.
    bool DoSkillAttackIfNeeded(UnitMissileViewPort* missile);
    // The attack-speed skill's increase in percent while it runs; 0 otherwise.
    float GetAttackSpeedIncreaseEffect() const;
    void ShowSKillNotifier();

    // The skill a hero has equipped for a battle content; none for an empty slot.
    static std::shared_ptr<HeroSkill> EquippedSkill(const Hero& hero, HeroSkillContents content);

    const std::shared_ptr<HeroSkill>& Skill() const { return m_skill; }

    float SkillCurrentCoolTime = 0.0f;
    float SkillRemainTime = 0.0f;

protected:
    std::shared_ptr<HeroSkill> m_skill;

private:
    bool BoundSkillIsActive() const;
};

}  // namespace game
