#pragma once
// The purchase grants, coupons and battle pass in the game: what a grant refreshes (through the
// views' ports), the save and cloud copy after a real-money grant, and the director's coupon
// hook, and the free generators' day test on the director's fixed step.

#include "framework/hooks/hook_handle.h"

namespace game {

[[nodiscard]] framework::HookHandles InstallEconomyLinks();

}  // namespace game
