/*
 * Keeps the held runes twice, in a map by id and in a list in inventory order; adding, removing
 * and loading change both together, so lookups and listings agree. Hero decks sit in optional
 * slots indexed by hero, with the captain's deck apart, and GetDeck chooses between them. Transfer
 * saves and loads through one body, which must keep the same field order in both directions.
 */
#include "game/items/rune_status.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"
#include "game/items/item_word.h"

namespace game {

void RuneStatus::Initialize() {
    MaxLevel = framework::SecValueInt32(0);
    m_runeDict.clear();
    m_runes.clear();
    m_decks.assign(HeroIdentity::NumberOfHeros, std::nullopt);
    m_captainDeck = RuneDeck(HeroIdentity::CaptainIndex);
    InventorySize = framework::SecValueInt32(StartInventorySize);
}

std::shared_ptr<Rune> RuneStatus::FindRune(int32_t uuid) const {
    auto found = m_runeDict.find(uuid);
    return found != m_runeDict.end() ? found->second : nullptr;
}

bool RuneStatus::AddRune(std::shared_ptr<Rune> rune) {
    if (m_runeDict.contains(rune->UUID())) {
        engine::Log::Error("A rune with id {} is held already", rune->UUID());
        return false;
    }
    m_runeDict.emplace(rune->UUID(), rune);
    // The level rises here and RemoveRune leaves it alone: after runes of level 7 and then 3 it
    // stays 7, even once the first is removed.
    if (MaxLevel.Value() < rune->Level()) {
        MaxLevel.SetValue(rune->Level());
    }
    m_runes.push_back(std::move(rune));
    return true;
}

std::vector<std::shared_ptr<Rune>> RuneStatus::GetRunes(
    const std::function<bool(const Rune&)>& selection) const {
    std::vector<std::shared_ptr<Rune>> runes;
    for (const auto& rune : m_runes) {
        if (!selection || selection(*rune)) {
            runes.push_back(rune);
        }
    }
    return runes;
}

bool RuneStatus::InventoryIsFull() {
    const RuneStatus& status = Instance();
    return static_cast<int32_t>(status.m_runes.size()) >= status.InventorySize.Value();
}

void RuneStatus::RemoveRune(const std::shared_ptr<Rune>& rune) {
    m_runeDict.erase(rune->UUID());
    std::erase(m_runes, rune);
}

RuneDeck* RuneStatus::GetDeck(int32_t heroIndex) {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        return &m_captainDeck;
    }
    // An index outside the slots gives null just like an empty slot. Otherwise the pointer aims
    // into m_decks, so it must not be kept across Initialize or a load, which reassign the slots.
    if (heroIndex < 0 || heroIndex >= static_cast<int32_t>(m_decks.size()) || !m_decks[heroIndex]) {
        return nullptr;
    }
    return &*m_decks[heroIndex];
}

RuneDeck& RuneStatus::OpenDeck(int32_t heroIndex) {
    if (RuneDeck* deck = GetDeck(heroIndex)) {
        return *deck;
    }
    // GetDeck has already answered for the captain and for opened heroes, so an empty slot or a
    // bad index remains; at() throws std::out_of_range for the latter, a negative one having
    // become a huge size_t.
    m_decks.at(static_cast<size_t>(heroIndex)).emplace(heroIndex);
    return *m_decks[heroIndex];
}

int32_t RuneStatus::MakeUUID() {
    return UUIDPool.Make([this](int32_t id) { return m_runeDict.contains(id); });
}

template <typename Io>
void RuneStatus::Transfer(Io& io, int32_t version) {
    io.I32(InventorySize);
    constexpr size_t RuneBytes = 20;
    constexpr size_t DeckBytes = 4 * (2 + RuneDeck::NumberOfAllSlots);
    const int32_t count = io.Count(static_cast<int32_t>(m_runes.size()), RuneBytes, "Rune");
    if constexpr (Io::Loading) {
        m_decks.assign(HeroIdentity::NumberOfHeros, std::nullopt);
        m_runeDict.clear();
        m_runes.clear();
        for (int32_t i = 0; i < count; ++i) {
            auto rune = std::make_shared<Rune>(Rune::Load(io, version));
            // The id must be read before the next line moves the pointer away.
            UUIDPool.RaiseAbove(rune->UUID());
            AddRune(std::move(rune));
        }
        // Decks are loaded against m_runeDict, so the runes have to be in it first.
        m_captainDeck.Load(io, m_runeDict);
        const int32_t decks = io.Count(0, DeckBytes, "Rune deck");
        for (int32_t i = 0; i < decks; ++i) {
            RuneDeck deck;
            deck.Load(io, m_runeDict);
            const int32_t heroIndex = deck.HeroIndex();
            if (heroIndex < 0 || heroIndex >= HeroIdentity::NumberOfHeros) {
                std::string text =
                    "Incompatible SaveData. Rune deck of hero index " + std::to_string(heroIndex);
                engine::Log::Error(text);
                throw framework::SaveDataError(text);
            }
            m_decks[heroIndex] = std::move(deck);
        }
    } else {
        for (const std::shared_ptr<Rune>& rune : m_runes) {
            rune->Save(io, version);
        }
        m_captainDeck.Save(io);
        const int32_t decks = static_cast<int32_t>(
            std::count_if(m_decks.begin(), m_decks.end(), [](const auto& deck) { return deck.has_value(); }));
        io.Count(decks, DeckBytes, "Rune deck");
        for (const std::optional<RuneDeck>& deck : m_decks) {
            if (deck) {
                deck->Save(io);
            }
        }
    }
    // A version 1 record carries no level; loading one leaves MaxLevel as AddRune raised it from
    // the runes read.
    if (version >= 2) {
        io.I32(MaxLevel);
    }
}

// The template's body is visible in this source file alone, so other sources link against these
// two instantiations.
template void RuneStatus::Transfer(record_io::Reader&, int32_t);
template void RuneStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
