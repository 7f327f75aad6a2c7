/*
 * Drives a hero's active skill from frame to frame and carries it from state to state. Update
 * counts either the running duration or the cool time, never both; a full cool time leads to
 * ApplySkill, a spent duration to DismissSkill. Attack skills have no duration: they are marked on
 * the hero and spent by DoSkillAttackIfNeeded when a hit lands. The hero's ActivatedSkill is the
 * shared mark between these steps, while the timers and the bound skill belong to the state and
 * pass on through MakeContext and ApplyContext.
 */
#include "game/battle/common/unit_state_hero_skill_base.h"

#include <any>

#include "game/balance/common_header.h"
#include "game/battle/hero_shield.h"
#include "game/ports/battle_effect_port.h"
#include "game/skills/hero_skill_status.h"

namespace game {

namespace {
using T = HeroSkillType;

constexpr char kCoolTime[] = "CoolTime";
constexpr char kSkill[] = "Skill";
constexpr char kSkillDuration[] = "SkillDur";

bool IsPendingAttack(HeroSkillType type) {
    return type == T::ActivePowerAttack || type == T::ActiveMultiAttack1 || type == T::ActiveMultiAttack2;
}

int32_t ConstValue(const HeroSkill& skill) {
    return CommonHeader::HeroSkill().ActiveSkillConstValue(skill.Type(), skill.Tier());
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing or
// differently typed entry leaves the target as it was.
template <typename V>
void Take(const UnitStateContext& context, const char* key, V& into) {
    const auto it = context.find(key);
    if (it == context.end()) {
        return;
    }
    if (const V* value = std::any_cast<V>(&it->second)) {
        into = *value;
    }
}
}  // namespace

void UnitStateHeroSkillBase::SetupSkill(std::shared_ptr<HeroSkill> skill) {
    m_skill = std::move(skill);
    SkillRemainTime = 0.0f;
    // Starts with the cool time already full, which is what lets an active skill act on the first
    // update instead of after a whole wait.
    SkillCurrentCoolTime = static_cast<float>(SkillCoolTime());
}

int32_t UnitStateHeroSkillBase::SkillCoolTime() const {
    if (!m_skill) {
        return 0;
    }
    const framework::SecValueInt32* coolTime = m_skill->CoolTime();
    return coolTime != nullptr ? coolTime->Value() : 0;
}

bool UnitStateHeroSkillBase::BoundSkillIsActive() const {
    if (!m_skill) {
        return false;
    }
    const int32_t type = m_skill->SkillType();
    // ActiveEnd lies outside the range; on the hero the same value marks that no skill is in force
    // or pending.
    return type >= static_cast<int32_t>(T::ActiveStart) && type < static_cast<int32_t>(T::ActiveEnd);
}

void UnitStateHeroSkillBase::Update(float delta) {
    if (m_skill) {
        checkActiveSkill(delta);
    }
}

// The duration runs out before the cool time starts to gather. With a cool time of 20 and a
// duration of 5, a timed skill starts again about 25 seconds after its last start; the frame that
// ends it adds nothing to the cool time.
void UnitStateHeroSkillBase::checkActiveSkill(float delta) {
    if (!BoundSkillIsActive()) {
        return;
    }
    if (SkillRemainTime > 0.0f) {
        SkillRemainTime -= delta;
        if (SkillRemainTime <= 0.0f) {
            DismissSkill();
        }
        return;
    }
    SkillCurrentCoolTime += delta;
    // Time beyond the cool time is dropped, because ApplySkill sets the counter back to 0.
    if (SkillCurrentCoolTime >= static_cast<float>(SkillCoolTime())) {
        ApplySkill();
    }
}

void UnitStateHeroSkillBase::ApplySkill() {
    Hero* hero = Parent();
    if (!hero || !m_skill) {
        return;
    }
    SkillCurrentCoolTime = 0.0f;
    const HeroSkillType type = m_skill->Type();
    switch (type) {
        case T::ActivePowerAttack:
        case T::ActiveMultiAttack1:
        // If the earlier attack is still waiting when the cool time fills again, the same mark is
        // just set again, so waiting attacks do not pile up.
        case T::ActiveMultiAttack2:
            // Waits for the next landing hit; the cool time gathers again meanwhile.
            hero->ActivatedSkill = type;
            break;
        case T::ActiveATTInc:
        case T::ActiveAttackSpeedInc:
            hero->ActivatedSkill = type;
            SkillRemainTime = static_cast<float>(ConstValue(*m_skill));
            // Comes after the mark is set, because the stat refresh reads ActivatedSkill.
            hero->UpdateSkillEffect();
            ShowSKillNotifier();
            break;
        case T::ActiveShield:
            hero->ActivatedSkill = type;
            // The shield's strength is worked out from the maximum HP at this moment.
            hero->SetShield(std::make_shared<HeroShield>(m_skill->MainEffect().Get(hero->MaxHP())));
            SkillRemainTime = static_cast<float>(ConstValue(*m_skill));
            ShowSKillNotifier();
            break;
        default:
            break;
    }
}

void UnitStateHeroSkillBase::DismissSkill() {
    SkillRemainTime = 0.0f;
    Hero* hero = Parent();
    if (!hero) {
        return;
    }
    // With no skill bound any more, the hero's own mark tells which effect has to be taken back.
    const HeroSkillType type = m_skill ? m_skill->Type() : hero->ActivatedSkill;
    // Cleared first: the stat refresh reads it, and an ATT increase must end with its skill.
    hero->ActivatedSkill = T::ActiveEnd;
    if (type == T::ActiveATTInc || type == T::ActiveAttackSpeedInc) {
        hero->UpdateSkillEffect();
    } else if (type == T::ActiveShield) {
        hero->SetShield(nullptr);
    }
}

bool UnitStateHeroSkillBase::NeedSkillAttack() const {
    const Hero* hero = Parent();
    return hero && IsPendingAttack(hero->ActivatedSkill);
}

bool UnitStateHeroSkillBase::DoSkillAttackIfNeeded(UnitMissileViewPort* missile) {
    Hero* hero = Parent();
    if (!hero || !IsPendingAttack(hero->ActivatedSkill)) {
        return false;
    }
    const HeroSkillType type = hero->ActivatedSkill;
    // Spent before the attack is tried, so one activation gives at most one attack, whatever the
    // battle answers.
    hero->ActivatedSkill = T::ActiveEnd;
    if (!m_skill) {
        return false;
    }
    // The effect is applied to the hero's damage at the moment of the hit, not to the value when
    // the skill became ready.
    const int64_t damage = m_skill->MainEffect().Get(hero->Damage());
    const bool used = type == T::ActivePowerAttack
                          ? SkillApplier().DoPowerAttack(*hero, damage)
                          : SkillApplier().DoMultiAttack(*hero, missile, ConstValue(*m_skill), damage);
    if (used) {
        ShowSKillNotifier();
    }
    return used;
}

float UnitStateHeroSkillBase::GetAttackSpeedIncreaseEffect() const {
    const Hero* hero = Parent();
    // The bound skill, the hero's mark and the remaining time must all agree, so a mark left by
    // another skill gives no speed.
    if (!hero || !m_skill || m_skill->Type() != T::ActiveAttackSpeedInc ||
        hero->ActivatedSkill != T::ActiveAttackSpeedInc || SkillRemainTime <= 0.0f) {
        return 0.0f;
    }
    // Putting 10000 through the effect keeps hundredths of a percent in whole numbers: a result of
    // 1250 comes back as 12.5.
    return static_cast<float>(m_skill->MainEffect().Get(int64_t{10000})) / 100.0f;
}

void UnitStateHeroSkillBase::ShowSKillNotifier() {
    Hero* hero = Parent();
    if (!m_skill || !hero || !hero->IsAlive || !OnTargetedScreen() || SkillApplier().IsLowPerformanceMode()) {
        return;
    }
    BattleEffectPort::Current().ShowSkillNotifier(*m_skill, hero->View().get(),
                                                  engine::Vector3(0.0f, 50.0f, 0.0f), EffectPanel());
}

std::optional<UnitStateContext> UnitStateHeroSkillBase::MakeContext() {
    if (!m_skill) {
        return std::nullopt;
    }
    return UnitStateContext{
        {kCoolTime, SkillCurrentCoolTime}, {kSkill, m_skill}, {kSkillDuration, SkillRemainTime}};
}

// Writes the fields directly instead of going through SetupSkill, which would refill the cool time
// and end a running duration at every change of state. Without a context all stays as it is.
void UnitStateHeroSkillBase::ApplyContext(const std::optional<UnitStateContext>& context) {
    if (!context) {
        return;
    }
    Take(*context, kCoolTime, SkillCurrentCoolTime);
    Take(*context, kSkillDuration, SkillRemainTime);
    if (const auto it = context->find(kSkill); it != context->end()) {
        const auto* skill = std::any_cast<std::shared_ptr<HeroSkill>>(&it->second);
        // Unlike the timers, a skill entry of another type does not keep the old value but unbinds
        // the skill.
        m_skill = skill ? *skill : nullptr;
    }
}

std::shared_ptr<HeroSkill> UnitStateHeroSkillBase::EquippedSkill(const Hero& hero,
                                                                 HeroSkillContents content) {
    HeroSkillStatus& status = HeroSkillStatus::Instance();
    const HeroSkill* skill = status.GetEquippedSkill(hero, content);
    if (!skill) {
        return nullptr;
    }
    const auto it = status.m_skills.find(skill->Index().Index);
    // The status hands out a plain pointer, so the owning one is looked up by index. The address
    // must match too: an entry that holds a different object under that index counts as none.
    return it != status.m_skills.end() && it->second.get() == skill ? it->second : nullptr;
}

}  // namespace game
