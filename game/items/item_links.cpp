/*
 * Connects the hero side to the item side by filling the hooks of UnitLinks, and the highest-level
 * input of the common header, with lambdas that ask the rune, equipment and pet singletons at the
 * moment of each call. Nothing is looked up during installation. The handle of each installed
 * lambda goes into one collection, which is returned to the caller.
 */
#include "game/items/item_links.h"

#include "game/balance/common_header.h"
#include "game/items/equipment_status.h"
#include "game/items/item_owners.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"

namespace game {

framework::HookHandles InstallItemLinks(UnitLinks& links) {
    framework::HookHandles installed;
    installed += CommonHeader::Inputs().HighestItemLevel.Install([](DrawnItemKind kind) {
        switch (kind) {
            case DrawnItemKind::Rune:
                return RuneStatus::Instance().MaxLevel.Value();
            case DrawnItemKind::Equipment:
                return EquipmentStatus::Instance().MaxLevel.Value();
            case DrawnItemKind::Pet:
                return PetStatus::Instance().MaxLevel.Value();
        }
        // Reached only for a kind the switch does not name; level 0 is then the answer.
        return 0;
    });
    installed += links.RuneIncrease.Install([](int32_t heroIndex) {
        StatIncreases increases;
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            increases.ATT = deck->Effects().Ratio(RuneExtraAttribute::ATT).Clone();
            increases.HP = deck->Effects().Ratio(RuneExtraAttribute::HP).Clone();
        }
        // A hero without a deck gets the default-constructed increases, so the caller needs no
        // separate case for it.
        return increases;
    });
    installed +=
        links.RuneVisitRatio.Install([](int32_t heroIndex) -> std::optional<framework::SecValueRatio> {
            if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
                return deck->Effects().Ratio(RuneExtraAttribute::Visit).Clone();
            }
            // An empty result tells the caller that there is no deck, which a ratio of zero could
            // not.
            return std::nullopt;
        });
    installed +=
        links.OpenRuneDeck.Install([](int32_t heroIndex) { RuneStatus::Instance().OpenDeck(heroIndex); });
    installed += links.FindEquipment.Install(
        [](int32_t uuid) -> HeroEquipmentItem* { return EquipmentStatus::Instance().Find(uuid).get(); });
    installed +=
        links.AnalyzeEquipment.Install([](int32_t tier) { RuneEquipmentMonitor::AnalyzeEquipment(tier); });
    installed += links.FindPet.Install(
        [](int32_t uuid) -> EquippableItem* { return PetStatus::Instance().Find(uuid).get(); });
    installed += links.AnalyzePet.Install([](int32_t tier) { RuneEquipmentMonitor::AnalyzePet(tier); });
    installed += links.CheckRunes.Install([](int32_t heroIndex) {
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            // TierOf is asked instead of the HeroTier hook so that the captain gets its fixed tier
            // too.
            RuneEquipmentMonitor::CheckRunes(heroIndex, ItemOwners::Current().TierOf(heroIndex), *deck);
        }
    });
    return installed;
}

}  // namespace game
