/*
 * Keeps one generator's day number, count and last time, and moves them to and from a save stream.
 * Mark stamps time and day from the session clock, DateChanged compares that stamp with today, and
 * Reset starts a new count under a new stamp. Load needs the version the record was written with,
 * because that decides the width of the time field.
 */
#include "game/core/free_generate_data_set.h"

#include "framework/save/status.h"
#include "framework/time/session_clock.h"

namespace game {

void FreeGenerateDataSet::Mark() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    if (clock == nullptr) {
        return;
    }
    const std::optional<int64_t> now = clock->CurrentSecond();
    const std::optional<int32_t> today = clock->TodayNumber();
    // Both readings must exist before either field is written, so the time and the day stay a
    // matching pair.
    if (!now || !today) {
        return;
    }
    LastTime.SetValue(*now);
    YearMonthDayNumber.SetValue(*today);
}

bool FreeGenerateDataSet::DateChanged() const {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    const std::optional<int32_t> today = clock != nullptr ? clock->TodayNumber() : std::nullopt;
    return today && *today != YearMonthDayNumber.Value();
}

void FreeGenerateDataSet::Reset() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    if (clock == nullptr || !clock->TodayNumber()) {
        return;
    }
    GeneratedCount.SetValue(0);
    Mark();
}

void FreeGenerateDataSet::Save(framework::MemoryStream& stream) const {
    SaveAsVersion(stream, FirstVersionWithEpochTime);
}

void FreeGenerateDataSet::SaveAsVersion(framework::MemoryStream& stream, int32_t version) const {
    framework::Status::Save(stream, YearMonthDayNumber);
    framework::Status::Save(stream, GeneratedCount);
    if (HoldsFloatTime(version)) {
        // A float keeps 24 significant bits, so an epoch second near 1,700,000,000 is rounded to a
        // multiple of 128 here.
        framework::Status::Save(stream, static_cast<float>(LastTime.Value()));
    } else {
        framework::Status::Save(stream, LastTime);
    }
}

void FreeGenerateDataSet::Load(framework::MemoryStream& stream, int32_t version, std::span<uint8_t> buffer) {
    framework::Status::Load(stream, YearMonthDayNumber, buffer);
    framework::Status::Load(stream, GeneratedCount, buffer);
    if (HoldsFloatTime(version)) {
        // The old in-game clock cannot be turned into an epoch second: drop it and let the
        // generator start a new day.
        framework::Status::LoadFloat(stream, buffer);
        // The discarded read still moves the stream past the float, so whatever follows is read
        // from the right place. LastTime keeps the value it had.
        YearMonthDayNumber.SetValue(0);
    } else {
        framework::Status::Load(stream, LastTime, buffer);
    }
}

}  // namespace game
