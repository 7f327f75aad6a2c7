#pragma once
// The eight summed rune effects of one deck, each cut to its owner's cap. A deck's effects feed
// the revision stage of the owner's stats, its battle getters, its generation or revive time.

#include <array>
#include <cstdint>

#include "framework/values/sec_value_ratio.h"
#include "game/items/rune_attributes.h"

namespace game {

class RuneDeck;

class RuneEffects {
public:
    // Computes the deck's effects at once. The deck must outlive the effects.
    explicit RuneEffects(const RuneDeck* deck);

    // Eight zero effects without a deck (the tower enemies wear no runes).
    static RuneEffects MakeEmpty();

    // The effect of an attribute; read it, never change it.
    const framework::SecValueRatio& Ratio(RuneExtraAttribute attr) const;
    // True when the attribute was cut to its cap (an effect exactly at the cap is not).
    bool IsMax(RuneExtraAttribute attr) const;

    // Sums the deck again; nothing without a deck.
    void Refresh();

private:
    static size_t Item(RuneExtraAttribute attr);

    std::array<framework::SecValueRatio, NumberOfRuneEffects> m_effects;
    std::array<bool, NumberOfRuneEffects> m_maxAchieved{};
    const RuneDeck* m_deck;
};

}  // namespace game
