/*
 * Fills the rune, equipment and pet inventories with sample items for the popup pictures.
 * PrepareInventorySamples readies the heroes and village tables, tops up the items through
 * HoldItems and marks two of each kind if it began without runes.
 */
#include "ui/units/item_inventory_samples.h"

#include "game/items/equipment_model.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_model.h"
#include "game/items/pet_status.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "game/town/village_upgrade_model.h"
#include "ui/units/hero_popup_samples.h"

namespace ui {

namespace {

constexpr int32_t kCaptainIndex = 1000;
constexpr int32_t kRuneTypes = 16;
constexpr int32_t kSampleLevels = 5;
constexpr int32_t kSampleRunes = 14;
constexpr int32_t kSampleEquipment = 12;
constexpr int32_t kSamplePets = 9;
// Owners of the sample equipment and pets: the first stores' heroes and the captain.
constexpr int32_t kOwners[] = {0, 1, 5, 6, kCaptainIndex};

// Locks one item and wears another, so that each mark is seen alone; a list of fewer than two
// stays unmarked.
template <typename Item>
void MarkFirst(const std::vector<std::shared_ptr<Item>>& items) {
    if (items.size() > 1) {
        items[0]->SetLocked(true);
        items[1]->SetEquipped(true);
    }
}

}  // namespace

// Counts on from the items already held, so a full inventory gets nothing. Owners and levels both
// cycle by five: equipment number 7 goes to hero 5 at level 2.
void HoldItems(int32_t runes, int32_t equipment, int32_t pets) {
    for (auto held = static_cast<int32_t>(game::RuneStatus::Instance().GetRunes().size()); held < runes;
         ++held) {
        game::RuneModel::Make(held % kRuneTypes, held % kSampleLevels);
    }
    for (auto held = static_cast<int32_t>(game::EquipmentStatus::Instance().GetEquipments().size());
         held < equipment; ++held) {
        game::EquipmentModel::Make(kOwners[held % std::size(kOwners)], held % kSampleLevels);
    }
    for (auto held = static_cast<int32_t>(game::PetStatus::Instance().GetPets().size()); held < pets;
         ++held) {
        game::PetModel::Make(kOwners[held % std::size(kOwners)], held % kSampleLevels);
    }
}

void PrepareInventorySamples() {
    PrepareSampleHeroes();
    game::VillageUpgradeModel& village = game::VillageUpgradeModel::Instance();
    if (village.MaxLevel() == 0) {
        village.LoadTables();
    }
    // Must be read before HoldItems adds runes. Later calls then leave locks and worn marks alone.
    const bool fresh = game::RuneStatus::Instance().GetRunes().empty();
    HoldItems(kSampleRunes, kSampleEquipment, kSamplePets);
    if (fresh) {
        MarkFirst(game::RuneStatus::Instance().GetRunes());
        MarkFirst(game::EquipmentStatus::Instance().GetEquipments());
        MarkFirst(game::PetStatus::Instance().GetPets());
    }
}

}  // namespace ui
