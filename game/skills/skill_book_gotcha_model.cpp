/*
 * Ties each kind of skill-book draw to its ticket by a fixed offset, so both conversions are plain
 * arithmetic guarded by one range check. NumberOfGotcha lies just past the valid kinds and doubles
 * as the "any" or "none" value. MakeReward picks a hero, a tier and a skill type, then earns the
 * resulting books itself.
 */
#include "game/skills/skill_book_gotcha_model.h"

#include <array>

#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/core/zr_resource.h"
#include "game/skills/hero_skill_model.h"
#include "game/units/hero_base.h"
#include "game/units/hero_types.h"

namespace game {

namespace {
// The ticket resources must stay consecutive and in the order of the kinds: kind 2 is ticket 89 +
// 2 = 91, and 91 - 89 gives kind 2 back.
constexpr int32_t kFirstTicket = static_cast<int32_t>(ZrResourceTypes::SkillBookTicketNormal);

bool IsKind(int32_t kind) {
    return kind >= 0 && kind < SkillBookGotchaModel::NumberOfGotcha;
}

// The position in the array is the kind, so the order of the names matters. The array is built on
// first use.
std::array<framework::LanguageFreeText, SkillBookGotchaModel::NumberOfGotcha>& Names() {
    static std::array<framework::LanguageFreeText, SkillBookGotchaModel::NumberOfGotcha> names{
        framework::LanguageFreeText("SkillBookGotchaNormal"),
        framework::LanguageFreeText("SkillBookGotchaPremium"),
        framework::LanguageFreeText("SkillBookGotchaPremiumX10"),
        framework::LanguageFreeText("SkillBookGotchaPremiumDailyTitle")};
    return names;
}
}  // namespace

std::string SkillBookGotchaModel::ToName(SkillBookGotchaType kind) {
    return IsKind(Index(kind)) ? Names()[static_cast<size_t>(Index(kind))].Get() : "";
}

ZrResourceTypes SkillBookGotchaModel::ToTicket(SkillBookGotchaType kind) {
    return IsKind(Index(kind)) ? static_cast<ZrResourceTypes>(kFirstTicket + Index(kind))
                               : ZrResourceTypes::NumberOfTypes;
}

SkillBookGotchaType SkillBookGotchaModel::ToGotchaType(ZrResourceTypes resource) {
    return static_cast<SkillBookGotchaType>(
        IsGotchaTicket(resource) ? static_cast<int32_t>(resource) - kFirstTicket : NumberOfGotcha);
}

bool SkillBookGotchaModel::IsGotchaTicket(ZrResourceTypes resource) {
    return IsKind(static_cast<int32_t>(resource) - kFirstTicket);
}

bool SkillBookGotchaModel::HasTicket(SkillBookGotchaType kind) {
    if (IsKind(Index(kind))) {
        return ZrResource::Value(ToTicket(kind)) > 0;
    }
    // Asks for each real kind in turn; those calls end in the branch above, so the recursion goes
    // one level deep.
    if (Index(kind) == NumberOfGotcha) {
        for (int32_t k = 0; k < NumberOfGotcha; ++k) {
            if (HasTicket(static_cast<SkillBookGotchaType>(k))) {
                return true;
            }
        }
    }
    return false;
}

HeroSkillBook SkillBookGotchaModel::MakeReward(SkillBookGotchaType kind, SKillBookGenType by) {
    HeroSkillModel& model = HeroSkillModel::Instance();
    std::shared_ptr<HeroBase> hero = model.ChooseOpenedHero();
    const int32_t tier = Index(CommonHeader::HeroSkill().ChooseTier());
    // The type depends on the hero and tier already drawn. Without a hero the type is 0 and the
    // books go to the captain.
    const int32_t type = hero ? model.ChooseHeroSkill(*hero, tier, by) : 0;
    const int32_t amount = CommonHeader::Gotcha().RewardAmount(kind);
    HeroSkillBook book = hero ? HeroSkillBook(*hero, type, tier, amount)
                              : HeroSkillBook(CaptainTypeValue, CaptainTypeValue, type, tier, amount);
    // The caller gets books that are already earned and must not earn them again.
    book.Earn();
    return book;
}

}  // namespace game
