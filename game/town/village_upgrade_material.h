/*
 * Gives the village upgrade one interface over three item types. A caller gets a material from
 * Make, reads its worth, lock and level through the base class, and calls Destroy to take the item
 * out of its record. The kind shows in which of Pet, Equip and Rune answers: a subclass overrides
 * just its own, and the other two keep the null default.
 */
#pragma once
// One item the village upgrade offers for sacrifice: a rune, an equipment item or a pet that is
// not equipped. Each kind answers its village experience, lock, level, and destroys itself in
// its own record.

#include <cstdint>
#include <memory>

namespace game {

class Rune;
class Equipment;
class Pet;

class VillageUpdradeMaterial {
public:
    // Make hands out base-class pointers, so deletion has to reach the subclass and release its
    // shared item.
    virtual ~VillageUpdradeMaterial() = default;

    virtual int32_t EXP() = 0;
    virtual void Destroy() = 0;
    virtual bool IsLocked() = 0;
    virtual int32_t Level() = 0;
    // The game:: prefix is needed here, because inside this class Pet and Rune name the methods.
    virtual std::shared_ptr<game::Pet> Pet() { return nullptr; }
    virtual std::shared_ptr<Equipment> Equip() { return nullptr; }
    virtual std::shared_ptr<game::Rune> Rune() { return nullptr; }

    // The argument's static type picks the overload, so a bare nullptr is ambiguous while a typed
    // empty pointer works.
    static std::unique_ptr<VillageUpdradeMaterial> Make(std::shared_ptr<game::Pet> pet);
    static std::unique_ptr<VillageUpdradeMaterial> Make(std::shared_ptr<game::Rune> rune);
    static std::unique_ptr<VillageUpdradeMaterial> Make(std::shared_ptr<Equipment> equip);
};

class VillageUpdradeMaterialRune final : public VillageUpdradeMaterial {
public:
    explicit VillageUpdradeMaterialRune(std::shared_ptr<game::Rune> rune) : m_rune(std::move(rune)) {}
    int32_t EXP() override;
    void Destroy() override;
    bool IsLocked() override;
    int32_t Level() override;
    std::shared_ptr<game::Rune> Rune() override { return m_rune; }

private:
    std::shared_ptr<game::Rune> m_rune;
};

class VillageUpdradeMaterialEquipment final : public VillageUpdradeMaterial {
public:
    explicit VillageUpdradeMaterialEquipment(std::shared_ptr<Equipment> equip) : m_equip(std::move(equip)) {}
    int32_t EXP() override;
    void Destroy() override;
    bool IsLocked() override;
    int32_t Level() override;
    std::shared_ptr<Equipment> Equip() override { return m_equip; }

private:
    std::shared_ptr<Equipment> m_equip;
};

class VillageUpdradeMaterialPet final : public VillageUpdradeMaterial {
public:
    explicit VillageUpdradeMaterialPet(std::shared_ptr<game::Pet> pet) : m_pet(std::move(pet)) {}
    int32_t EXP() override;
    void Destroy() override;
    bool IsLocked() override;
    int32_t Level() override;
    std::shared_ptr<game::Pet> Pet() override { return m_pet; }

private:
    std::shared_ptr<game::Pet> m_pet;
};

}  // namespace game
