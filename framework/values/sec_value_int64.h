#pragma once
// A guarded 64-bit signed integer with an add and a subtract callback. Add stores the new value,
// then tells the add callback the amount added; Sub stores the new value, then tells the subtract
// callback the value left. Setting Value, Mul and Div call no callback.
//
// Callbacks belong to the object they were set on: copies, clones and assignments never carry
// them over (an assigned-to object keeps its own).

#include <functional>
#include <memory>

#include "framework/values/guarded_number.h"

namespace framework {

class SecValueInt64 : public detail::GuardedNumber<int64_t, SecValueInt64> {
public:
    using Callback = std::function<void(SecValueInt64& value, int64_t amount)>;

    SecValueInt64() : GuardedNumber(0, DefaultDeploys) {}
    explicit SecValueInt64(int64_t value, int32_t nDeploys = DefaultDeploys)
        : GuardedNumber(value, nDeploys) {}
    SecValueInt64(const SecValueInt64& other) noexcept : GuardedNumber(other) {}
    SecValueInt64& operator=(const SecValueInt64& other) noexcept {
        GuardedNumber::operator=(other);
        return *this;
    }

    void Add(int64_t rhs) {
        GuardedNumber::Add(rhs);
        if (m_callbacks) {
            NotifyAdd(rhs);
        }
    }
    void Sub(int64_t rhs) {
        int64_t after = wrapping::Sub(Value(), rhs);
        SetValue(after);
        if (m_callbacks) {
            NotifySub(after);
        }
    }

    // Replaces the callback; an empty one clears it.
    void SetAddCallback(Callback callback);
    void SetSubCallback(Callback callback);

private:
    // Held apart so that the many guarded numbers without callbacks stay small.
    struct Callbacks {
        Callback m_addCallback;
        Callback m_subCallback;
    };
    Callbacks& EnsureCallbacks();
    void NotifyAdd(int64_t amount);
    void NotifySub(int64_t after);

    std::unique_ptr<Callbacks> m_callbacks;
};

}  // namespace framework
