#include "framework/values/sec_value_int64.h"

namespace framework {

void SecValueInt64::NotifyAdd(int64_t amount) {
    if (m_callbacks->m_addCallback) {
        m_callbacks->m_addCallback(*this, amount);
    }
}

void SecValueInt64::NotifySub(int64_t after) {
    if (m_callbacks->m_subCallback) {
        m_callbacks->m_subCallback(*this, after);
    }
}

void SecValueInt64::SetAddCallback(Callback callback) {
    EnsureCallbacks().m_addCallback = std::move(callback);
}

void SecValueInt64::SetSubCallback(Callback callback) {
    EnsureCallbacks().m_subCallback = std::move(callback);
}

SecValueInt64::Callbacks& SecValueInt64::EnsureCallbacks() {
    if (!m_callbacks) {
        m_callbacks = std::make_unique<Callbacks>();
    }
    return *m_callbacks;
}

}  // namespace framework
