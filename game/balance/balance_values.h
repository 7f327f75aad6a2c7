/*
 * Wraps plain literals in the guarded value types, so that the constant classes can list their
 * numbers briefly as member initialisers. The builders return new values and share no state; At is
 * the bounds-checked way to read the resulting tables.
 */
#pragma once
// Shorthands the balance-constant classes are written with.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "framework/values/sec_value_dice.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_range.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"

namespace game::balance {

// The size given to every die that Dice builds: Dice(30.0f) becomes SecValueDice(30.0f, 10000).
inline constexpr int32_t kDiceSize = 10000;

using Ints = std::vector<framework::SecValueInt32>;
using Weights = std::vector<float>;

inline framework::SecValueInt32 Int(int32_t value) {
    return framework::SecValueInt32::Single(value);
}
inline framework::SecValueFloat Float(float value) {
    return framework::SecValueFloat::Single(value);
}
inline Ints IntArray(std::initializer_list<int32_t> values) {
    return framework::SecValueInt32::SingleArr(values);
}
inline framework::SecValueRatio Ratio(int32_t numerator, int32_t denominator) {
    return framework::SecValueRatio(numerator, denominator);
}
inline framework::SecValueDice Dice(float percent) {
    return framework::SecValueDice(percent, kDiceSize);
}
inline ZrResource Resource(ZrResourceTypes type, int64_t amount) {
    return ZrResource(type, amount);
}

// Entry i of a table, or nullptr when i is outside it.
template <typename T>
const T* At(const std::vector<T>& table, int32_t i) {
    // The sign is tested before the cast, because a negative i would turn into a huge size_t. The
    // pointer refers into the table and lasts only as long as its elements stay in place.
    return i >= 0 && i < static_cast<int32_t>(table.size()) ? &table[static_cast<size_t>(i)] : nullptr;
}

}  // namespace game::balance
