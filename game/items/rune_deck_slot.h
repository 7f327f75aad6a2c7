#pragma once
// One of the ten slots of a hero's rune deck as the rune equipment popup shows it: the rune in
// it, whether it is open, the reinforce level that opens a normal slot, the price that opens a
// soul-stone or gem slot, buying it and putting a rune in it. Buying pays the touched slot's price
// and opens the next locked slot of its group. The deck is looked up on each use, so a slot of a
// hero without a deck holds nothing and opens nothing.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/zr_resource.h"
#include "game/items/rune.h"

namespace game {

class RuneDeck;

class RuneDeckSlot {
public:
    enum class Group : int32_t { Normal = 0, Soul = 1, Gem = 2 };

    // Slot index 0..9 of the hero's deck (0..4 normal, 5..7 soul stones, 8..9 gems).
    RuneDeckSlot(int32_t heroIndex, int32_t index);

    int32_t Index() const { return m_index; }
    Group SlotGroup() const { return m_group; }
    std::shared_ptr<Rune> GetRune() const;
    bool IsOpened() const;
    // The reinforce level that opens a normal slot; none for the bought slots.
    std::optional<int32_t> OpenLevel() const;
    // What opens a bought slot; none for a normal slot.
    std::optional<ZrResource> OpenPrice() const;
    // Pays the price and opens the group's next locked slot; false (nothing paid) for a normal or
    // an open slot, or when the price cannot be paid.
    bool Buy();
    // Into the open slot (none: the rune is taken out); a locked slot takes nothing.
    void EquipRune(std::shared_ptr<Rune> rune);

private:
    RuneDeck* Deck() const;

    int32_t m_heroIndex;
    int32_t m_index;
    int32_t m_position;
    Group m_group;
};

}  // namespace game
