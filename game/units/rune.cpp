/*
 * Holds a rune's identity, level, flags and two attribute values, and asks RuneModel on each call
 * for whatever follows from the type. Nothing derived is cached.
 */
#include "game/units/rune.h"

#include "game/units/rune_model.h"

namespace game {

Rune::Rune(int32_t uuid, int32_t runeType, int32_t level, framework::SecValueRatio baseAttribute,
           framework::SecValueRatio extraAttribute)
    : m_uuid(uuid),
      m_runeType(runeType),
      m_level(level),
      m_state(0),
      m_baseAttribute(std::move(baseAttribute)),
      m_extraAttribute(std::move(extraAttribute)) {}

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

// The shift binds tighter than &, so the bit is moved to the lowest place first: state 5 (binary
// 101) with bit 2 gives 1, hence true.
bool Rune::getState(RuneState bit) const {
    return (State() >> static_cast<int32_t>(bit) & 1) != 0;
}

// Touches the one bit and keeps the others: clearing bit 0 of state 5 stores 4.
void Rune::setState(RuneState bit, bool on) {
    const int32_t mask = 1 << static_cast<int32_t>(bit);
    m_state.SetValue(on ? (State() | mask) : (State() & ~mask));
}

}  // namespace game
