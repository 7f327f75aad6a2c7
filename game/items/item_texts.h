#pragma once
// Display helpers the item kinds share.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/values/sec_value_ratio.h"

namespace game::item_texts {

// "<label> +12.34%" for a ratio of 0.1234.
std::string Increase(std::string_view label, const framework::SecValueRatio& ratio);
// The colour mark of an item tier 0..4; empty for any other tier.
std::string TierColorCode(int32_t tier);

}  // namespace game::item_texts
