#pragma once
// The rank line every rank banner shows: the "Rank" text with the new rank, then the size of the
// change in colour, red with "▲" for a climb and blue with "▼" for a fall. A positive diff is a
// climb (the rank number went down).

#include <cstdint>
#include <string>

namespace screens {

inline constexpr const char* kClimbColour = "FF0000";
inline constexpr const char* kFallColour = "00A2FF";

// The "Rank" text alone when diff is 0.
std::string RankBannerLine(int32_t rank, int32_t diff);

}  // namespace screens
