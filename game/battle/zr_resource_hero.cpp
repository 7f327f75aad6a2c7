/*
 * Makes the hero a piece resource belongs to; a type without such an owner gives null.
 */
#include "game/battle/hero.h"
#include "game/core/zr_resource.h"

namespace game {

std::shared_ptr<Hero> ZrResource::ToHero() const {
    const std::optional<PieceOwner> owner = PieceHero(m_type);
    if (!owner) {
        return nullptr;
    }
    return Hero::Make(owner->heroType, owner->heroTier);
}

}  // namespace game
