/*
 * Builds the cap list for the captain's rune effects, each cap a numerator over 100000, so 45000
 * stands for 0.45.
 */
#include "game/core/common_header_captain.h"

namespace game {

namespace {
std::vector<framework::SecValueRatio> RuneCaps() {
    std::vector<framework::SecValueRatio> caps;
    for (int32_t cap : {1500000, 2000000, 45000, 250000, 30000, 30000, 25000, 25000}) {
        caps.emplace_back(cap, 100000, true, false);
    }
    return caps;
}
}  // namespace

CommonHeader_Captain::CommonHeader_Captain() : MaxRuneEffect(RuneCaps()) {}

}  // namespace game
