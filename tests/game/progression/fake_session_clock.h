#pragma once
// A stand-in for the server session's clock: an epoch second the test sets (none: no clock
// yet), with today's date taken in the device's time zone as the session's clock does.

#include <chrono>
#include <optional>

#include "framework/time/network_time.h"
#include "framework/time/session_clock.h"

namespace game::testing_clock {

// Epoch second of a UTC date and time.
inline int64_t Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                     std::chrono::day{day}};
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count() + hour * 3600 +
           minute * 60 + second;
}

struct FakeSessionClock : framework::SessionClock {
    std::optional<int64_t> now;

    FakeSessionClock() { Register(this); }
    ~FakeSessionClock() override { Unregister(this); }
    FakeSessionClock(const FakeSessionClock&) = delete;
    FakeSessionClock& operator=(const FakeSessionClock&) = delete;

    std::optional<int64_t> CurrentSecond() const override { return now; }
    std::optional<int32_t> TodayNumber() const override {
        if (!now) {
            return std::nullopt;
        }
        const std::chrono::year_month_day date{
            std::chrono::floor<std::chrono::days>(framework::LocalDateTimeOf(*now))};
        return static_cast<int32_t>(date.year()) * 10000 +
               static_cast<int32_t>(unsigned(date.month())) * 100 +
               static_cast<int32_t>(unsigned(date.day()));
    }
};

}  // namespace game::testing_clock
