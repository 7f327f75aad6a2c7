#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Calls the handler with the type and tier of every opened hero, in hero order (type 0..12,
// within a type tier 0..4). The captain is not among them.
void ForEachOpenedHero(const std::function<void(int32_t type, int32_t tier)>& handler);

}  // namespace game
