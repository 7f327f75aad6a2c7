#pragma once
// YearMonthDateChecker: a saved day marker (once-a-day products). It tells whether the server's
// calendar day has moved on since the marker was last set.
// Saved form: one little-endian signed 32-bit day number (year x 10000 + month x 100 + day),
// 0 when the marker was never set.

#include <optional>

#include "framework/save/memory_stream.h"
#include "framework/values/sec_value_int32.h"

namespace framework {

class YearMonthDateChecker {
public:
    // True when no day is stored. Otherwise false without a session, and false while the
    // session's clock is not known; else whether the stored day is before today.
    bool IsNewer() const;
    // Stores today's day number of the session's clock. Without a session or before its clock is
    // known nothing changes (a warning is logged).
    void MarkToday();

    void Load(MemoryStream& stream);
    void Save(MemoryStream& stream) const;

    // The stored day number, if any.
    std::optional<int32_t> Stored() const;

private:
    std::optional<SecValueInt32> checker;
};

}  // namespace framework
