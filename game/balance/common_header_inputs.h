#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/balance/balance_types.h"
#include "game/core/resource_types.h"

namespace game {

// The item kinds whose highest level reached prices their draws.
enum class DrawnItemKind : int32_t { Rune = 0, Equipment = 1, Pet = 2 };

// The live values that some balance-constant operations read from models above the core: tap
// gold, running buffs, guide-mission progress, opened heroes, the highest item levels and the
// captain's costume. Each owning model installs its reader when it is set up. Asking for a value
// whose reader is not installed logs an error and gives the neutral answer (0, false, none).
class CommonHeaderInputs {
public:
    // Gold of one tap without buffs.
    std::function<float()> CurrentTouchGoldPure;
    std::function<bool(BuffTypes)> IsBuffActivated;
    // Guide missions completed so far.
    std::function<int32_t()> GuideMissionCount;
    // The piece type of every opened hero, in the heroes' own order (the captain not included).
    std::function<std::vector<ZrResourceTypes>()> OpenedHeroPieceTypes;
    // The highest level ever held of an item kind.
    std::function<int32_t(DrawnItemKind)> HighestItemLevel;
    std::function<CaptainCostumeTypes()> CurrentCostume;

    float TouchGoldPure() const;
    bool BuffActivated(BuffTypes type) const;
    int32_t GuideMissions() const;
    std::vector<ZrResourceTypes> OpenedHeroPieces() const;
    int32_t HighestLevel(DrawnItemKind kind) const;
    CaptainCostumeTypes Costume() const;
};

}  // namespace game
