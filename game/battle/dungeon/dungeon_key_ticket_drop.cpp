/*
 * Turns a passed chance test into an earned resource and its effect on the screen. Drop runs the
 * key test first and reaches the ticket test only when that fails, so one call earns at most one
 * of the two. Hero pieces arrive already drawn and are only earned and shown here.
 */
#include "game/battle/dungeon/dungeon_key_ticket_drop.h"

#include "game/balance/common_header.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/main_menu_port.h"

namespace game {

bool DungeonKeyTicketDrop::TestTowerKeyDrop(bool normalMode) {
    const CommonHeader_ChallengeTower& tower = CommonHeader::Tower();
    // The chance is not rolled at all while the tower is closed.
    return tower.CanEnterTrainingTower() && tower.TestDrop(normalMode);
}

bool DungeonKeyTicketDrop::TestRaidTicketDrop(bool normalMode) {
    const CommonHeader_Raid& raid = CommonHeader::Raid();
    return raid.CanEnterHuntingRaid() && raid.TestDrop(normalMode);
}

std::optional<ZrResource> DungeonKeyTicketDrop::Drop(bool normalMode, UnitViewPort* from) {
    BattleEffectPort& effects = BattleEffectPort::Current();
    if (TestTowerKeyDrop(normalMode)) {
        ZrResource key = CommonHeader::Tower().KeyDropAmount();
        key.Earn();
        MainMenuPort::Current().UpdateInfo();
        effects.ShowTowerKeyDrop(from);
        return key;
    }
    if (TestRaidTicketDrop(normalMode)) {
        ZrResource ticket = CommonHeader::Raid().TicketDropAmount();
        ticket.Earn();
        MainMenuPort::Current().UpdateInfo();
        effects.ShowRaidTicketEarn(from);
        return ticket;
    }
    return std::nullopt;
}

void DungeonKeyTicketDrop::EarnHeroPiece(const std::optional<ZrResource>& piece) {
    if (!piece) {
        return;
    }
    // The caller's piece is only read; the clone is what gets earned and shown.
    ZrResource earned = piece->Clone();
    earned.Earn();
    BattleEffectPort::Current().ShowHeroPieceDrop(static_cast<int32_t>(earned.Type()), earned.Amount());
}

}  // namespace game
