#pragma once
// The shared body of the guarded numbers: a value kept only in masked form, read and written
// through Value/SetValue, with the arithmetic every guarded number offers. Each concrete type
// derives from it (SecValueInt32, SecValueInt64, SecValueFloat, SecValueDouble).
//
// Copies are fresh guarded numbers with their own key (the value and the deploy count are
// copied); assignment copies the value and the deploy count into the existing object.

#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/text/format.h"
#include "framework/values/guard_key.h"
#include "framework/values/wrapping.h"

namespace framework::detail {

template <typename T, typename Derived>
class GuardedNumber {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8);
    using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;

public:
    using ValueType = T;

    // The deploy count used by the plain constructors, and by the light form.
    static constexpr int32_t DefaultDeploys = 4;
    static constexpr int32_t LightDeploys = 1;

    T Value() const { return std::bit_cast<T>(static_cast<Bits>(m_masked ^ m_key)); }
    void SetValue(T value) { m_masked = std::bit_cast<Bits>(value) ^ m_key; }

    void Add(T rhs) { SetValue(Plus(Value(), rhs)); }
    void Sub(T rhs) { SetValue(Minus(Value(), rhs)); }

    void Mul(T rhs) {
        if constexpr (std::is_integral_v<T>) {
            SetValue(wrapping::Mul(Value(), rhs));
        } else {
            SetValue(Value() * rhs);
        }
    }

    // Integer division truncates toward zero. Dividing an integer by 0 leaves the value as it
    // was and logs the fault.
    void Div(T rhs) {
        if constexpr (std::is_integral_v<T>) {
            if (rhs == 0) {
                engine::Log::Error("Guarded number divided by zero; value kept at {}", Value());
                return;
            }
            SetValue(wrapping::Div(Value(), rhs));
        } else {
            SetValue(Value() / rhs);
        }
    }

    // The plain value's text in the game's default number format.
    std::string ToString() const { return engine::Format("{0}", Value()); }

    int32_t Deploys() const { return m_nDeploys; }

    // A new guarded number of the light form (deploy count 1).
    static Derived Single(T value) { return Derived(value, LightDeploys); }

    // Element i of the result is Single(numbers[i]).
    static std::vector<Derived> SingleArr(std::span<const T> numbers) {
        std::vector<Derived> result;
        result.reserve(numbers.size());
        for (T number : numbers) {
            result.push_back(Single(number));
        }
        return result;
    }
    static std::vector<Derived> SingleArr(std::initializer_list<T> numbers) {
        return SingleArr(std::span<const T>(numbers.begin(), numbers.size()));
    }

    // Same value and deploy count, nothing else.
    Derived Clone() const { return Derived(Value(), m_nDeploys); }

protected:
    GuardedNumber(T value, int32_t nDeploys)
        : m_nDeploys(nDeploys), m_key(static_cast<Bits>(MakeGuardKey(this, nDeploys))) {
        SetValue(value);
    }
    GuardedNumber(const GuardedNumber& other) noexcept : GuardedNumber(other.Value(), other.m_nDeploys) {}
    GuardedNumber& operator=(const GuardedNumber& other) noexcept {
        m_nDeploys = other.m_nDeploys;
        SetValue(other.Value());
        return *this;
    }
    ~GuardedNumber() = default;

    static T Plus(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            return wrapping::Add(a, b);
        } else {
            return a + b;
        }
    }
    static T Minus(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            return wrapping::Sub(a, b);
        } else {
            return a - b;
        }
    }

private:
    int32_t m_nDeploys;
    Bits m_key;
    Bits m_masked = 0;
};

}  // namespace framework::detail
