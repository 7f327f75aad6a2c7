#pragma once
// The saved runes: the runes held (by id and in inventory order), the rune deck of each opened
// hero and of the captain, the inventory size and the highest level ever held.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/saved_record.h"
#include "game/items/item_pool.h"
#include "game/items/rune.h"
#include "game/items/rune_deck.h"
#include "game/units/hero_status.h"

namespace game {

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
    // A new list of the runes held in inventory order, those the selection accepts when given.
    std::vector<std::shared_ptr<Rune>> GetRunes(
        const std::function<bool(const Rune&)>& selection = nullptr) const;
    // The deck of a hero index (the captain's for 1000); none while the hero has none.
    RuneDeck* GetDeck(int32_t heroIndex);
    // Gives a hero its deck (kept when it has one already).
    RuneDeck& OpenDeck(int32_t heroIndex);
    int32_t MakeUUID();
    // The number of runes held is at least the inventory size.
    static bool InventoryIsFull();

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
