/*
 * Sets the equipment marks from the unworn items held. Both AnalyzeEquipment overloads first clear
 * the marks they cover and then pass the items to DoAnalyzeEquipment, which can only set marks, so
 * calling it alone leaves old ones standing. An item counts for the hero it is made for, and
 * through that hero for a tier.
 */
#include "game/items/equipment_status.h"
#include "game/items/item_owners.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/units/hero_status.h"

namespace game {

void RuneEquipmentMonitor::AnalyzeEquipment() {
    Marks& marks = State();
    marks.canEquipEquipmentHeroExist.fill(false);
    marks.captainCanEquipEquipment = false;
    const ItemOwners& owners = ItemOwners::Current();
    const bool captainWears = owners.WearsEquipmentItem(HeroIdentity::CaptainIndex);
    std::vector<std::shared_ptr<Equipment>> unworn;
    for (const auto& item : EquipmentStatus::Instance().m_equipments) {
        if (item->Equipped()) {
            continue;
        }
        // Here the captain's mark is set without asking IsOpenedHero, which DoAnalyzeEquipment
        // asks for each owner.
        if (!captainWears && !marks.captainCanEquipEquipment &&
            item->TargetHeroIndex() == HeroIdentity::CaptainIndex) {
            marks.captainCanEquipEquipment = true;
        }
        unworn.push_back(item);
    }
    DoAnalyzeEquipment(unworn);
}

void RuneEquipmentMonitor::AnalyzeEquipment(int32_t tier) {
    const ItemOwners& owners = ItemOwners::Current();
    std::vector<std::shared_ptr<Equipment>> unworn =
        EquipmentStatus::Instance().GetEquipments([&](const Equipment& item) {
            return !item.Equipped() && owners.TierOf(item.TargetHeroIndex()) == tier;
        });
    // The captain's mark is a separate bool; SetCanEquipEquipmentHeroExist would ignore this tier
    // and leave the old mark on.
    if (tier == ItemOwners::CaptainTier) {
        State().captainCanEquipEquipment = false;
    } else {
        SetCanEquipEquipmentHeroExist(tier, false);
    }
    DoAnalyzeEquipment(unworn);
}

void RuneEquipmentMonitor::DoAnalyzeEquipment(const std::vector<std::shared_ptr<Equipment>>& items) {
    const ItemOwners& owners = ItemOwners::Current();
    for (const auto& item : items) {
        const int32_t owner = item->TargetHeroIndex();
        if (!owners.IsOpenedHero(owner)) {
            continue;
        }
        if (owner == HeroIdentity::CaptainIndex) {
            if (!owners.WearsEquipmentItem(owner)) {
                State().captainCanEquipEquipment = true;
            }
        } else if (!owners.WearsEquipmentItem(owner)) {
            // One hero is enough to mark the tier; another hero of that tier who wears an item
            // does not take the mark back.
            SetCanEquipEquipmentHeroExist(owners.TierOf(owner), true);
        }
    }
}

// Looks at the item and its target alone. It can be true for a hero who is not opened or already
// wears an item, where no mark is set.
bool RuneEquipmentMonitor::findNotEquippedItemForHero(int32_t heroIndex) {
    return EquipmentStatus::Instance().IsExistEquipments([heroIndex](const Equipment& item) {
        return !item.Equipped() && item.TargetHeroIndex() == heroIndex;
    });
}

}  // namespace game
