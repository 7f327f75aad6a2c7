/*
 * Holds the runes of one owner's ten slots and keeps their equipped bits, the deck's effects and
 * the equip marks in step with them. Play goes through EquipSlot, which refuses closed slots and
 * refreshes everything at once; loading goes through PlaceSaved, which skips the open test and the
 * marks and leaves the effects to be built on demand. Runes are shared pointers, so a bit set here
 * is seen by the other holders of the same rune.
 */
#include "game/items/rune_deck.h"

#include "game/balance/common_header.h"
#include "game/items/item_owners.h"
#include "game/items/rune_equipment_monitor.h"

namespace game {

namespace {
template <size_t N>
std::shared_ptr<Rune> At(const std::array<std::shared_ptr<Rune>, N>& slots, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(N) ? slots[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

RuneDeck::RuneDeck(int32_t heroIndex) : m_heroIndex(heroIndex), m_openStatus(0) {}

// The effects are not copied, since they are built for one particular deck; m_effects starts empty
// and Effects() builds it when asked.
RuneDeck::RuneDeck(const RuneDeck& other)
    : m_heroIndex(other.HeroIndex()),
      m_openStatus(other.OpenStatus()),
      m_normalSlot(other.m_normalSlot),
      m_soulSlot(other.m_soulSlot),
      m_gemSlot(other.m_gemSlot) {}

RuneDeck::RuneDeck(RuneDeck&& other) noexcept
    : m_heroIndex(other.HeroIndex()),
      m_openStatus(other.OpenStatus()),
      m_normalSlot(std::move(other.m_normalSlot)),
      m_soulSlot(std::move(other.m_soulSlot)),
      m_gemSlot(std::move(other.m_gemSlot)) {
    // The runes have moved out, so effects computed from them no longer fit the source deck.
    other.m_effects.reset();
}

RuneDeck& RuneDeck::operator=(const RuneDeck& other) {
    if (this != &other) {
        m_heroIndex.SetValue(other.HeroIndex());
        m_openStatus.SetValue(other.OpenStatus());
        m_normalSlot = other.m_normalSlot;
        m_soulSlot = other.m_soulSlot;
        m_gemSlot = other.m_gemSlot;
        // Drops the effects of the runes just replaced; the next Effects() call builds them from
        // the new slots.
        m_effects.reset();
    }
    return *this;
}

RuneDeck& RuneDeck::operator=(RuneDeck&& other) noexcept {
    if (this != &other) {
        m_heroIndex.SetValue(other.HeroIndex());
        m_openStatus.SetValue(other.OpenStatus());
        m_normalSlot = std::move(other.m_normalSlot);
        m_soulSlot = std::move(other.m_soulSlot);
        m_gemSlot = std::move(other.m_gemSlot);
        m_effects.reset();
        other.m_effects.reset();
    }
    return *this;
}

RuneDeck::~RuneDeck() = default;

// With opening levels 0, 10, 30 and reinforce level 15, the count stops at 30 and gives 2. The
// limit of five keeps a longer list from counting slots that do not exist.
int32_t RuneDeck::OpenedNormalSlot() const {
    const int32_t reinforce = ItemOwners::Current().ReinforceLevelOf(HeroIndex());
    int32_t opened = 0;
    for (const framework::SecValueInt32& condition : CommonHeader::Rune().DeckOpenConditions) {
        if (condition.Value() > reinforce || opened >= NumberOfNormalSlot) {
            break;
        }
        ++opened;
    }
    return opened;
}

std::shared_ptr<Rune> RuneDeck::GetNormalRune(int32_t i) const {
    return At(m_normalSlot, i);
}

std::shared_ptr<Rune> RuneDeck::GetSoulRune(int32_t i) const {
    return At(m_soulSlot, i);
}

std::shared_ptr<Rune> RuneDeck::GetGemRune(int32_t i) const {
    return At(m_gemSlot, i);
}

// No range test is needed here, because At returns none for a bad position: -1 goes to the normal
// group and 10 becomes gem position 2, both outside their arrays.
std::shared_ptr<Rune> RuneDeck::GetRune(int32_t index) const {
    if (index < NumberOfNormalSlot) {
        return GetNormalRune(index);
    }
    if (index - NumberOfNormalSlot < NumberOfSoulSlot) {
        return GetSoulRune(index - NumberOfNormalSlot);
    }
    return GetGemRune(index - NumberOfNormalSlot - NumberOfSoulSlot);
}

// Index 6 gives group 1, position 1. On nullptr the two outputs are left unwritten.
std::shared_ptr<Rune>* RuneDeck::Slot(int32_t index, int32_t* position, int32_t* group) {
    if (index < 0) {
        return nullptr;
    }
    if (index < NumberOfNormalSlot) {
        *position = index;
        *group = 0;
        return &m_normalSlot[static_cast<size_t>(index)];
    }
    if (index - NumberOfNormalSlot < NumberOfSoulSlot) {
        *position = index - NumberOfNormalSlot;
        *group = 1;
        return &m_soulSlot[static_cast<size_t>(*position)];
    }
    if (index - NumberOfNormalSlot - NumberOfSoulSlot < NumberOfGemSlot) {
        *position = index - NumberOfNormalSlot - NumberOfSoulSlot;
        *group = 2;
        return &m_gemSlot[static_cast<size_t>(*position)];
    }
    return nullptr;
}

void RuneDeck::EquipSlot(int32_t index, std::shared_ptr<Rune> rune) {
    int32_t position = 0;
    int32_t group = 0;
    std::shared_ptr<Rune>* slot = Slot(index, &position, &group);
    if (slot == nullptr) {
        return;
    }
    // Position and count are both relative to the group, so gem index 9 (position 1) needs two gem
    // slots open.
    const int32_t opened = group == 0 ? OpenedNormalSlot() : group == 1 ? OpenedSoulSlot() : OpenedGemSlot();
    if (position >= opened) {
        return;
    }
    // Clearing comes before setting, so putting a rune back into its own slot leaves it equipped.
    if (*slot) {
        (*slot)->SetEquipped(false);
    }
    *slot = std::move(rune);
    if (*slot) {
        (*slot)->SetEquipped(true);
    }
    // Rebuilt before the marks are checked, so that check receives a deck whose effects match its
    // slots.
    m_effects = std::make_unique<RuneEffects>(this);
    CheckMarks();
}

// The open test is left out because it depends on the owner's reinforce level, which a slot's
// saved content should not wait for.
void RuneDeck::PlaceSaved(int32_t index, std::shared_ptr<Rune> rune) {
    int32_t position = 0;
    int32_t group = 0;
    std::shared_ptr<Rune>* slot = Slot(index, &position, &group);
    if (slot == nullptr) {
        return;
    }
    *slot = std::move(rune);
    if (*slot) {
        (*slot)->SetEquipped(true);
    }
    m_effects.reset();
}

void RuneDeck::OpenSoulSlot() {
    if (OpenedSoulSlot() < NumberOfSoulSlot) {
        // Soul slots are the units digit and the limit is 3, so adding 1 does not carry into the
        // gem count: 12 (two soul, one gem) becomes 13.
        m_openStatus.Add(1);
        CheckMarks();
    }
}

void RuneDeck::OpenGemSlot() {
    if (OpenedGemSlot() < NumberOfGemSlot) {
        // Gem slots are the tens digit: 3 becomes 13, with the soul count unchanged.
        m_openStatus.Add(10);
        CheckMarks();
    }
}

bool RuneDeck::HasEmptyRuneSlot() const {
    const int32_t normal = OpenedNormalSlot();
    for (int32_t i = 0; i < normal; ++i) {
        if (!GetNormalRune(i)) {
            return true;
        }
    }
    for (int32_t i = 0; i < OpenedSoulSlot(); ++i) {
        if (!GetSoulRune(i)) {
            return true;
        }
    }
    for (int32_t i = 0; i < OpenedGemSlot(); ++i) {
        if (!GetGemRune(i)) {
            return true;
        }
    }
    return false;
}

// Levels are 0-based, hence the + 1: runes of levels 0 and 4 sum to 1 + 5 = 6. Runes placed from a
// save into slots that are still closed do not count.
int32_t RuneDeck::SumOfRuneLevels() const {
    int32_t sum = 0;
    auto add = [&sum](const std::shared_ptr<Rune>& rune) {
        if (rune) {
            sum += rune->Level() + 1;
        }
    };
    const int32_t normal = OpenedNormalSlot();
    for (int32_t i = 0; i < normal; ++i) {
        add(GetNormalRune(i));
    }
    for (int32_t i = 0; i < OpenedSoulSlot(); ++i) {
        add(GetSoulRune(i));
    }
    for (int32_t i = 0; i < OpenedGemSlot(); ++i) {
        add(GetGemRune(i));
    }
    return sum;
}

// The member is mutable so that this const method can fill it. The reference ends when the effects
// are replaced or reset, so do not keep it across a slot change.
const RuneEffects& RuneDeck::Effects() const {
    if (!m_effects) {
        m_effects = std::make_unique<RuneEffects>(this);
    }
    return *m_effects;
}

void RuneDeck::CheckMarks() const {
    RuneEquipmentMonitor::CheckRunes(HeroIndex(), ItemOwners::Current().TierOf(HeroIndex()), *this);
}

// The rune map must be filled before this call, as ids are looked up in it at once. Empty slots
// are placed too, which clears whatever the deck held there.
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
            }
        }
        PlaceSaved(slot, std::move(rune));
    }
}

// Closed slots are written as well, so an entry has the same length whatever is open.
void RuneDeck::Save(record_io::Writer& io) const {
    io.I32(m_heroIndex);
    io.I32(m_openStatus);
    for (int32_t slot = 0; slot < NumberOfAllSlots; ++slot) {
        std::shared_ptr<Rune> rune = GetRune(slot);
        io.Int(rune ? rune->UUID() : -1);
    }
}

}  // namespace game
