#pragma once
// A hero's attack type as the hero popups and the character offer show it: melee or range, a
// "/", then physical or magic, in the current language.

#include <string>

namespace game {
class HeroDataRow;
}

namespace ui {

// "MeleeAttack" or "RangeAttack" by the row's attack type, "/", then "PhysicalAttack" or
// "MagicAttack" by its damage type; a value outside the kinds adds nothing on its side.
std::string HeroAttackTypeText(const game::HeroDataRow& row);

}  // namespace ui
