#pragma once
// The game's server clock. It starts from a server time stamp (epoch seconds) and then runs on
// the device's monotonic counters, so changing the device's date and time does not move it.
// Dates and days are in the device's local time zone.

#include <chrono>
#include <cstdint>
#include <memory>

namespace framework {

// The two counters the clock runs on, replaceable so that tests can drive them.
class NetworkClockSource {
public:
    virtual ~NetworkClockSource() = default;
    // The engine's real time since start-up, in seconds.
    virtual double RealtimeSinceStartup() const = 0;
    // The system's millisecond tick count (any width; the clock masks it to 31 bits).
    virtual uint64_t TickCount() const = 0;

    // The engine's real time and the system's monotonic milliseconds.
    static std::shared_ptr<const NetworkClockSource> Default();
};

class NetworkTime {
public:
    using DateTime = std::chrono::local_seconds;

    explicit NetworkTime(int64_t seconds,
                         std::shared_ptr<const NetworkClockSource> source = NetworkClockSource::Default());

    // The system tick count with its top bit cleared.
    static int32_t TickCount();

    // The current local date-time, always on a whole second. Each call counts the ticks since
    // the previous one.
    DateTime Current();
    // The current epoch second, on the engine's real time.
    int64_t CurrentSecond() const;
    // The local day of Current as year * 10000 + month * 100 + day.
    int32_t YearMonthDayToNumber();
    // Seconds from Current to the next local midnight (86400 just at midnight).
    int32_t RemainSecondForNextDay();

private:
    int32_t MaskedTick() const;

    std::shared_ptr<const NetworkClockSource> m_source;
    DateTime m_startTime;
    double m_timeOffset;
    int64_t m_startSecond;
    int32_t m_befTick;
    int64_t accumulated_tick = 0;
};

// The local date-time of an epoch second, in the device's time zone.
NetworkTime::DateTime LocalDateTimeOf(int64_t epochSeconds);

}  // namespace framework
