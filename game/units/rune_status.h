#pragma once
// The saved runes: the runes held (by id and in inventory order), the rune deck of each opened
// hero and of the captain, the inventory size and the highest level ever held.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/saved_record.h"
#include "game/units/hero_status.h"
#include "game/units/item_pool.h"

namespace game {

class Rune {
public:
    enum class RuneState : int32_t { Equipped = 0, Locked = 1 };

    Rune(int32_t uuid, int32_t runeType, int32_t level, framework::SecValueRatio baseAttribute,
         framework::SecValueRatio extraAttribute);

    int32_t UUID() const { return m_uuid.Value(); }
    int32_t RuneType() const { return m_runeType.Value(); }
    int32_t Level() const { return m_level.Value(); }
    bool Equipped() const { return GetState(RuneState::Equipped); }
    void SetEquipped(bool value) { SetState(RuneState::Equipped, value); }
    bool Locked() const { return GetState(RuneState::Locked); }
    void SetLocked(bool value) { SetState(RuneState::Locked, value); }

    // One saved entry; the attributes are kept over 1,000,000 (over 10,000 in version 0).
    static Rune Load(record_io::Reader& io, int32_t version);
    void Save(record_io::Writer& io, int32_t version) const;
    static int32_t AttributeScale(int32_t version) { return version >= 1 ? 1000000 : 10000; }

    framework::SecValueInt32 m_uuid;
    framework::SecValueInt32 m_runeType;
    framework::SecValueInt32 m_level;
    framework::SecValueInt32 m_state;
    framework::SecValueRatio m_baseAttribute;
    framework::SecValueRatio m_extraAttribute;
    // Made since the program started (not saved).
    bool IsNew = true;

private:
    bool GetState(RuneState bit) const;
    void SetState(RuneState bit, bool value);
};

// The rune slots of one hero: 5 normal, 3 soul and 2 gem slots. Saved inside the rune record.
class RuneDeck {
public:
    static constexpr int32_t NormalSlots = 5;
    static constexpr int32_t SoulSlots = 3;
    static constexpr int32_t GemSlots = 2;
    static constexpr int32_t NumberOfAllSlots = NormalSlots + SoulSlots + GemSlots;

    explicit RuneDeck(int32_t heroIndex = 0) : m_heroIndex(heroIndex) {}

    int32_t HeroIndex() const { return m_heroIndex.Value(); }
    int32_t OpenedSoulSlots() const { return m_openStatus.Value() % 10; }
    int32_t OpenedGemSlots() const { return m_openStatus.Value() / 10; }
    // Slot 0..4 normal, 5..7 soul, 8..9 gem; none when empty or outside.
    std::shared_ptr<Rune> Get(int32_t slot) const;
    void Set(int32_t slot, std::shared_ptr<Rune> rune);

    // Reads one entry; each slot finds its rune by id among `runes` and marks it equipped.
    void Load(record_io::Reader& io, const std::map<int32_t, std::shared_ptr<Rune>>& runes);
    void Save(record_io::Writer& io) const;

    framework::SecValueInt32 m_heroIndex;
    framework::SecValueInt32 m_openStatus;
    std::array<std::shared_ptr<Rune>, NormalSlots> m_normalSlot;
    std::array<std::shared_ptr<Rune>, SoulSlots> m_soulSlot;
    std::array<std::shared_ptr<Rune>, GemSlots> m_gemSlot;
};

class RuneStatus : public SavedRecord<RuneStatus> {
public:
    static constexpr uint32_t Signature = 0x56251A16u;
    static constexpr int32_t CurrentVersion = 2;
    static constexpr int32_t StartInventorySize = 50;

    void Initialize() override;

    std::shared_ptr<Rune> FindRune(int32_t uuid) const;
    // Adds a rune held from now on; false (logged) for an id already held.
    bool AddRune(std::shared_ptr<Rune> rune);
    void RemoveRune(const std::shared_ptr<Rune>& rune);
    // The deck of a hero index (the captain's for 1000); none while the hero has none.
    RuneDeck* GetDeck(int32_t heroIndex);
    // Gives a hero its deck (kept when it has one already).
    RuneDeck& OpenDeck(int32_t heroIndex);
    int32_t MakeUUID();

    template <typename Io>
    void Transfer(Io& io, int32_t version);

    framework::SecValueInt32 MaxLevel;
    std::map<int32_t, std::shared_ptr<Rune>> m_runeDict;
    std::vector<std::shared_ptr<Rune>> m_runes;
    std::vector<std::optional<RuneDeck>> m_decks;
    RuneDeck m_captainDeck{HeroIdentity::CaptainIndex};
    framework::SecValueInt32 InventorySize{StartInventorySize};
    static inline ItemIdPool UUIDPool;
};

}  // namespace game
