#pragma once
// Every link and hook between the landed models, installed in one place: the item owners and the
// item links, the research, skill, captain, village and town entries of the hero links, the
// balance constants' inputs, the research notice on fame coins, the director's model ticks and
// the data manager's quit notice and start-up views (through the ports).
// The composition root holds the handles; the features still to come install theirs beside these.

#include "framework/hooks/hook_handle.h"

namespace game {

[[nodiscard]] framework::HookHandles InstallGameLinks();

}  // namespace game
