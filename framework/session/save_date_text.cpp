/*
 * Formats a time stamp by hand from the local calendar fields, so that the month names stay
 * English whatever the process's locale is.
 */
#include "framework/session/save_date_text.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

namespace framework {

std::string SaveDateText(int64_t epochSeconds, bool english) {
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::time_t time = static_cast<std::time_t>(epochSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // tm_gmtoff counts seconds east of UTC. The sign is taken from the whole offset and the parts
    // from its absolute value: -12600 gives -210 minutes and "-03:30", and an offset of -30
    // minutes keeps its minus although its hours are 0.
    long offsetMinutes = local.tm_gmtoff / 60;
    std::string zone = fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+',
                                   std::labs(offsetMinutes) / 60, std::labs(offsetMinutes) % 60);
    std::string clock = fmt::format("{}:{:02}:{:02} {}", local.tm_hour, local.tm_min, local.tm_sec, zone);
    if (english) {
        // tm_mon counts from 0 and tm_year from 1900, so 2 and 126 give March 2026.
        return fmt::format("{} {:02}, {:04}. {}", kMonths[local.tm_mon], local.tm_mday, local.tm_year + 1900,
                           clock);
    }
    return fmt::format("{:04}. {:02}. {:02}. {}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       clock);
}

}  // namespace framework
