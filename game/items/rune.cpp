/*
 * Keeps a rune's state bits and converts the rune to and from its saved form. Load and Save handle
 * the same five integers in the same order, and both take the attribute scale from the record
 * version. The type number decides which two attributes the rune raises, and the string methods
 * pair those types with the stored amounts.
 */
#include "game/items/rune.h"

#include "game/items/item_word.h"
#include "game/items/rune_model.h"

namespace game {

Rune::Rune(int32_t uuid, int32_t runeType, int32_t level, framework::SecValueRatio baseAttribute,
           framework::SecValueRatio extraAttribute)
    : m_uuid(uuid),
      m_runeType(runeType),
      m_level(level),
      m_state(0),
      m_baseAttribute(std::move(baseAttribute)),
      m_extraAttribute(std::move(extraAttribute)) {}

// Worked out from the type on each call: type 10 gives base 10 / 8 = 1 (HP) and extra 10 mod 8 = 2
// (CriticalRate).
framework::ZrTuple<RuneBaseAttribute, RuneExtraAttribute> Rune::AttributeTypes() const {
    return RuneModel::ToAttributes(RuneType());
}

RuneBaseAttribute Rune::BaseAttributeType() const {
    return AttributeTypes().first;
}

RuneExtraAttribute Rune::ExtraAttributeType() const {
    return AttributeTypes().second;
}

std::string Rune::SpriteName() const {
    return RuneModel::SpriteName(RuneType());
}

std::string Rune::BaseAttributeString() const {
    return RuneModel::AttributeString(BaseAttributeType(), m_baseAttribute);
}

std::string Rune::ExtraAttributeString() const {
    return RuneModel::AttributeString(ExtraAttributeType(), m_extraAttribute);
}

bool Rune::getState(RuneState bit) const {
    return (State() >> static_cast<int32_t>(bit) & 1) != 0;
}

void Rune::setState(RuneState bit, bool on) {
    // The other bits stay as they are: clearing Equipped in state 3 uses mask 1 and leaves 2,
    // still locked.
    const int32_t mask = 1 << static_cast<int32_t>(bit);
    m_state.SetValue(on ? (State() | mask) : (State() & ~mask));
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
    // Must match the scale used when saving: 50000 over 1,000,000 is 1/20, but over 10,000 it
    // would be 5.
    const int32_t scale = AttributeScale(version);
    Rune rune(uuid, type, item_word::High(levelAndState), framework::SecValueRatio(base, scale, false, true),
              framework::SecValueRatio(extra, scale, false, true));
    // The constructor starts at state 0, so the saved bits go in afterwards. The word 196610 = 3 x
    // 65536 + 2 means level 3, locked.
    rune.SetStateWord(item_word::Low(levelAndState));
    rune.IsNew = false;
    return rune;
}

void Rune::Save(record_io::Writer& io, int32_t version) const {
    const int32_t scale = AttributeScale(version);
    io.Int(UUID());
    io.Int(RuneType());
    io.Int(item_word::Pack(Level(), State()));
    io.Int(m_baseAttribute.Value(scale));
    io.Int(m_extraAttribute.Value(scale));
}

}  // namespace game
