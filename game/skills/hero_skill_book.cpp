/*
 * Moves an amount of books into or out of the owned skill that HeroSkillStatus holds under the
 * same key. Earn and Consume pass the change to HeroSkillModel as a callback instead of editing
 * the count themselves, so the notice counters are kept in step with it.
 */
#include "game/skills/hero_skill_book.h"

#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/hero_base.h"

namespace game {

HeroSkillBook::HeroSkillBook(const HeroBase& hero, int32_t skillType, int32_t skillTier, int32_t amount)
    : m_index(hero.Type(), hero.Tier(), skillType, skillTier), BookAmount(amount) {}

std::shared_ptr<HeroBase> HeroSkillBook::Hero() const {
    return HeroBase::Make(HeroType(), HeroTier());
}

framework::SecValueInt32& HeroSkillBook::TargetAmount() {
    return GetTargetSkill().BookAmount;
}

HeroSkill& HeroSkillBook::GetTargetSkill() const {
    return HeroSkillStatus::Instance().Get(HeroType(), HeroTier(), SkillType(), SkillTier());
}

void HeroSkillBook::Earn() {
    HeroSkill& skill = GetTargetSkill();
    const int32_t amount = Amount();
    HeroSkillModel::AnalyzeHeroSkillEnough(skill, [&skill, amount] { skill.BookAmount.Add(amount); });
}

bool HeroSkillBook::IsEnoughtForConsume() {
    // Equal counts pass: with 5 held, an amount of 5 can be spent and leaves 0.
    return TargetAmount().Value() >= Amount();
}

void HeroSkillBook::Consume() {
    if (!IsEnoughtForConsume()) {
        return;
    }
    HeroSkill& skill = GetTargetSkill();
    const int32_t amount = Amount();
    HeroSkillModel::AnalyzeHeroSkillEnough(skill, [&skill, amount] { skill.BookAmount.Sub(amount); });
}

}  // namespace game
