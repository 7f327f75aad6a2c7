/*
 * Looks up active-skill constants by turning a skill type into a table row, its index less the
 * first active index, after a range check that both lookups share. The tier draw stands apart and
 * uses only the drop weights.
 */
#include "game/balance/common_header_hero_skill.h"

#include <span>

namespace game {

namespace {
constexpr int32_t kFirstActive = Index(HeroSkillType::ActiveStart);
constexpr int32_t kActiveEnd = Index(HeroSkillType::ActiveEnd);

bool IsActive(HeroSkillType type) {
    return Index(type) >= kFirstActive && Index(type) < kActiveEnd;
}
}  // namespace

// Rows stand in skill type order; the empty third one keeps the later rows at their own index.
CommonHeader_HeroSkill::CommonHeader_HeroSkill()
    : ActiveSkillConstValues{balance::IntArray({13, 16, 19, 22, 25}),
                             balance::IntArray({13, 16, 19, 22, 25}),
                             std::nullopt,
                             balance::IntArray({4, 4, 5, 5, 6}),
                             balance::IntArray({6, 7, 9, 10, 12}),
                             balance::IntArray({5, 6, 8, 11, 15})} {}

HeroSkillTier CommonHeader_HeroSkill::ChooseTier() {
    return static_cast<HeroSkillTier>(framework::SecValueDice::Test(std::span<float>(BookTierDropRate)));
}

const framework::SecValueInt32* CommonHeader_HeroSkill::ActiveSkillCoolTime(HeroSkillType type) const {
    return IsActive(type) ? &ActiveSkillCoolTimes[static_cast<size_t>(Index(type) - kFirstActive)] : nullptr;
}

int32_t CommonHeader_HeroSkill::ActiveSkillConstValue(HeroSkillType type, HeroSkillTier tier) const {
    if (!IsActive(type)) {
        return 0;
    }
    const std::optional<balance::Ints>& row =
        ActiveSkillConstValues[static_cast<size_t>(Index(type) - kFirstActive)];
    if (!row) {
        return 0;
    }
    // Type 9 at tier index 2 reads row 3, column 2, which is 5. A null from At becomes 0.
    const framework::SecValueInt32* value = balance::At(*row, Index(tier));
    return value != nullptr ? value->Value() : 0;
}

}  // namespace game
