#pragma once
// Connects the items to the heroes: the rune effects of a hero's deck enter its stats and its
// generation time, opening a hero opens its rune deck, and the equip marks re-check a hero's
// deck when the hero model asks; worn equipment is found in its record and re-marks its tier; the
// draw prices read the highest item levels. The composition root installs them at start-up.

#include "framework/hooks/hook_handle.h"
#include "game/units/unit_links.h"

namespace game {

// The handles remove every entry installed here.
[[nodiscard]] framework::HookHandles InstallItemLinks(UnitLinks& links);

}  // namespace game
