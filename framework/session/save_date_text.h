#pragma once
// The date of a save as the overwrite question shows it, in the device's local time:
// "MMMM dd, yyyy. H:mm:ss zzz" in English ("March 05, 2026. 9:04:03 +09:00"), else
// "yyyy. MM. dd. H:mm:ss zzz".

#include <cstdint>
#include <string>

namespace framework {

std::string SaveDateText(int64_t epochSeconds, bool english);

}  // namespace framework
