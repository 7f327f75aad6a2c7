#pragma once
// The tower keys and raid tickets a dungeon kill may drop: a key once the challenge tower is open
// and its test passes, otherwise a ticket once the raid is open and its test passes. The normal
// fight uses the normal chances; repeat mode and the away reward the repeat-mode chances.

#include <optional>

#include "game/core/zr_resource.h"

namespace game {

class UnitViewPort;

class DungeonKeyTicketDrop {
public:
    // The tower is open, the keys held are below their capacity and the chance test passes.
    static bool TestTowerKeyDrop(bool normalMode);
    // The raid is open, the tickets held are below their capacity and the chance test passes.
    static bool TestRaidTicketDrop(bool normalMode);

    // A key, else a ticket: earned, the main menu refreshed and the effect risen from the view.
    // Gives what was earned; none when neither test passed.
    static std::optional<ZrResource> Drop(bool normalMode, UnitViewPort* from);
    // A drawn hero piece: earned and shown dropping. Nothing without one.
    static void EarnHeroPiece(const std::optional<ZrResource>& piece);
};

}  // namespace game
