#include "game/items/item_links.h"

#include "game/balance/common_header.h"
#include "game/items/equipment_status.h"
#include "game/items/item_owners.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"

namespace game {

void InstallItemLinks(UnitLinks& links) {
    CommonHeader::Inputs().HighestItemLevel = [](DrawnItemKind kind) {
        switch (kind) {
            case DrawnItemKind::Rune:
                return RuneStatus::Instance().MaxLevel.Value();
            case DrawnItemKind::Equipment:
                return EquipmentStatus::Instance().MaxLevel.Value();
            case DrawnItemKind::Pet:
                return PetStatus::Instance().MaxLevel.Value();
        }
        return 0;
    };
    links.RuneIncrease = [](int32_t heroIndex) {
        StatIncreases increases;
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
        return std::nullopt;
    };
    links.OpenRuneDeck = [](int32_t heroIndex) { RuneStatus::Instance().OpenDeck(heroIndex); };
    links.FindEquipment = [](int32_t uuid) -> HeroEquipmentItem* {
        return EquipmentStatus::Instance().Find(uuid).get();
    };
    links.AnalyzeEquipment = [](int32_t tier) { RuneEquipmentMonitor::AnalyzeEquipment(tier); };
    links.FindPet = [](int32_t uuid) -> EquippableItem* { return PetStatus::Instance().Find(uuid).get(); };
    links.AnalyzePet = [](int32_t tier) { RuneEquipmentMonitor::AnalyzePet(tier); };
    links.CheckRunes = [](int32_t heroIndex) {
        if (const RuneDeck* deck = RuneStatus::Instance().GetDeck(heroIndex)) {
            RuneEquipmentMonitor::CheckRunes(heroIndex, ItemOwners::Current().TierOf(heroIndex), *deck);
        }
    };
}

}  // namespace game
