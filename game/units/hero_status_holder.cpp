/*
 * Puts different level sources behind one set of field pointers and callbacks. Over points into a
 * HeroStatus, while OverTowerRow points at two given levels and at zeros for the rest. The holder
 * does not own the status or the levels passed in, so they must outlive it and its copies and stay
 * in place.
 */
#include "game/units/hero_status_holder.h"

#include "game/units/hero_status.h"
#include "game/units/hero_store_status.h"

namespace game {

HeroStatusHolder HeroStatusHolder::Over(HeroStatus& status) {
    HeroStatusHolder holder;
    holder.m_attLevel = &status.ATTLevel;
    holder.m_attGemLevel = &status.ATTGemLevel;
    holder.m_hpLevel = &status.HPLevel;
    holder.m_hpGemLevel = &status.HPGemLevel;
    // Calling the method instead of taking the field first resolves a level of -1 from the table
    // row.
    holder.m_reinforceLevel = &status.ReinforceLevel();
    holder.m_evolution = &status.Evolution;
    HeroStatus* target = &status;
    // Through the store, so that the store's count of opened heroes rises with it.
    holder.m_open = [target] {
        if (HeroStoreStatusData* store = HeroStoreStatus::Instance().Get(target->Type())) {
            store->Open(target->Tier());
        } else {
            target->Open();
        }
    };
    holder.m_isOpened = [target] { return target->IsOpened(); };
    holder.m_getEquipment = [target] { return target->GetEquipment(); };
    holder.m_setEquipment = [target](HeroEquipmentItem* item) { target->SetEquipment(item); };
    holder.m_getPet = [target] { return target->GetPet(); };
    holder.m_setPet = [target](EquippableItem* pet) { target->SetPet(pet); };
    return holder;
}

HeroStatusHolder HeroStatusHolder::OverTowerRow(framework::SecValueInt32& attLevel,
                                                framework::SecValueInt32& hpLevel) {
    HeroStatusHolder holder;
    // Held by shared pointer so that the addresses taken below stay valid when the holder is
    // copied. Pointers to zeros stored inside the holder would still refer to the original.
    holder.m_zeros = std::make_shared<OwnZeros>();
    holder.m_attLevel = &attLevel;
    holder.m_hpLevel = &hpLevel;
    holder.m_attGemLevel = &holder.m_zeros->ATTGemLevel;
    holder.m_hpGemLevel = &holder.m_zeros->HPGemLevel;
    holder.m_reinforceLevel = &holder.m_zeros->ReinforceLevel;
    holder.m_evolution = &holder.m_zeros->Evolution;
    // The row counts as unopened and without equipment. The open and pet callbacks stay unset, so
    // Open and SetPet do nothing on this holder.
    holder.m_isOpened = [] { return false; };
    holder.m_getEquipment = [] { return nullptr; };
    holder.m_setEquipment = [](HeroEquipmentItem*) {};
    return holder;
}

void HeroStatusHolder::SetEquipment(HeroEquipmentItem* item) const {
    if (m_setEquipment) {
        m_setEquipment(item);
    }
}

void HeroStatusHolder::SetPet(EquippableItem* pet) const {
    if (m_setPet) {
        m_setPet(pet);
    }
}

void HeroStatusHolder::Open() const {
    if (m_open) {
        m_open();
    }
}

}  // namespace game
