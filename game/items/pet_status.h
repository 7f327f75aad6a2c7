#pragma once
// The saved pets: the pets held (by id and in inventory order), the inventory size, the highest
// level ever held and the four pet-piece counters.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/balance/balance_types.h"
#include "game/core/saved_record.h"
#include "game/items/item_pool.h"
#include "game/units/equippable_item.h"

namespace game {

class Pet : public EquippableItem {
public:
    // Pets save their ratios in ten-thousandths.
    static constexpr int32_t SavedScale = 10000;

    Pet(int32_t uuid, int32_t targetHero, int32_t tier, int32_t level, framework::SecValueRatio damage,
        framework::SecValueRatio doubleAttack, framework::SecValueRatio tripleAttack);

    int32_t UUID() const override { return m_uuid.Value(); }
    int32_t TargetHeroIndex() const { return m_targetHero.Value(); }
    int32_t Level() const { return m_level.Value(); }
    int32_t GetTier() const { return Tier; }
    bool Equipped() const { return (m_state.Value() & 1) != 0; }
    void SetEquipped(bool value) override { SetBit(0, value); }
    bool Locked() const { return (m_state.Value() & 2) != 0; }
    void SetLocked(bool value) { SetBit(1, value); }

    // Copies of the damage ratio and the double- and triple-attack chances.
    framework::SecValueRatio DamageRatio() const { return m_attIncrease.Clone(); }
    framework::SecValueRatio DoubleAttack() const { return m_doubleAttack.Clone(); }
    framework::SecValueRatio TripleAttack() const { return m_tripleAttack.Clone(); }
    // One percent test on the chance (a chance of 0 never wins).
    bool TestTripleAttack();
    bool TestDoubleAttack();
    // Calls action with the triple-attack chance when that test wins, else with the double-attack
    // chance when that one wins (tested only after a lost triple test), else not at all.
    template <typename Action>
    void TestAndDoPetEffect(Action&& action) {
        if (TestTripleAttack()) {
            action(m_tripleAttack);
        } else if (TestDoubleAttack()) {
            action(m_doubleAttack);
        }
    }
    std::string DamageRatioString() const;
    std::string DoubleAttackString() const;
    std::string TripleAttackString() const;
    std::string SpriteName() const;
    std::string TierColorCode() const;

    static Pet Load(record_io::Reader& io);
    void Save(record_io::Writer& io) const;

    framework::SecValueInt32 m_uuid;
    framework::SecValueInt32 m_targetHero;
    framework::SecValueInt32 m_level;
    framework::SecValueInt32 m_state;
    framework::SecValueRatio m_attIncrease;
    framework::SecValueRatio m_doubleAttack;
    framework::SecValueRatio m_tripleAttack;
    int32_t Tier = 0;
    bool IsNew = true;
    // The chances in percent, taken on first use.
    std::optional<float> TripleAttackValue;
    std::optional<float> DoubleAttackValue;

private:
    void SetBit(int32_t bit, bool value);
};

class PetStatus : public SavedRecord<PetStatus> {
public:
    static constexpr uint32_t Signature = 0x9E96A1C1u;
    static constexpr int32_t CurrentVersion = 0;
    static constexpr int32_t StartInventorySize = 50;

    void Initialize() override;

    std::shared_ptr<Pet> Find(int32_t uuid) const;
    // Adds a pet held from now on (an id already held is not added); either way the pet marks of
    // the owner's tier are recomputed.
    bool Add(std::shared_ptr<Pet> pet);
    // Takes a pet out; the pet marks of the owner's tier are recomputed when needAnalyze.
    void Remove(const std::shared_ptr<Pet>& pet, bool needAnalyze = true);
    bool IsExistEquipments(const std::function<bool(const Pet&)>& condition) const;
    std::vector<std::shared_ptr<Pet>> GetPets(
        const std::function<bool(const Pet&)>& selection = nullptr) const;
    // The counter of a piece type 0..3; none otherwise.
    framework::SecValueInt32* GetPieces(int32_t type);
    static bool InventoryIsFull();
    int32_t MakeUUID();

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    std::map<int32_t, std::shared_ptr<Pet>> m_dict;
    std::vector<std::shared_ptr<Pet>> m_pets;
    framework::SecValueInt32 InventorySize{StartInventorySize};
    framework::SecValueInt32 MaxLevel;
    std::array<framework::SecValueInt32, 4> PetPieces;
    static inline ItemIdPool UUIDPool;

private:
    bool Hold(std::shared_ptr<Pet> pet);
};

}  // namespace game
