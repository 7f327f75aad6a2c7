#pragma once
// The ten rune slots of one hero or of the captain: five normal slots that open as the owner's
// reinforce level rises, three soul-stone slots and two gem slots opened one after the other
// (the caller pays). Slot index 0..4 normal, 5..7 soul, 8..9 gem. A rune in a slot carries its
// equipped bit; a slot holds a rune only while it is open. Saved inside the rune record.

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "framework/values/sec_value_int32.h"
#include "game/core/record_io.h"
#include "game/items/rune.h"
#include "game/items/rune_effects.h"

namespace game {

class RuneDeck {
public:
    static constexpr int32_t NumberOfNormalSlot = 5;
    static constexpr int32_t NumberOfSoulSlot = 3;
    static constexpr int32_t NumberOfGemSlot = 2;
    static constexpr int32_t NumberOfAllSlots = NumberOfNormalSlot + NumberOfSoulSlot + NumberOfGemSlot;

    // Nothing open beyond what the reinforce level opens, every slot empty.
    explicit RuneDeck(int32_t heroIndex = 0);
    // A copy or a moved deck holds the same runes and computes its own effects when asked.
    RuneDeck(const RuneDeck& other);
    RuneDeck(RuneDeck&& other) noexcept;
    RuneDeck& operator=(const RuneDeck& other);
    RuneDeck& operator=(RuneDeck&& other) noexcept;
    ~RuneDeck();

    int32_t HeroIndex() const { return m_heroIndex.Value(); }
    // Opened soul slots + 10 x opened gem slots, as saved.
    int32_t OpenStatus() const { return m_openStatus.Value(); }
    void SetOpenStatus(int32_t status) { m_openStatus.SetValue(status); }

    // Normal slots open while the owner's reinforce level reaches each entry of the opening
    // levels, counted from the first and stopping at the first one above it.
    int32_t OpenedNormalSlot() const;
    int32_t OpenedSoulSlot() const { return OpenStatus() % 10; }
    int32_t OpenedGemSlot() const { return OpenStatus() / 10; }

    std::shared_ptr<Rune> GetNormalRune(int32_t i) const;
    std::shared_ptr<Rune> GetSoulRune(int32_t i) const;
    std::shared_ptr<Rune> GetGemRune(int32_t i) const;
    // By overall slot index; none outside 0..9.
    std::shared_ptr<Rune> GetRune(int32_t index) const;

    // Puts a rune into an open slot (or empties it with none): the rune that was there loses its
    // equipped bit, the new one gets it, the effects are computed again and the equip marks
    // re-check the owner. A closed or unknown slot changes nothing. The rune is not taken out of
    // any other slot: offer only runes that are not equipped.
    void EquipSlot(int32_t index, std::shared_ptr<Rune> rune);
    // Puts a rune into a slot as read from a save (open or not), marking it equipped.
    void PlaceSaved(int32_t index, std::shared_ptr<Rune> rune);

    // Open the next slot of the group (nothing when all are open), then the equip marks re-check
    // the owner. They charge nothing.
    void OpenSoulSlot();
    void OpenGemSlot();

    bool HasEmptyRuneSlot() const;
    // The sum over the runes in open slots of (level + 1).
    int32_t SumOfRuneLevels() const;

    // One saved entry: hero index, open status, then one rune id per slot (-1 for an empty
    // slot) in slot order. Loading finds each rune by id among `runes` and marks it equipped; an
    // id that names no rune leaves its slot empty.
    void Load(record_io::Reader& io, const std::map<int32_t, std::shared_ptr<Rune>>& runes);
    void Save(record_io::Writer& io) const;

    // The deck's effects, made on first use; EquipSlot replaces them.
    const RuneEffects& Effects() const;

private:
    // The slot of an overall index with its group (0 normal, 1 soul, 2 gem) and position in it;
    // nullptr outside 0..9.
    std::shared_ptr<Rune>* Slot(int32_t index, int32_t* position, int32_t* group);
    void CheckMarks() const;

    framework::SecValueInt32 m_heroIndex;
    framework::SecValueInt32 m_openStatus;
    std::array<std::shared_ptr<Rune>, NumberOfNormalSlot> m_normalSlot;
    std::array<std::shared_ptr<Rune>, NumberOfSoulSlot> m_soulSlot;
    std::array<std::shared_ptr<Rune>, NumberOfGemSlot> m_gemSlot;
    mutable std::unique_ptr<RuneEffects> m_effects;
};

}  // namespace game
