/*
 * Holds the pets twice, in a map for finding them by id and in a list that gives their order; each
 * change has to touch both. Add goes through Hold and then has the equip marks of the owner's tier
 * checked again, and Remove does so on request. Loading calls Hold directly and skips that check.
 * One Transfer template serves saving and loading, so the counters and piece amounts keep the same
 * order in both directions.
 */
#include "game/items/pet_status.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/items/item_owners.h"
#include "game/items/item_word.h"
#include "game/items/rune_equipment_monitor.h"

namespace game {

Pet::Pet(int32_t uuid, int32_t targetHero, int32_t tier, int32_t level, framework::SecValueRatio damage,
         framework::SecValueRatio doubleAttack, framework::SecValueRatio tripleAttack)
    : m_uuid(uuid),
      m_targetHero(targetHero),
      m_level(level),
      m_attIncrease(std::move(damage)),
      m_doubleAttack(std::move(doubleAttack)),
      m_tripleAttack(std::move(tripleAttack)),
      Tier(tier) {}

// Bits count from 0: bit 1 has mask 2, so setting it turns state 5 into 7 and clearing it turns 7
// back into 5. Save keeps only the low 16 bits, so a bit that should last must be below 16.
void Pet::SetBit(int32_t bit, bool value) {
    const int32_t mask = 1 << bit;
    m_state.SetValue(value ? (m_state.Value() | mask) : (m_state.Value() & ~mask));
}

Pet Pet::Load(record_io::Reader& io) {
    // The words must be read in the order in which Save writes them.
    int32_t words[6] = {};
    for (int32_t& word : words) {
        io.Int(word);
    }
    auto ratio = [](int32_t word) { return framework::SecValueRatio(word, SavedScale, false, true); };
    // Owner 1000 with tier 3 is saved as 1000 × 65536 + 3 = 65536003, and the two halves give both
    // numbers back.
    Pet pet(words[0], item_word::High(words[1]), item_word::Low(words[1]), item_word::High(words[2]),
            ratio(words[3]), ratio(words[4]), ratio(words[5]));
    pet.m_state.SetValue(item_word::Low(words[2]));
    // This flag is not among the saved words, so it is set here: a pet from a save does not count
    // as new.
    pet.IsNew = false;
    return pet;
}

void Pet::Save(record_io::Writer& io) const {
    io.Int(UUID());
    io.Int(item_word::Pack(TargetHeroIndex(), Tier));
    // The level has to fit into 16 signed bits, or it comes back as a different number.
    io.Int(item_word::Pack(Level(), m_state.Value()));
    io.Int(static_cast<int32_t>(m_attIncrease.Get(static_cast<int64_t>(SavedScale))));
    io.Int(static_cast<int32_t>(m_doubleAttack.Get(static_cast<int64_t>(SavedScale))));
    io.Int(static_cast<int32_t>(m_tripleAttack.Get(static_cast<int64_t>(SavedScale))));
}

void PetStatus::Initialize() {
    m_dict.clear();
    m_pets.clear();
    InventorySize = framework::SecValueInt32(StartInventorySize);
    MaxLevel = framework::SecValueInt32(0);
    for (framework::SecValueInt32& pieces : PetPieces) {
        pieces = framework::SecValueInt32(0);
    }
}

std::shared_ptr<Pet> PetStatus::Find(int32_t uuid) const {
    auto found = m_dict.find(uuid);
    return found != m_dict.end() ? found->second : nullptr;
}

bool PetStatus::Add(std::shared_ptr<Pet> pet) {
    // The tier is read first because the pet is moved away in the next line.
    const int32_t tier = ItemOwners::Current().TierOf(pet->TargetHeroIndex());
    const bool added = Hold(std::move(pet));
    RuneEquipmentMonitor::AnalyzePet(tier);
    return added;
}

bool PetStatus::Hold(std::shared_ptr<Pet> pet) {
    if (m_dict.contains(pet->UUID())) {
        // With an id that is already held the first pet stays, and neither container changes.
        return false;
    }
    m_dict.emplace(pet->UUID(), pet);
    // The highest level only rises here, and Remove does not lower it, so it can exceed the level
    // of every pet still held.
    if (MaxLevel.Value() < pet->Level()) {
        MaxLevel.SetValue(pet->Level());
    }
    m_pets.push_back(std::move(pet));
    return true;
}

void PetStatus::Remove(const std::shared_ptr<Pet>& pet, bool needAnalyze) {
    // Pass a pointer kept outside the map and the list: a reference to an entry in either would
    // change or end during the erasing below.
    const int32_t tier = ItemOwners::Current().TierOf(pet->TargetHeroIndex());
    m_dict.erase(pet->UUID());
    std::erase(m_pets, pet);
    if (needAnalyze) {
        RuneEquipmentMonitor::AnalyzePet(tier);
    }
}

bool PetStatus::IsExistEquipments(const std::function<bool(const Pet&)>& condition) const {
    return std::any_of(m_pets.begin(), m_pets.end(),
                       [&condition](const auto& pet) { return condition(*pet); });
}

std::vector<std::shared_ptr<Pet>> PetStatus::GetPets(const std::function<bool(const Pet&)>& selection) const {
    std::vector<std::shared_ptr<Pet>> result;
    for (const std::shared_ptr<Pet>& pet : m_pets) {
        // An empty function selects every pet.
        if (!selection || selection(*pet)) {
            result.push_back(pet);
        }
    }
    return result;
}

// The pointer leads to the stored amount itself, so the caller can change it in place; a type out
// of range gives null.
framework::SecValueInt32* PetStatus::GetPieces(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(PetPieces.size())) {
        return nullptr;
    }
    return &PetPieces[type];
}

bool PetStatus::InventoryIsFull() {
    PetStatus& status = Instance();
    // An inventory above its size also counts as full. Add does not ask this, so a caller that
    // wants to respect the limit has to check first.
    return static_cast<int32_t>(status.m_pets.size()) >= status.InventorySize.Value();
}

int32_t PetStatus::MakeUUID() {
    return UUIDPool.Make([this](int32_t id) { return m_dict.contains(id); });
}

template <typename Io>
void PetStatus::Transfer(Io& io, int32_t /*version*/) {
    io.I32(MaxLevel);
    io.I32(InventorySize);
    for (framework::SecValueInt32& pieces : PetPieces) {
        io.I32(pieces);
    }
    // 24 is the size in bytes of one saved pet, six words of four bytes; it must change together
    // with Save and Load.
    const int32_t count = io.Count(static_cast<int32_t>(m_pets.size()), 24, "Pet");
    if constexpr (Io::Loading) {
        m_dict.clear();
        m_pets.clear();
        for (int32_t i = 0; i < count; ++i) {
            auto pet = std::make_shared<Pet>(Pet::Load(io));
            // Raised before Hold, so the pool also passes the id of a pet that Hold refuses.
            UUIDPool.RaiseAbove(pet->UUID());
            Hold(std::move(pet));
        }
    } else {
        for (const std::shared_ptr<Pet>& pet : m_pets) {
            pet->Save(io);
        }
    }
}

// The template body is visible only in this source, so both directions must be instantiated here
// for other sources to link.
template void PetStatus::Transfer(record_io::Reader&, int32_t);
template void PetStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
