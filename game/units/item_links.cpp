/*
 * Fills the hooks through which unit code reaches runes. Each hook looks up the hero's deck when
 * it is called, so it follows the current deck and nothing is held between calls.
 */
#include "game/units/item_links.h"

#include "game/units/item_owners.h"
#include "game/units/rune_equipment_monitor.h"
#include "game/units/rune_status.h"

namespace game {

void InstallItemLinks(UnitLinks& links) {
    links.RuneIncrease = [](int32_t heroIndex) {
        StatIncreases increases;
        // A hero without a deck gets the default increases.
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            increases.ATT = deck->Effects().Ratio(RuneExtraAttribute::ATT).Clone();
            increases.HP = deck->Effects().Ratio(RuneExtraAttribute::HP).Clone();
        }
        return increases;
    };
    links.RuneVisitRatio = [](int32_t heroIndex) -> std::optional<framework::SecValueRatio> {
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            return deck->Effects().Ratio(RuneExtraAttribute::Visit).Clone();
        }
        // No deck is reported as no value, so the caller can tell it from a deck whose ratio is
        // zero.
        return std::nullopt;
    };
    links.OpenRuneDeck = [](int32_t heroIndex) { RuneStatus::Instance().OpenDeck(heroIndex); };
    links.CheckRunes = [](int32_t heroIndex) {
        // Without a deck there is nothing to check and the call does nothing.
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            RuneEquipmentMonitor::CheckRunes(heroIndex, ItemOwners::Current().TierOf(heroIndex), *deck);
        }
    };
}

}  // namespace game
