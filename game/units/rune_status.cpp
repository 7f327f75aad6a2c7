/*
 * Keeps the held runes in a map by id and in a list in the order they were added; AddRune and
 * RemoveRune change both together, so other code should go through them. Hero decks come into
 * being through OpenDeck, while the captain's deck exists from the start and lives outside the
 * list.
 */
#include "game/units/rune_status.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"

namespace game {

void RuneStatus::Initialize() {
    MaxLevel = framework::SecValueInt32(0);
    m_runeDict.clear();
    m_runes.clear();
    m_decks.assign(NumberOfHeros, std::nullopt);
    m_captainDeck = RuneDeck(CaptainDataRow::CaptainIndex);
    InventorySize = framework::SecValueInt32(StartInventorySize);
}

bool RuneStatus::Load(framework::MemoryStream&) {
    throw framework::SaveDataError("interim");
}

void RuneStatus::Save(framework::MemoryStream&) {}

std::shared_ptr<Rune> RuneStatus::FindRune(int32_t uuid) const {
    auto found = m_runeDict.find(uuid);
    return found != m_runeDict.end() ? found->second : nullptr;
}

// The duplicate test comes first, so a refused rune changes nothing. Room in the inventory is not
// tested here; that is the caller's part, through InventoryIsFull.
bool RuneStatus::AddRune(std::shared_ptr<Rune> rune) {
    if (m_runeDict.contains(rune->UUID())) {
        engine::Log::Error("A rune with id {} is held already", rune->UUID());
        return false;
    }
    m_runeDict.emplace(rune->UUID(), rune);
    // MaxLevel rises with added runes and is not lowered when one is removed.
    if (MaxLevel.Value() < rune->Level()) {
        MaxLevel.SetValue(rune->Level());
    }
    m_runes.push_back(std::move(rune));
    return true;
}

// The map entry goes by id but the list entry by pointer, so pass the held object itself, as
// FindRune returns it.
void RuneStatus::RemoveRune(const std::shared_ptr<Rune>& rune) {
    m_runeDict.erase(rune->UUID());
    std::erase(m_runes, rune);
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

// nullptr means either an index outside the list or a hero whose deck has not been opened.
RuneDeck* RuneStatus::GetDeck(int32_t heroIndex) {
    if (heroIndex == CaptainDataRow::CaptainIndex) {
        return &m_captainDeck;
    }
    if (heroIndex < 0 || heroIndex >= static_cast<int32_t>(m_decks.size()) || !m_decks[heroIndex]) {
        return nullptr;
    }
    return &*m_decks[heroIndex];
}

// An existing deck is returned unchanged. An index outside the list, negative ones included, makes
// at() throw std::out_of_range.
RuneDeck& RuneStatus::OpenDeck(int32_t heroIndex) {
    if (RuneDeck* deck = GetDeck(heroIndex)) {
        return *deck;
    }
    m_decks.at(static_cast<size_t>(heroIndex)).emplace(heroIndex);
    return *m_decks[heroIndex];
}

// The pool is given a test for ids in use, so it can tell which ones the held runes occupy.
int32_t RuneStatus::MakeUUID() {
    return UUIDPool.Make([this](int32_t id) { return m_runeDict.contains(id); });
}

bool RuneStatus::InventoryIsFull() {
    const RuneStatus& status = Instance();
    return static_cast<int32_t>(status.m_runes.size()) >= status.InventorySize.Value();
}

}  // namespace game
