/*
 * Sets the pet marks from the unworn pets held, in two steps: the AnalyzePet overloads clear the
 * marks they cover and collect the pets, then DoAnalyzePet turns on the mark of each opened owner
 * who wears none.
 */
#include "game/items/item_owners.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/units/hero_status.h"

namespace game {

void RuneEquipmentMonitor::AnalyzePet() {
    Marks& marks = State();
    marks.canEquipPetHeroExist.fill(false);
    marks.captainCanEquipPet = false;
    const bool captainWears = ItemOwners::Current().WearsPetItem(HeroIdentity::CaptainIndex);
    std::vector<std::shared_ptr<Pet>> unworn;
    for (const auto& pet : PetStatus::Instance().m_pets) {
        if (pet->Equipped()) {
            continue;
        }
        if (!captainWears && pet->TargetHeroIndex() == HeroIdentity::CaptainIndex) {
            marks.captainCanEquipPet = true;
        }
        // The captain's pets go on the list too, so DoAnalyzePet may set the captain's mark a
        // second time, which changes nothing.
        unworn.push_back(pet);
    }
    DoAnalyzePet(unworn);
}

// For tier 2 only pets whose target hero is in tier 2 are collected, so only that flag is cleared
// and perhaps set again; the other tiers keep theirs.
void RuneEquipmentMonitor::AnalyzePet(int32_t tier) {
    const ItemOwners& owners = ItemOwners::Current();
    std::vector<std::shared_ptr<Pet>> unworn = PetStatus::Instance().GetPets(
        [&](const Pet& pet) { return !pet.Equipped() && owners.TierOf(pet.TargetHeroIndex()) == tier; });
    // The clearing must come before DoAnalyzePet, or it would wipe the fresh result.
    if (tier == ItemOwners::CaptainTier) {
        State().captainCanEquipPet = false;
    } else {
        SetCanEquipPetHeroExist(tier, false);
    }
    DoAnalyzePet(unworn);
}

void RuneEquipmentMonitor::DoAnalyzePet(const std::vector<std::shared_ptr<Pet>>& pets) {
    const ItemOwners& owners = ItemOwners::Current();
    for (const auto& pet : pets) {
        const int32_t owner = pet->TargetHeroIndex();
        if (!owners.IsOpenedHero(owner) || owners.WearsPetItem(owner)) {
            continue;
        }
        if (owner == HeroIdentity::CaptainIndex) {
            State().captainCanEquipPet = true;
        } else {
            SetCanEquipPetHeroExist(owners.TierOf(owner), true);
        }
    }
}

bool RuneEquipmentMonitor::findNotEquippedPetForHero(int32_t heroIndex) {
    return PetStatus::Instance().IsExistEquipments(
        [heroIndex](const Pet& pet) { return !pet.Equipped() && pet.TargetHeroIndex() == heroIndex; });
}

}  // namespace game
