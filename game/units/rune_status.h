/*
 * Declares the shared record of held runes, their decks and the inventory limit, reached through
 * the status holder's Instance(). Initialize must run before hero decks are opened, since it gives
 * m_decks its slots.
 */
#pragma once
// INTERIM: the rune record's behaviour without its saved form, until the record lands.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/singleton/status_holder.h"
#include "framework/values/sec_value_int32.h"
#include "game/core/captain_data_row.h"
#include "game/units/item_pool.h"
#include "game/units/rune.h"
#include "game/units/rune_deck.h"

namespace game {

class RuneStatus : public framework::StatusHolder<RuneStatus> {
public:
    static constexpr uint32_t Signature = 0x56251A16u;
    static constexpr int32_t CurrentVersion = 2;
    static constexpr int32_t StartInventorySize = 50;
    static constexpr int32_t NumberOfHeros = 65;

    void Initialize() override;
    bool Load(framework::MemoryStream& stream) override;
    void Save(framework::MemoryStream& stream) override;
    // Does nothing; Initialize is what clears the record.
    void Reset() override {}

    std::shared_ptr<Rune> FindRune(int32_t uuid) const;
    bool AddRune(std::shared_ptr<Rune> rune);
    void RemoveRune(const std::shared_ptr<Rune>& rune);
    // Without a selection every rune is returned. The result is a separate list sharing the runes,
    // so runes may be removed while walking it.
    std::vector<std::shared_ptr<Rune>> GetRunes(
        const std::function<bool(const Rune&)>& selection = nullptr) const;
    RuneDeck* GetDeck(int32_t heroIndex);
    RuneDeck& OpenDeck(int32_t heroIndex);
    int32_t MakeUUID();
    static bool InventoryIsFull();

    // The highest level among the runes added since Initialize, including those removed since.
    framework::SecValueInt32 MaxLevel;
    std::map<int32_t, std::shared_ptr<Rune>> m_runeDict;
    std::vector<std::shared_ptr<Rune>> m_runes;
    // Indexed by hero index; an empty slot is a deck not yet opened.
    std::vector<std::optional<RuneDeck>> m_decks;
    RuneDeck m_captainDeck{CaptainDataRow::CaptainIndex};
    framework::SecValueInt32 InventorySize{StartInventorySize};
    // Static, so Initialize leaves it as it is.
    static inline ItemIdPool UUIDPool;
};

}  // namespace game
