/*
 * Picks a raid dragon's look from its raid type; GreenDragon, for example, gives template
 * dragon_01_03 with skin dragon_3, and an unlisted value gives nullopt.
 */
#include "battleview/units/dragon_skin.h"

namespace battleview {

std::optional<DragonSkin> DragonSkin::From(game::RaidType type) {
    switch (type) {
        case game::RaidType::RedDragon:
            return Red();
        case game::RaidType::PurpleDragon:
            return Purple();
        case game::RaidType::GreenDragon:
            return Green();
        case game::RaidType::BlackDragon:
            return Black();
        default:
            return std::nullopt;
    }
}

}  // namespace battleview
