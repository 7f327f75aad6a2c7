/*
 * Forwards the dungeon's soul drop calls to SoulDrop's static methods and wraps a hero piece's
 * type and amount in a ZrResource for the banner, keeping no state of its own.
 */
#include "battleview/drops/dungeon_drop_effects.h"

#include "battleview/drops/hero_fragment_banner.h"
#include "battleview/drops/soul_drop.h"
#include "game/core/zr_resource.h"

namespace battleview {

bool DungeonDropEffects::CheckSoulDrop() {
    return SoulDrop::Check();
}

void DungeonDropEffects::DropSoul(game::UnitViewPort* near) {
    SoulDrop::Set(near);
}

bool DungeonDropEffects::SoulDropMaxExceeded() {
    return SoulDrop::MaxExceeded();
}

void DungeonDropEffects::ShowHeroPieceDrop(int32_t pieceType, int64_t amount) {
    HeroPieceDrop::Show(game::ZrResource(game::ToResourceType(pieceType), amount));
}

}  // namespace battleview
