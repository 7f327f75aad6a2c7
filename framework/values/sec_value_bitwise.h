#pragma once
// One bit of a shared SecValueInt64 flag word. Several of these usually manage different bits of
// the same target. The target is not owned and must outlive this object. Set and Clear write the
// target's Value directly, so they call none of its callbacks.

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "framework/values/sec_value_int64.h"

namespace framework {

class SecValueBitwise {
public:
    // The bit number is an integer or an enumeration member; it is taken modulo 64.
    template <typename V>
    requires(std::is_integral_v<V> || std::is_enum_v<V>) SecValueBitwise(SecValueInt64& target, V v)
        : m_target(&target), m_bit(MaskFor(BitNumber(v))) {}

    bool IsSet() const { return (m_target->Value() & m_bit) != 0; }
    bool IsClear() const { return !IsSet(); }
    void Set() { m_target->SetValue(m_target->Value() | m_bit); }
    void Clear() { m_target->SetValue(m_target->Value() & ~m_bit); }

    int64_t Bit() const { return m_bit; }

private:
    static int64_t MaskFor(int32_t bitNumber) {
        return static_cast<int64_t>(uint64_t{1} << (static_cast<uint32_t>(bitNumber) & 63u));
    }

    template <typename V>
    static int32_t BitNumber(V v) {
        if constexpr (std::is_enum_v<V>) {
            return static_cast<int32_t>(static_cast<std::underlying_type_t<V>>(v));
        } else {
            return static_cast<int32_t>(v);
        }
    }

    SecValueInt64* m_target;
    int64_t m_bit;
};

}  // namespace framework
