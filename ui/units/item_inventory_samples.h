#pragma once
// What the item popups' pictures show (their registrations' samples): a few runes, equipment
// items and pets of several levels, one of each kind locked and one worn, over the item, hero and
// village tables. The popup showcase runs without a game, so there the tables are read first;
// items already held are kept.

#include <cstdint>

namespace ui {

void PrepareInventorySamples();

// Fills the inventories up to the counts (for the benches): runes of every type and of levels
// cycling over the first few, equipment and pets of the captain.
void HoldItems(int32_t runes, int32_t equipment, int32_t pets);

}  // namespace ui
