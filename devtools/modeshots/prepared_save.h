#pragma once
// The state the mode pictures are taken in, written into the loaded save before the loading
// screen hands over: the tutorial done, the towers open (the challenge tower stands at the hard
// tower's floor), two hard-tower floors cleared, keys and black gold held, and the dungeon at
// floor 300, where the war tower opens (deep enough for the hero battle too); the first store's
// five heroes open and gold for its paid tries; raid tickets.

#include "ui/widgets/startup_object.h"

namespace devtools {

class PreparedSave : public ui::StartupObject {
public:
    static constexpr int32_t kGuideMissions = 12;
    static constexpr int32_t kTowerFloor = 299;
    // Dungeon floor 300, counted from 0.
    static constexpr int32_t kDungeonFloor = 299;
    static constexpr int32_t kHardTowerFloor = 1;
    static constexpr int64_t kTowerKeys = 40;
    static constexpr int64_t kHardTowerKeys = 3;
    static constexpr int64_t kBlackGold = 12345;
    static constexpr int32_t kHeroBattleStore = 0;
    static constexpr int64_t kGold = 100'000'000;
    // Tickets for a raid challenge in each language.
    static constexpr int64_t kRaidTickets = 50;

protected:
    engine::Routine prepare() override;
};

}  // namespace devtools
