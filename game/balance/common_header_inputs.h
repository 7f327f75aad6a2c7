#pragma once

#include <cstdint>
#include <vector>

#include "framework/hooks/hook.h"
#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"

namespace game {

// The item kinds whose highest level reached prices their draws.
enum class DrawnItemKind : int32_t { Rune = 0, Equipment = 1, Pet = 2 };

// The live values that some balance-constant operations read from models above the core: tap
// gold, running buffs, guide-mission progress, opened heroes, the highest item levels and the
// captain's costume. The composition root installs the reader of each landed model; a value
// whose reader is not installed is the neutral answer (0, false, none, the first costume).
struct CommonHeaderInputs {
    // Gold of one tap without buffs.
    framework::Hook<float()> CurrentTouchGoldPure;
    framework::Hook<bool(BuffTypes)> IsBuffActivated;
    // Guide missions completed so far.
    framework::Hook<int32_t()> GuideMissionCount;
    // The piece type of every opened hero, in the heroes' own order (the captain not included).
    framework::Hook<std::vector<ZrResourceTypes>()> OpenedHeroPieceTypes;
    // The highest level ever held of an item kind.
    framework::Hook<int32_t(DrawnItemKind)> HighestItemLevel;
    framework::Hook<CaptainCostumeTypes()> CurrentCostume{CaptainCostumeTypes::Costume1};
};

}  // namespace game
