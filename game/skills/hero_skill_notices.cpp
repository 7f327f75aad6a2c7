// The skill notice counters and automatic equipping of the skill model.

#include "game/battle/hero.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"

namespace game {

namespace {
// Accepts each hero type and tier, so the recount leaves out no opened hero.
bool AnyHero(int32_t /*type*/, int32_t /*tier*/) {
    return true;
}

constexpr int32_t kContents = HeroSkillEquipStatus::NumberOfContents;

HeroSkillContents ContentAt(int32_t c) {
    return static_cast<HeroSkillContents>(c);
}

// A slot counts when it holds -1 and some skill in the list is learnt (level above 0) and supports
// the content. A skill still at level 0, as HeroSkillStatus::Get makes it, does not count.
bool HasEmptySlotItCouldFill(int32_t heroIndex, HeroSkillContents content,
                             const std::vector<std::shared_ptr<HeroSkill>>& skills) {
    if (HeroSkillStatus::Instance().GetEquipStatus(heroIndex).EquipStatus[static_cast<size_t>(content)] !=
        -1) {
        return false;
    }
    for (const std::shared_ptr<HeroSkill>& skill : skills) {
        if (skill->SkillLevel.Value() > 0 && HeroSkillModel::HeroSkillSupportContent(*skill, content)) {
            return true;
        }
    }
    return false;
}

// The best learnt skill for a content: the highest level, then the lower type, then the first
// met; then, among learnt skills of that type whatever their content, the largest effect.
HeroSkill* BestSkillFor(const std::vector<std::shared_ptr<HeroSkill>>& skills, HeroSkillContents content) {
    HeroSkill* chosen = nullptr;
    for (const std::shared_ptr<HeroSkill>& skill : skills) {
        if (skill->SkillLevel.Value() <= 0 || !HeroSkillModel::HeroSkillSupportContent(*skill, content)) {
            continue;
        }
        // With levels 3, 3, 2 and types 5, 2, 1 the second skill wins: it ties the first on level
        // with a lower type, and the third loses on level before its type matters.
        if (chosen == nullptr || skill->SkillLevel.Value() > chosen->SkillLevel.Value() ||
            (skill->SkillLevel.Value() == chosen->SkillLevel.Value() &&
             skill->SkillType() < chosen->SkillType())) {
            chosen = skill.get();
        }
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    HeroSkill* kept = chosen;
    int64_t keptEffect = kept->MainEffect().Get(int64_t{10000});
    for (const std::shared_ptr<HeroSkill>& skill : skills) {
        if (skill->SkillLevel.Value() <= 0 || skill->SkillType() != chosen->SkillType()) {
            continue;
        }
        const int64_t effect = skill->MainEffect().Get(int64_t{10000});
        // On equal effects the skill of the first pass stays, since the comparison is strict.
        if (effect > keptEffect) {
            kept = skill.get();
            keptEffect = effect;
        }
    }
    return kept;
}
}  // namespace

// A tier below 0 or past the table shares entry 0, which keeps the index into the per-tier
// counters in range.
int32_t HeroSkillModel::TierEntry(int32_t heroTier) {
    return heroTier >= 0 && heroTier < NumberOfTiers ? heroTier : 0;
}

// Unlike TierEntry, a tier out of range gives false here and does not fall back to entry 0.
bool HeroSkillModel::HasEnoughSkillBooks(int32_t tier) {
    return tier >= 0 && tier < NumberOfTiers && s_enoughWithTiers[static_cast<size_t>(tier)] > 0;
}

bool HeroSkillModel::HasUnEquippedSkills(int32_t tier) {
    return tier >= 0 && tier < NumberOfTiers && s_unEquippedWithTiers[static_cast<size_t>(tier)] > 0;
}

// Runs the change between two CanLevelUp checks and moves the total and the tier's counter by the
// difference, which avoids a recount. The change must therefore happen inside the callback; done
// beforehand, both checks would agree and the counters would stay stale.
void HeroSkillModel::AnalyzeHeroSkillEnough(HeroSkill& skill, const std::function<void()>& change) {
    const int32_t levelBefore = skill.SkillLevel.Value();
    const bool couldBefore = CanLevelUp(skill);
    if (change) {
        change();
    }
    const bool canNow = CanLevelUp(skill);
    const size_t entry = static_cast<size_t>(TierEntry(skill.HeroTier()));
    if (couldBefore && !canNow) {
        --s_enoughSkillBooks;
        --s_enoughWithTiers[entry];
    } else if (!couldBefore && canNow) {
        ++s_enoughSkillBooks;
        ++s_enoughWithTiers[entry];
    }
    // A skill learnt for the first time can turn several empty slots into fillable ones, which the
    // step above does not track. The full recount starts from zero, so the adjustment just made is
    // not counted twice.
    if (levelBefore == 0 && skill.SkillLevel.Value() > 0) {
        AnalyzeHeroSkillEnough();
    }
}

void HeroSkillModel::AnalyzeHeroSkillEnough() {
    HeroSkillStatus& status = HeroSkillStatus::Instance();
    s_enoughSkillBooks = 0;
    s_enoughWithTiers.fill(0);
    status.IterateSkills([](HeroSkill& skill) {
        if (CanLevelUp(skill)) {
            ++s_enoughSkillBooks;
            ++s_enoughWithTiers[static_cast<size_t>(TierEntry(skill.HeroTier()))];
        }
    });
    s_unEquippedSkills = 0;
    s_unEquippedWithTiers.fill(0);
    // Works on types and tiers, not hero objects: a recount must not touch the heroes' records.
    auto count = [&status](int32_t type, int32_t tier) {
        const std::vector<std::shared_ptr<HeroSkill>>& skills = status.GetSkillForHero(type, tier);
        if (skills.empty()) {
            return;
        }
        const int32_t heroIndex = HeroSkillStatus::HeroIndexOf(type, tier);
        for (int32_t c = 0; c < kContents; ++c) {
            // Counts slots, not skills: one learnt skill that supports two contents adds 2 while
            // both slots are empty, and five skills for a single empty slot add 1.
            if (HasEmptySlotItCouldFill(heroIndex, ContentAt(c), skills)) {
                ++s_unEquippedSkills;
                ++s_unEquippedWithTiers[static_cast<size_t>(TierEntry(tier))];
            }
        }
    };
    Hero::IterateOpenedHeros(AnyHero, count);
    // The captain is counted by a call of its own; HeroIndexOf turns this pair into the captain's
    // index.
    count(CaptainTypeValue, CaptainTypeValue);
}

// Compares the slot before and after the change. Going from -1 to a skill takes one off the
// counters, going back to -1 adds one, and swapping one skill for another leaves them alone. With
// a null hero or a content out of range it returns before the change is run.
void HeroSkillModel::AnalyzeHeroSkillEquipped(HeroBase* hero, HeroSkillContents content,
                                              const std::function<void()>& change) {
    if (hero == nullptr) {
        return;
    }
    const int32_t c = static_cast<int32_t>(content);
    if (c < 0 || c >= kContents) {
        return;
    }
    // This reference is read again after the change, so the change must not erase the hero's slot
    // set.
    HeroSkillEquipStatus& slots = HeroSkillStatus::Instance().GetEquipStatus(*hero);
    const bool heldBefore = slots.EquipStatus[static_cast<size_t>(c)] != -1;
    if (change) {
        change();
    }
    const bool holdsNow = slots.EquipStatus[static_cast<size_t>(c)] != -1;
    const size_t entry = static_cast<size_t>(TierEntry(hero->Tier()));
    if (heldBefore && !holdsNow) {
        ++s_unEquippedSkills;
        ++s_unEquippedWithTiers[entry];
    } else if (!heldBefore && holdsNow) {
        --s_unEquippedSkills;
        --s_unEquippedWithTiers[entry];
    }
}

void HeroSkillModel::AutoApplySkills(int32_t tier) {
    std::vector<std::shared_ptr<HeroBase>> candidates;
    HeroStoreStatus& stores = HeroStoreStatus::Instance();
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        HeroStoreStatusData* store = stores.Get(type);
        if (store != nullptr && store->IsOpened(tier)) {
            if (std::shared_ptr<HeroBase> hero = HeroBase::Make(type, tier)) {
                candidates.push_back(std::move(hero));
            }
        }
    }
    // The captain joins the candidates whatever tier was asked for.
    if (std::shared_ptr<HeroBase> captain = HeroBase::Make(CaptainTypeValue, CaptainTypeValue)) {
        candidates.push_back(std::move(captain));
    }
    HeroSkillStatus& status = HeroSkillStatus::Instance();
    for (const std::shared_ptr<HeroBase>& hero : candidates) {
        // A copy of the list: its shared pointers keep the skills alive while the raw pointer from
        // BestSkillFor is in use.
        const std::vector<std::shared_ptr<HeroSkill>> skills = status.GetSkillForHero(*hero);
        if (skills.empty()) {
            continue;
        }
        HeroSkillEquipStatus& slots = status.GetEquipStatus(*hero);
        for (int32_t c = 0; c < kContents; ++c) {
            // A content without a learnt skill keeps whatever its slot holds.
            if (HeroSkill* best = BestSkillFor(skills, ContentAt(c))) {
                slots.Set(ContentAt(c), *best);
            }
        }
    }
}

}  // namespace game
