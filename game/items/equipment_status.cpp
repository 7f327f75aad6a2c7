/*
 * Keeps the held items in two containers, a map by id and a vector in inventory order, which have
 * to contain the same items. Adding and loading both pass through Hold, which refuses a repeated
 * id and raises MaxLevel. Add and Remove then have the equip marks recomputed, while loading does
 * not. One Transfer template serves both reading and writing, so the two directions share the
 * field order around the item list.
 */
#include "game/items/equipment_status.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/items/equipment_model.h"
#include "game/items/item_owners.h"
#include "game/items/item_word.h"
#include "game/items/rune_equipment_monitor.h"

namespace game {
namespace {

// A raise of 2.5% is stored as 250 in version 0 and as 25000 from version 1 on, so Load must be
// given the version the entry was saved with.
int32_t Scale(int32_t version) {
    return version >= 1 ? 1000000 : 10000;
}

}  // namespace

Equipment::Equipment(int32_t uuid, int32_t targetHero, int32_t tier, int32_t level,
                     framework::SecValueRatio attIncrease, framework::SecValueRatio hpIncrease)
    : m_uuid(uuid),
      m_targetHero(targetHero),
      m_level(level),
      m_attIncrease(std::move(attIncrease)),
      m_hpIncrease(std::move(hpIncrease)),
      m_tier(tier) {}

// Changes one flag and keeps the other: locking an equipped item takes the state from 1 to 3,
// unlocking brings it back to 1.
void Equipment::SetBit(int32_t bit, bool value) {
    const int32_t mask = 1 << bit;
    m_state.SetValue(value ? (m_state.Value() | mask) : (m_state.Value() & ~mask));
}

std::string Equipment::ATTIncreaseString() const {
    return EquipmentModel::ATTIncreaseString(m_attIncrease);
}

std::string Equipment::HPIncreaseString() const {
    return EquipmentModel::HPIncreaseString(m_hpIncrease);
}

std::string Equipment::SpriteName() const {
    return EquipmentModel::SpriteName(TargetHeroIndex());
}

std::string Equipment::TierColorCode() const {
    return EquipmentModel::TierColorCode(m_tier);
}

// The five integers must be read in the order Save writes them. Owner and tier share one, level
// and state another.
Equipment Equipment::Load(record_io::Reader& io, int32_t version) {
    int32_t uuid = 0;
    int32_t ownerAndTier = 0;
    int32_t levelAndState = 0;
    int32_t att = 0;
    int32_t hp = 0;
    io.Int(uuid);
    io.Int(ownerAndTier);
    io.Int(levelAndState);
    io.Int(att);
    io.Int(hp);
    Equipment item(uuid, item_word::High(ownerAndTier), item_word::Low(ownerAndTier),
                   item_word::High(levelAndState), framework::SecValueRatio(att, Scale(version), false, true),
                   framework::SecValueRatio(hp, Scale(version), false, true));
    // The constructor takes no state, so the equipped and locked flags are restored separately.
    item.m_state.SetValue(item_word::Low(levelAndState));
    // Items start out as new; one that comes from a save must not.
    item.IsNew = false;
    return item;
}

void Equipment::Save(record_io::Writer& io, int32_t version) const {
    io.Int(UUID());
    io.Int(item_word::Pack(TargetHeroIndex(), m_tier));
    io.Int(item_word::Pack(Level(), m_state.Value()));
    io.Int(m_attIncrease.Value(Scale(version)));
    io.Int(m_hpIncrease.Value(Scale(version)));
}

void EquipmentStatus::Initialize() {
    m_dict.clear();
    m_equipments.clear();
    InventorySize = framework::SecValueInt32(StartInventorySize);
    MaxLevel = framework::SecValueInt32(0);
}

std::shared_ptr<Equipment> EquipmentStatus::Find(int32_t uuid) const {
    auto found = m_dict.find(uuid);
    return found != m_dict.end() ? found->second : nullptr;
}

bool EquipmentStatus::Hold(std::shared_ptr<Equipment> item) {
    // Checked before anything changes, so a refused item leaves both containers and MaxLevel
    // untouched.
    if (m_dict.contains(item->UUID())) {
        engine::Log::Error("[Equipment] Try to add same UUID {}", item->UUID());
        return false;
    }
    m_dict.emplace(item->UUID(), item);
    // Only ever raised here, and Remove does not lower it, so it can exceed the level of every
    // item still held.
    if (MaxLevel.Value() < item->Level()) {
        MaxLevel.SetValue(item->Level());
    }
    m_equipments.push_back(std::move(item));
    return true;
}

bool EquipmentStatus::Add(std::shared_ptr<Equipment> item) {
    // Read before the move below, which leaves item empty. This is the tier of the owner, not the
    // item's own Tier.
    const int32_t tier = ItemOwners::Current().TierOf(item->TargetHeroIndex());
    const bool added = Hold(std::move(item));
    RuneEquipmentMonitor::AnalyzeEquipment(tier);
    return added;
}

// Pass the held object itself: the map entry goes by id, but the vector entry goes by pointer
// equality, so a copy with the same id would stay in the vector.
void EquipmentStatus::Remove(const std::shared_ptr<Equipment>& item) {
    const int32_t tier = ItemOwners::Current().TierOf(item->TargetHeroIndex());
    m_dict.erase(item->UUID());
    std::erase(m_equipments, item);
    RuneEquipmentMonitor::AnalyzeEquipment(tier);
}

// The condition must be callable, unlike the selection of GetEquipments, where an empty function
// selects everything.
bool EquipmentStatus::IsExistEquipments(const std::function<bool(const Equipment&)>& condition) const {
    return std::any_of(m_equipments.begin(), m_equipments.end(),
                       [&condition](const auto& item) { return condition(*item); });
}

std::vector<std::shared_ptr<Equipment>> EquipmentStatus::GetEquipments(
    const std::function<bool(const Equipment&)>& selection) const {
    std::vector<std::shared_ptr<Equipment>> result;
    for (const std::shared_ptr<Equipment>& item : m_equipments) {
        if (!selection || selection(*item)) {
            result.push_back(item);
        }
    }
    return result;
}

// Add does not consult this, so a caller that wants to respect the inventory size has to ask
// first.
bool EquipmentStatus::InventoryIsFull() {
    EquipmentStatus& status = Instance();
    return static_cast<int32_t>(status.m_equipments.size()) >= status.InventorySize.Value();
}

int32_t EquipmentStatus::MakeUUID() {
    return UUIDPool.Make([this](int32_t id) { return m_dict.contains(id); });
}

template <typename Io>
void EquipmentStatus::Transfer(Io& io, int32_t version) {
    io.I32(InventorySize);
    const int32_t count = io.Count(static_cast<int32_t>(m_equipments.size()), 20, "Equipment");
    if constexpr (Io::Loading) {
        m_dict.clear();
        m_equipments.clear();
        for (int32_t i = 0; i < count; ++i) {
            auto item = std::make_shared<Equipment>(Equipment::Load(io, version));
            // Moves the id pool past each loaded id so that ids made later do not repeat one.
            UUIDPool.RaiseAbove(item->UUID());
            Hold(std::move(item));
        }
    } else {
        for (const std::shared_ptr<Equipment>& item : m_equipments) {
            item->Save(io, version);
        }
    }
    // Older saves lack this field, and MaxLevel then rests on what Hold derived from the items.
    // Reading it after them lets the saved value, which may count items since removed, win.
    if (version >= 2) {
        io.I32(MaxLevel);
    }
}

// The template body lives in this file, so each Io type used elsewhere needs its instantiation
// here.
template void EquipmentStatus::Transfer(record_io::Reader&, int32_t);
template void EquipmentStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
