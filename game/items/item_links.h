#pragma once
// Connects the items to the heroes: the rune effects of a hero's deck enter its stats and its
// generation time, opening a hero opens its rune deck, and the equip marks re-check a hero's
// deck when the hero model asks; worn equipment is found in its record and re-marks its tier; the
// draw prices read the highest item levels. Called once when the models are set up.

#include "game/units/unit_links.h"

namespace game {

void InstallItemLinks(UnitLinks& links);

}  // namespace game
