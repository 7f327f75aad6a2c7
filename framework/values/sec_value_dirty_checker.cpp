#include "framework/values/sec_value_dirty_checker.h"

namespace framework {

SecValueInt32DirtyChecker::SecValueInt32DirtyChecker(std::function<int32_t()> getValue)
    : m_value(SecValueInt32::Single(getValue())), m_getValue(std::move(getValue)) {}

bool SecValueInt32DirtyChecker::IsDirty() {
    if (!m_bIsDirty) {
        m_bIsDirty = m_getValue() != m_value.Value();
    }
    return m_bIsDirty;
}

int32_t SecValueInt32DirtyChecker::Reset() {
    m_value.SetValue(m_getValue());
    m_bIsDirty = false;
    return m_value.Value();
}

SecValueInt64DirtyChecker::SecValueInt64DirtyChecker(std::function<int64_t()> getValue, bool incremental)
    : m_getValue(std::move(getValue)), m_bIncremental(incremental) {}

bool SecValueInt64DirtyChecker::IsDirty() {
    if (!m_bIsDirty) {
        int64_t current = m_getValue();
        if (!m_value) {
            m_bIsDirty = true;
        } else if (m_bIncremental) {
            m_bIsDirty = current > m_value->Value();
        } else {
            m_bIsDirty = current != m_value->Value();
        }
    }
    return m_bIsDirty;
}

int64_t SecValueInt64DirtyChecker::Reset() {
    int64_t current = m_getValue();
    if (!m_value) {
        m_value.emplace(SecValueInt64::Single(current));
    } else if (!m_bIncremental || current > m_value->Value()) {
        m_value->SetValue(current);
    }
    m_bIsDirty = false;
    return m_value->Value();
}

}  // namespace framework
