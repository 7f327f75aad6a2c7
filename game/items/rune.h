#pragma once
// One rune: its id, type, 0-based level (the row of the rune table), its state bits and the
// amounts of its two attributes as fractions (1/20 is +5 %).

#include <cstdint>
#include <string>

#include "framework/containers/zr_tuple.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/record_io.h"
#include "game/items/rune_attributes.h"

namespace game {

class Rune {
public:
    // Bit numbers in the state word.
    enum class RuneState : int32_t { Equipped = 0, Locked = 1 };

    // A new rune: state 0, marked new.
    Rune(int32_t uuid, int32_t runeType, int32_t level, framework::SecValueRatio baseAttribute,
         framework::SecValueRatio extraAttribute);

    int32_t UUID() const { return m_uuid.Value(); }
    int32_t RuneType() const { return m_runeType.Value(); }
    int32_t Level() const { return m_level.Value(); }
    // The whole state word (bit 0 equipped, bit 1 locked).
    int32_t State() const { return m_state.Value(); }
    void SetStateWord(int32_t state) { m_state.SetValue(state); }

    const framework::SecValueRatio& BaseAttribute() const { return m_baseAttribute; }
    const framework::SecValueRatio& ExtraAttribute() const { return m_extraAttribute; }
    framework::ZrTuple<RuneBaseAttribute, RuneExtraAttribute> AttributeTypes() const;
    RuneBaseAttribute BaseAttributeType() const;
    RuneExtraAttribute ExtraAttributeType() const;

    std::string SpriteName() const;
    std::string BaseAttributeString() const;
    std::string ExtraAttributeString() const;

    bool Equipped() const { return getState(RuneState::Equipped); }
    void SetEquipped(bool on) { setState(RuneState::Equipped, on); }
    bool Locked() const { return getState(RuneState::Locked); }
    void SetLocked(bool on) { setState(RuneState::Locked, on); }

    // One saved entry: id, type, level x 65536 + state, and the two attributes over 1,000,000
    // (over 10,000 in a record of version 0). A rune read back is not new.
    static Rune Load(record_io::Reader& io, int32_t version);
    void Save(record_io::Writer& io, int32_t version) const;
    static int32_t AttributeScale(int32_t version) { return version >= 1 ? 1000000 : 10000; }

    // Made since the program started (the inventory marks it "NEW"); runes read from the save
    // are not new. Not saved.
    bool IsNew = true;

private:
    bool getState(RuneState bit) const;
    void setState(RuneState bit, bool on);

    framework::SecValueInt32 m_uuid;
    framework::SecValueInt32 m_runeType;
    framework::SecValueInt32 m_level;
    framework::SecValueInt32 m_state;
    framework::SecValueRatio m_baseAttribute;
    framework::SecValueRatio m_extraAttribute;
};

}  // namespace game
