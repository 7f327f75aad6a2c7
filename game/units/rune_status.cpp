#include "game/units/rune_status.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"
#include "game/units/item_word.h"

namespace game {

Rune::Rune(int32_t uuid, int32_t runeType, int32_t level, framework::SecValueRatio baseAttribute,
           framework::SecValueRatio extraAttribute)
    : m_uuid(uuid),
      m_runeType(runeType),
      m_level(level),
      m_baseAttribute(std::move(baseAttribute)),
      m_extraAttribute(std::move(extraAttribute)) {}

bool Rune::GetState(RuneState bit) const {
    return (m_state.Value() >> static_cast<int32_t>(bit) & 1) != 0;
}

void Rune::SetState(RuneState bit, bool value) {
    const int32_t mask = 1 << static_cast<int32_t>(bit);
    m_state.SetValue(value ? (m_state.Value() | mask) : (m_state.Value() & ~mask));
}

Rune Rune::Load(record_io::Reader& io, int32_t version) {
    int32_t uuid = 0;
    int32_t type = 0;
    int32_t levelAndState = 0;
    int32_t base = 0;
    int32_t extra = 0;
    io.Int(uuid);
    io.Int(type);
    io.Int(levelAndState);
    io.Int(base);
    io.Int(extra);
    const int32_t scale = AttributeScale(version);
    Rune rune(uuid, type, item_word::High(levelAndState), framework::SecValueRatio(base, scale, false, true),
              framework::SecValueRatio(extra, scale, false, true));
    rune.m_state.SetValue(item_word::Low(levelAndState));
    rune.IsNew = false;
    return rune;
}

void Rune::Save(record_io::Writer& io, int32_t version) const {
    const int32_t scale = AttributeScale(version);
    io.Int(UUID());
    io.Int(RuneType());
    io.Int(item_word::Pack(Level(), m_state.Value()));
    io.Int(m_baseAttribute.Value(scale));
    io.Int(m_extraAttribute.Value(scale));
}

std::shared_ptr<Rune> RuneDeck::Get(int32_t slot) const {
    if (slot < 0 || slot >= NumberOfAllSlots) {
        return nullptr;
    }
    if (slot < NormalSlots) {
        return m_normalSlot[slot];
    }
    if (slot < NormalSlots + SoulSlots) {
        return m_soulSlot[slot - NormalSlots];
    }
    return m_gemSlot[slot - NormalSlots - SoulSlots];
}

void RuneDeck::Set(int32_t slot, std::shared_ptr<Rune> rune) {
    if (slot < 0 || slot >= NumberOfAllSlots) {
        return;
    }
    if (slot < NormalSlots) {
        m_normalSlot[slot] = std::move(rune);
    } else if (slot < NormalSlots + SoulSlots) {
        m_soulSlot[slot - NormalSlots] = std::move(rune);
    } else {
        m_gemSlot[slot - NormalSlots - SoulSlots] = std::move(rune);
    }
}

void RuneDeck::Load(record_io::Reader& io, const std::map<int32_t, std::shared_ptr<Rune>>& runes) {
    io.I32(m_heroIndex);
    io.I32(m_openStatus);
    for (int32_t slot = 0; slot < NumberOfAllSlots; ++slot) {
        int32_t id = -1;
        io.Int(id);
        std::shared_ptr<Rune> rune;
        if (id != -1) {
            auto found = runes.find(id);
            if (found != runes.end()) {
                rune = found->second;
                rune->SetEquipped(true);
            }
        }
        Set(slot, std::move(rune));
    }
}

void RuneDeck::Save(record_io::Writer& io) const {
    io.I32(m_heroIndex);
    io.I32(m_openStatus);
    for (int32_t slot = 0; slot < NumberOfAllSlots; ++slot) {
        std::shared_ptr<Rune> rune = Get(slot);
        io.Int(rune ? rune->UUID() : -1);
    }
}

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
    if (MaxLevel.Value() < rune->Level()) {
        MaxLevel.SetValue(rune->Level());
    }
    m_runes.push_back(std::move(rune));
    return true;
}

void RuneStatus::RemoveRune(const std::shared_ptr<Rune>& rune) {
    m_runeDict.erase(rune->UUID());
    std::erase(m_runes, rune);
}

RuneDeck* RuneStatus::GetDeck(int32_t heroIndex) {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        return &m_captainDeck;
    }
    if (heroIndex < 0 || heroIndex >= static_cast<int32_t>(m_decks.size()) || !m_decks[heroIndex]) {
        return nullptr;
    }
    return &*m_decks[heroIndex];
}

RuneDeck& RuneStatus::OpenDeck(int32_t heroIndex) {
    if (RuneDeck* deck = GetDeck(heroIndex)) {
        return *deck;
    }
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
            UUIDPool.RaiseAbove(rune->UUID());
            AddRune(std::move(rune));
        }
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
    if (version >= 2) {
        io.I32(MaxLevel);
    }
}

template void RuneStatus::Transfer(record_io::Reader&, int32_t);
template void RuneStatus::Transfer(record_io::Writer&, int32_t);

}  // namespace game
