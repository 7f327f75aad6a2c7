#pragma once
// The war tower's countdowns as the lobby writes them: a tier's cool-down in minutes and seconds,
// and the wait for the next local day (when the day's tries are spent) in hours, minutes and
// seconds, read from the server clock.

#include <cstdint>
#include <optional>
#include <string>

namespace screens::war_tower_countdown {

// "mm:ss" of whole seconds.
std::string MinutesSeconds(int32_t seconds);
// "hh:mm:ss" of whole seconds.
std::string HoursMinutesSeconds(int32_t seconds);
// Seconds from the server clock's now to its next local midnight (86400 just at midnight); none
// without a server clock.
std::optional<int32_t> RemainSecondForNextDay();
// Whether the server clock is known (the model answers no tries without it).
bool HasServerClock();

}  // namespace screens::war_tower_countdown
