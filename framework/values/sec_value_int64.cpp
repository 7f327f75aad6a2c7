#include "framework/values/sec_value_int64.h"

namespace framework {

void SecValueInt64::Add(int64_t rhs) {
    GuardedNumber::Add(rhs);
    if (m_addCallback) {
        m_addCallback(*this, rhs);
    }
}

void SecValueInt64::Sub(int64_t rhs) {
    int64_t after = wrapping::Sub(Value(), rhs);
    SetValue(after);
    if (m_subCallback) {
        m_subCallback(*this, after);
    }
}

}  // namespace framework
