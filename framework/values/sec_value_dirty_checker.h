#pragma once
// Change detectors: remember a value read from a function and report when the function's value
// has moved away from it. Once dirty, a detector stays dirty (without reading again) until Reset.

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace framework {

class SecValueInt32DirtyChecker {
public:
    // Remembers getValue() at once; starts clean.
    explicit SecValueInt32DirtyChecker(std::function<int32_t()> getValue);

    bool IsDirty();
    int32_t Value() const { return m_value.Value(); }
    int32_t Reset();

private:
    SecValueInt32 m_value;
    std::function<int32_t()> m_getValue;
    bool m_bIsDirty = false;
};

class SecValueInt64DirtyChecker {
public:
    // Remembers nothing yet and starts dirty. In incremental mode only a rise counts as a change,
    // and Reset never lowers the remembered value.
    SecValueInt64DirtyChecker(std::function<int64_t()> getValue, bool incremental);

    bool IsDirty();
    // The remembered value, or -1 while nothing is remembered.
    int64_t Value() const { return m_value ? m_value->Value() : -1; }
    int64_t Reset();

private:
    std::optional<SecValueInt64> m_value;
    std::function<int64_t()> m_getValue;
    bool m_bIsDirty = true;
    bool m_bIncremental;
};

}  // namespace framework
