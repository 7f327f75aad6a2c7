#pragma once
// The saved equipment: the items held (by id and in inventory order), the inventory size and the
// highest level ever held. Each item belongs to one hero (the captain: index 1000).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/saved_record.h"
#include "game/items/item_pool.h"
#include "game/units/equippable_item.h"

namespace game {

class Equipment : public HeroEquipmentItem {
public:
    enum class EquipmentState : int32_t { Equipped = 0, Locked = 1 };
    static constexpr int32_t NoTier = 5;

    Equipment(int32_t uuid, int32_t targetHero, int32_t tier, int32_t level,
              framework::SecValueRatio attIncrease, framework::SecValueRatio hpIncrease);

    int32_t UUID() const override { return m_uuid.Value(); }
    int32_t TargetHeroIndex() const override { return m_targetHero.Value(); }
    int32_t Tier() const { return m_tier; }
    int32_t Level() const { return m_level.Value(); }
    bool Equipped() const { return (m_state.Value() & 1) != 0; }
    void SetEquipped(bool value) override { SetBit(0, value); }
    bool Locked() const { return (m_state.Value() & 2) != 0; }
    void SetLocked(bool value) { SetBit(1, value); }

    // Copies of the ATT and HP raises.
    framework::SecValueRatio ATTIncrease() const override { return m_attIncrease.Clone(); }
    framework::SecValueRatio HPIncrease() const override { return m_hpIncrease.Clone(); }
    std::string ATTIncreaseString() const;
    std::string HPIncreaseString() const;
    std::string SpriteName() const;
    std::string TierColorCode() const;

    // One saved entry; the raises are kept over 1,000,000 (over 10,000 in version 0).
    static Equipment Load(record_io::Reader& io, int32_t version);
    void Save(record_io::Writer& io, int32_t version) const;

    framework::SecValueInt32 m_uuid;
    framework::SecValueInt32 m_targetHero;
    framework::SecValueInt32 m_level;
    framework::SecValueInt32 m_state;
    framework::SecValueRatio m_attIncrease;
    framework::SecValueRatio m_hpIncrease;
    int32_t m_tier = NoTier;
    bool IsNew = true;

private:
    void SetBit(int32_t bit, bool value);
};

class EquipmentStatus : public SavedRecord<EquipmentStatus> {
public:
    static constexpr uint32_t Signature = 0xE9611A16u;
    static constexpr int32_t CurrentVersion = 2;
    static constexpr int32_t StartInventorySize = 50;

    void Initialize() override;

    std::shared_ptr<Equipment> Find(int32_t uuid) const;
    // Adds an item held from now on; an id already held is logged and not added. Either way the
    // equip marks of the owner's tier are recomputed.
    bool Add(std::shared_ptr<Equipment> item);
    // Takes an item out; the equip marks of the owner's tier are recomputed.
    void Remove(const std::shared_ptr<Equipment>& item);
    // True when some item held satisfies the condition.
    bool IsExistEquipments(const std::function<bool(const Equipment&)>& condition) const;
    std::vector<std::shared_ptr<Equipment>> GetEquipments(
        const std::function<bool(const Equipment&)>& selection = nullptr) const;
    static bool InventoryIsFull();
    int32_t MakeUUID();

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    std::map<int32_t, std::shared_ptr<Equipment>> m_dict;
    std::vector<std::shared_ptr<Equipment>> m_equipments;
    framework::SecValueInt32 InventorySize{StartInventorySize};
    framework::SecValueInt32 MaxLevel;
    static inline ItemIdPool UUIDPool;

private:
    bool Hold(std::shared_ptr<Equipment> item);
};

}  // namespace game
