#pragma once

#include <cstdint>
#include <span>

#include "framework/save/memory_stream.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"

namespace game {

// The saved counters of one free reward generator: a record body without signature. Sets that
// once counted in-game time (WasIngameTime) held a 4-byte float in place of LastTime in records
// of version 6 or lower.
class FreeGenerateDataSet {
public:
    // The record version from which every set holds the 8-byte LastTime.
    static constexpr int32_t FirstVersionWithEpochTime = 7;

    explicit FreeGenerateDataSet(bool wasIngameTime) : WasIngameTime(wasIngameTime) {}

    framework::SecValueInt32 YearMonthDayNumber;
    framework::SecValueInt32 GeneratedCount;
    framework::SecValueInt64 LastTime;
    bool WasIngameTime;

    // True when a record of that version holds the old float in place of LastTime.
    bool HoldsFloatTime(int32_t version) const {
        return WasIngameTime && version < FirstVersionWithEpochTime;
    }

    // LastTime = the server clock's epoch second, the day = today's server day number. Nothing
    // without the server clock.
    void Mark();
    // True when the stored day differs from today's (in either direction: a time-zone change
    // counts); false without the server clock.
    bool DateChanged() const;
    // A fresh day: the count to 0 and the set marked. Nothing without the server clock.
    void Reset();

    // Day number, count, then LastTime as an 8-byte integer.
    void Save(framework::MemoryStream& stream) const;
    // The form a record of that version holds (the old float for an in-game-time set up to 6).
    void SaveAsVersion(framework::MemoryStream& stream, int32_t version) const;
    // Reads the form of a record of that version; the old float is dropped and the day reset.
    void Load(framework::MemoryStream& stream, int32_t version, std::span<uint8_t> buffer);
};

}  // namespace game
