/*
 * Builds the percentage and colour strings that item displays share.
 */
#include "game/items/item_texts.h"

#include <array>

#include "engine/text/format.h"

namespace game::item_texts {

std::string Increase(std::string_view label, const framework::SecValueRatio& ratio) {
    // Read in ten-thousandths and divided by 100, the ratio keeps two decimals: 0.1234 gives 1234,
    // then 12.34.
    const float percent = static_cast<float>(ratio.Get(int64_t{10000})) / 100.0f;
    return engine::Format("{0} +{1:#,##0.##}%", std::string(label), percent);
}

std::string TierColorCode(int32_t tier) {
    static constexpr std::array<const char*, 5> colors{"[FFFFFF]", "[00EF43]", "[006AFF]", "[FF0000]",
                                                       "[E5A200]"};
    // The range test has to come before the array access.
    return tier >= 0 && tier < static_cast<int32_t>(colors.size()) ? colors[static_cast<size_t>(tier)] : "";
}

}  // namespace game::item_texts
