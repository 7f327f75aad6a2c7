#pragma once
// The hook through which day markers find the server session's clock. The session registers
// itself while it exists and unregisters when it goes; without a session there is no clock.

#include <cstdint>
#include <optional>

namespace framework {

class SessionClock {
public:
    virtual ~SessionClock() = default;
    // Today's day number (year x 10000 + month x 100 + day, device-local date of the server
    // clock), or none while the server time is not known yet.
    virtual std::optional<int32_t> TodayNumber() const = 0;
    // The server clock's current epoch second, or none while the server time is not known yet.
    virtual std::optional<int64_t> CurrentSecond() const { return std::nullopt; }

    // The live session's clock, or none when no session exists.
    static const SessionClock* Current();
    // Called by the session when it comes and goes (nullptr). Main thread only.
    static void Register(const SessionClock* clock);
    static void Unregister(const SessionClock* clock);
};

}  // namespace framework
