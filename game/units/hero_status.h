#pragma once
// The saved status of one hero: opened or not, its gold and soul-stone levels, reinforce level,
// equipped equipment and pet, and evolution step. The hero stores and the captain's record both
// save it in the same nine fields (the pet from version 2, the evolution from version 3).

#include <cstdint>

#include "framework/values/sec_value_int32.h"
#include "game/units/equippable_item.h"

namespace game {

// Hero identity: 13 types of 5 tiers each; the captain is the pair (Captain, Captain).
struct HeroIdentity {
    static constexpr int32_t NumberOfTypes = 13;
    static constexpr int32_t NumberOfTiers = 5;
    static constexpr int32_t NumberOfHeros = NumberOfTypes * NumberOfTiers;
    static constexpr int32_t Captain = 100;
    static constexpr int32_t CaptainIndex = 1000;
};

class HeroStatus {
public:
    HeroStatus(int32_t type, int32_t tier, bool opened = false)
        : m_type(type), m_tier(tier), m_isOpened(opened ? 1 : 0) {}

    int32_t Type() const { return m_type; }
    int32_t Tier() const { return m_tier; }
    // Only a saved 1 counts as opened.
    bool IsOpened() const { return m_isOpened.Value() == 1; }

    // The reinforce level; a level never resolved (-1) first becomes the row's OpenGrade.
    framework::SecValueInt32& ReinforceLevel();
    bool HasEquipment() const { return m_equipmentUUID.Value() != -1; }
    bool HasPet() const { return m_petUUID.Value() != -1; }
    // The worn item in its record; none when nothing is worn or the record has no such item.
    HeroEquipmentItem* GetEquipment() const;
    EquippableItem* GetPet() const;
    // Takes off what is worn, puts on the item (none: nothing) and re-checks the tier's items.
    void SetEquipment(HeroEquipmentItem* equipment);
    void SetPet(EquippableItem* pet);
    // Opens the hero: its production, its store's building, its rune deck. Opening a hero that
    // is open already changes nothing; the captain is always open.
    void Open();

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.I32(m_isOpened);
        io.I32(ATTLevel);
        io.I32(HPLevel);
        io.I32(m_reinforceLevel);
        io.I32(ATTGemLevel);
        io.I32(HPGemLevel);
        io.I32(m_equipmentUUID);
        if (version >= 2) {
            io.I32(m_petUUID);
        }
        if (version >= 3) {
            io.I32(Evolution);
        }
    }

    int32_t m_type;
    int32_t m_tier;
    framework::SecValueInt32 m_isOpened;
    framework::SecValueInt32 ATTLevel;
    framework::SecValueInt32 ATTGemLevel;
    framework::SecValueInt32 HPLevel;
    framework::SecValueInt32 HPGemLevel;
    framework::SecValueInt32 m_equipmentUUID{-1};
    framework::SecValueInt32 m_petUUID{-1};
    // -1 until first resolved from the hero's table row.
    framework::SecValueInt32 m_reinforceLevel{-1};
    framework::SecValueInt32 Evolution;
};

}  // namespace game
