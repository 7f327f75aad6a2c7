/*
 * Wraps runes, equipment and pets for the village upgrade. Make picks the wrapper by pointer type;
 * the wrapper asks VillageUpgradeModel for the experience, the item itself for lock and level, and
 * the item's status record for removal. An empty pointer is accepted and acts as an unlocked item
 * of level 0, worth 0, whose removal does nothing.
 */
#include "game/town/village_upgrade_material.h"

#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/town/village_upgrade_model.h"

namespace game {

std::unique_ptr<VillageUpdradeMaterial> VillageUpdradeMaterial::Make(std::shared_ptr<game::Pet> pet) {
    return std::make_unique<VillageUpdradeMaterialPet>(std::move(pet));
}

std::unique_ptr<VillageUpdradeMaterial> VillageUpdradeMaterial::Make(std::shared_ptr<game::Rune> rune) {
    return std::make_unique<VillageUpdradeMaterialRune>(std::move(rune));
}

std::unique_ptr<VillageUpdradeMaterial> VillageUpdradeMaterial::Make(std::shared_ptr<Equipment> equip) {
    return std::make_unique<VillageUpdradeMaterialEquipment>(std::move(equip));
}

int32_t VillageUpdradeMaterialRune::EXP() {
    return m_rune ? VillageUpgradeModel::Instance().GetEXP(*m_rune) : 0;
}

// Removes the rune whether or not it is locked; testing IsLocked is left to the caller. m_rune
// stays set, so Rune still returns it afterwards.
void VillageUpdradeMaterialRune::Destroy() {
    if (m_rune) {
        RuneStatus::Instance().RemoveRune(m_rune);
    }
}

bool VillageUpdradeMaterialRune::IsLocked() {
    return m_rune && m_rune->Locked();
}

int32_t VillageUpdradeMaterialRune::Level() {
    return m_rune ? m_rune->Level() : 0;
}

int32_t VillageUpdradeMaterialEquipment::EXP() {
    return m_equip ? VillageUpgradeModel::Instance().GetEXP(*m_equip) : 0;
}

void VillageUpdradeMaterialEquipment::Destroy() {
    if (m_equip) {
        EquipmentStatus::Instance().Remove(m_equip);
    }
}

bool VillageUpdradeMaterialEquipment::IsLocked() {
    return m_equip && m_equip->Locked();
}

int32_t VillageUpdradeMaterialEquipment::Level() {
    return m_equip ? m_equip->Level() : 0;
}

int32_t VillageUpdradeMaterialPet::EXP() {
    return m_pet ? VillageUpgradeModel::Instance().GetEXP(*m_pet) : 0;
}

// As with the other kinds, the pet object lives on while this wrapper holds it.
void VillageUpdradeMaterialPet::Destroy() {
    if (m_pet) {
        PetStatus::Instance().Remove(m_pet);
    }
}

bool VillageUpdradeMaterialPet::IsLocked() {
    return m_pet && m_pet->Locked();
}

int32_t VillageUpdradeMaterialPet::Level() {
    return m_pet ? m_pet->Level() : 0;
}

}  // namespace game
