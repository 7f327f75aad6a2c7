#pragma once

#include <cstdint>
#include <string>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"
#include "game/skills/hero_skill_book.h"

namespace game {

// The shop's skill-book draw: its four kinds, their tickets, and the books one draw gives.
class SkillBookGotchaModel {
public:
    // Stands for "any kind" and "not a draw ticket".
    static constexpr int32_t NumberOfGotcha = 4;

    static std::string ToName(SkillBookGotchaType kind);
    // 89 + kind for kinds 0..3; no resource (96) otherwise.
    static ZrResourceTypes ToTicket(SkillBookGotchaType kind);
    // The kind of a ticket; NumberOfGotcha for any other resource.
    static SkillBookGotchaType ToGotchaType(ZrResourceTypes resource);
    static bool IsGotchaTicket(ZrResourceTypes resource);
    // A ticket of the kind is held; for NumberOfGotcha, a ticket of any kind.
    static bool HasTicket(SkillBookGotchaType kind);
    // Books of a random opened hero (or the captain), tier and type, in the kind's amount,
    // earned before they are returned. `by` picks the table column that weighs the types.
    static HeroSkillBook MakeReward(SkillBookGotchaType kind, SKillBookGenType by);
};

}  // namespace game
