/*
 * Turns the two type columns of a hero row into one text, looking up each word at the time of the
 * call.
 */
#include "ui/units/hero_attack_type_text.h"

#include "framework/text/text_manager.h"
#include "game/units/hero_data_row.h"
#include "game/units/hero_types.h"

namespace ui {

std::string HeroAttackTypeText(const game::HeroDataRow& row) {
    using framework::TextManager;
    std::string text;
    if (row.AttackType == static_cast<int32_t>(game::HeroAttackType::Melee)) {
        text = TextManager::Get("MeleeAttack");
    } else if (row.AttackType == static_cast<int32_t>(game::HeroAttackType::Range)) {
        text = TextManager::Get("RangeAttack");
    }
    // Added whatever the first column held, so a row with an unknown attack type and physical
    // damage gives "/" and the physical word.
    text += "/";
    if (row.DamageType == static_cast<int32_t>(game::HeroDamageType::Physical)) {
        text += TextManager::Get("PhysicalAttack");
    } else if (row.DamageType == static_cast<int32_t>(game::HeroDamageType::Magical)) {
        text += TextManager::Get("MagicAttack");
    }
    return text;
}

}  // namespace ui
