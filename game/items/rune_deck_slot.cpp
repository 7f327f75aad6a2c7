/*
 * Presents one deck slot by owner and overall index, telling whether it is open, what opens it and
 * which rune it holds. It stores no deck pointer: each operation looks the deck up in RuneStatus
 * again, and a missing deck reads as closed and empty. Normal slots open by reinforce level, soul
 * and gem slots by payment through Buy.
 */
#include "game/items/rune_deck_slot.h"

#include <utility>

#include "game/balance/common_header.h"
#include "game/items/item_owners.h"
#include "game/items/rune_deck.h"
#include "game/items/rune_status.h"

namespace game {

// Index 6 becomes Soul position 1 and index 9 Gem position 1. The index is not range-checked here;
// the lookups test the position themselves.
RuneDeckSlot::RuneDeckSlot(int32_t heroIndex, int32_t index) : m_heroIndex(heroIndex), m_index(index) {
    if (index < RuneDeck::NumberOfNormalSlot) {
        m_group = Group::Normal;
        m_position = index;
    } else if (index < RuneDeck::NumberOfNormalSlot + RuneDeck::NumberOfSoulSlot) {
        m_group = Group::Soul;
        m_position = index - RuneDeck::NumberOfNormalSlot;
    } else {
        m_group = Group::Gem;
        m_position = index - RuneDeck::NumberOfNormalSlot - RuneDeck::NumberOfSoulSlot;
    }
}

RuneDeck* RuneDeckSlot::Deck() const {
    return RuneStatus::Instance().GetDeck(m_heroIndex);
}

std::shared_ptr<Rune> RuneDeckSlot::GetRune() const {
    const RuneDeck* deck = Deck();
    return deck != nullptr ? deck->GetRune(m_index) : nullptr;
}

bool RuneDeckSlot::IsOpened() const {
    const RuneDeck* deck = Deck();
    if (deck == nullptr) {
        return false;
    }
    switch (m_group) {
        case Group::Normal: {
            // Compares with this slot's own level, which agrees with the deck's count as long as
            // the opening levels ascend.
            const std::optional<int32_t> level = OpenLevel();
            return level && ItemOwners::Current().ReinforceLevelOf(m_heroIndex) >= *level;
        }
        case Group::Soul:
            return m_position < deck->OpenedSoulSlot();
        case Group::Gem:
            return m_position < deck->OpenedGemSlot();
    }
    return false;
}

std::optional<int32_t> RuneDeckSlot::OpenLevel() const {
    const auto& conditions = CommonHeader::Rune().DeckOpenConditions;
    if (m_group != Group::Normal || m_position < 0 || static_cast<size_t>(m_position) >= conditions.size()) {
        return std::nullopt;
    }
    return conditions[static_cast<size_t>(m_position)].Value();
}

// An already open slot still reports its price; Buy makes that test separately.
std::optional<ZrResource> RuneDeckSlot::OpenPrice() const {
    if (m_group == Group::Normal) {
        return std::nullopt;
    }
    const auto& prices =
        m_group == Group::Soul ? CommonHeader::Rune().DeckSoulPrices : CommonHeader::Rune().DeckGemPrices;
    if (m_position < 0 || static_cast<size_t>(m_position) >= prices.size()) {
        return std::nullopt;
    }
    return prices[static_cast<size_t>(m_position)];
}

bool RuneDeckSlot::Buy() {
    RuneDeck* deck = Deck();
    std::optional<ZrResource> price = OpenPrice();
    // Everything is tested before Consume, so a refusal costs nothing. Normal slots have no price
    // and stop here, which leaves Gem as the sole case for the else below.
    if (deck == nullptr || !price || IsOpened() || !price->IsEnoughForConsume()) {
        return false;
    }
    price->Consume();
    if (m_group == Group::Soul) {
        deck->OpenSoulSlot();
    } else {
        deck->OpenGemSlot();
    }
    return true;
}

// The deck decides whether the slot is open; passing none empties it.
void RuneDeckSlot::EquipRune(std::shared_ptr<Rune> rune) {
    if (RuneDeck* deck = Deck()) {
        deck->EquipSlot(m_index, std::move(rune));
    }
}

}  // namespace game
