/*
 * Answers whether the player holds at least one of the listed tickets by reading each type's
 * ledger until a positive amount turns up.
 */
#include "game/items/draw_tickets.h"

#include <algorithm>
#include <array>

#include "game/core/zr_resource.h"

namespace game {

namespace {

using R = ZrResourceTypes;

// Keep the size equal to the number of entries. A larger size would fill the rest with type value
// 0, and that resource would then count as a ticket.
constexpr std::array<R, 15> kDrawTickets = {R::PieceGotchaTicketNormal,   R::PieceGotchaTicketGold,
                                            R::PieceGotchaTicketDia,      R::RuneTicketNormal,
                                            R::RuneTicketPremium,         R::RuneTicketPremiumX10,
                                            R::RuneTicketPremiumDaily,    R::EquipmentTicketNormal,
                                            R::EquipmentTicketPremium,    R::EquipmentTicketPremiumDaily,
                                            R::EquipmentTicketPremiumX10, R::PetTicketNormal,
                                            R::PetTicketPremium,          R::PetTicketPremiumDaily,
                                            R::PetTicketPremiumX10};

}  // namespace

bool AnyDrawTicketHeld() {
    return std::any_of(kDrawTickets.begin(), kDrawTickets.end(),
                       [](R ticket) { return ZrResource::Value(ticket) > 0; });
}

}  // namespace game
