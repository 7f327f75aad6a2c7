/*
 * Formats second counts for the tower screens and measures the wait until local midnight; the
 * present moment comes from the session clock, and a missing clock ends up as an empty optional,
 * which HasServerClock lets callers test first.
 */
#include "screens/wartower/war_tower_countdown.h"

#include <chrono>

#include "engine/text/format.h"
#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"

namespace screens::war_tower_countdown {

namespace {

constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerHour = 3600;
constexpr int32_t kSecondsPerDay = 86400;

std::optional<int64_t> Now() {
    const framework::SessionClock* clock = framework::SessionClock::Current();
    return clock != nullptr ? clock->CurrentSecond() : std::nullopt;
}

}  // namespace

std::string MinutesSeconds(int32_t seconds) {
    return engine::Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string HoursMinutesSeconds(int32_t seconds) {
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / kSecondsPerHour,
                          (seconds % kSecondsPerHour) / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::optional<int32_t> RemainSecondForNextDay() {
    const std::optional<int64_t> now = Now();
    if (!now) {
        return std::nullopt;
    }
    const framework::NetworkTime::DateTime local = framework::LocalDateTimeOf(*now);
    // Flooring to whole days gives today's local midnight, so the time of day runs from 0 to 86399
    // and the result from 86400 down to 1, never 0. At 23:59:30 it is 86400 - 86370 = 30.
    const auto timeOfDay = local - std::chrono::floor<std::chrono::days>(local);
    return static_cast<int32_t>(kSecondsPerDay - timeOfDay.count());
}

bool HasServerClock() {
    return Now().has_value();
}

}  // namespace screens::war_tower_countdown
