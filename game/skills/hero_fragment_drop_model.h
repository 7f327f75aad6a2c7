#pragma once
// Hero pieces (fragments that open and reinforce heroes) dropped as rewards.

#include <optional>

#include "game/core/zr_resource.h"

namespace game {

// The chance that a dungeon fight drops one piece of a hero chosen by the hero table's drop
// weights among the captain and the opened heroes.
class HeroPieceDropModel {
public:
    // One piece, or none when the chance fails: the repeat mode's chance when `isRepeat`, else the
    // cleared chance when `isCleared`, else the plain one. The caller earns it.
    static std::optional<ZrResource> GetDropHeroPiece(bool isCleared, bool isRepeat);
};

}  // namespace game
