#pragma once

#include <cstdint>

namespace game {

// Every price, reward and ledger of the game is keyed by one of these. The saved records and the
// reward texts store the numbers, so they never change. Values 19..82 are the hero pieces between
// the first and last named piece type (18 + 5 x hero type + tier), 83 the captain's pieces.
enum class ZrResourceTypes : int32_t {
    Gold = 0,
    Gem = 1,
    SoulStone = 2,
    FameCoin = 3,
    TowerKey = 4,
    RaidTicket = 5,
    ItemDust = 6,
    PieceGotchaTicketNormal = 7,
    PieceGotchaTicketGold = 8,
    PieceGotchaTicketDia = 9,
    RuneTicketNormal = 10,
    RuneTicketPremium = 11,
    RuneTicketPremiumX10 = 12,
    RuneTicketPremiumDaily = 13,
    EquipmentTicketNormal = 14,
    EquipmentTicketPremium = 15,
    EquipmentTicketPremiumX10 = 16,
    EquipmentTicketPremiumDaily = 17,
    HeroPieceStart = 18,
    HeroPieceEnd = 84,
    PetTicketNormal = 85,
    PetTicketPremium = 86,
    PetTicketPremiumX10 = 87,
    PetTicketPremiumDaily = 88,
    SkillBookTicketNormal = 89,
    SkillBookTicketPremium = 90,
    SkillBookTicketPremiumX10 = 91,
    SkillBookTicketPremiumDaily = 92,
    BlackGold = 93,
    HardTowerKey = 94,
    RedStone = 95,
    NumberOfTypes = 96,
};

constexpr int32_t ToInt(ZrResourceTypes type) {
    return static_cast<int32_t>(type);
}
constexpr ZrResourceTypes ToResourceType(int32_t value) {
    return static_cast<ZrResourceTypes>(value);
}

}  // namespace game
