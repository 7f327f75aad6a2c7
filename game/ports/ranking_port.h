#pragma once
// The rank-change banners: the dungeon shows its banner at once; the tower view and the raid
// lobby keep theirs for when they decide to show it. A positive diff is a rise.

#include <cstdint>

#include "framework/hooks/port.h"

namespace game {

class RankingPort : public framework::Port<RankingPort> {
public:
    // Headless: nothing shows.
    virtual void ShowDungeonRankingUpdate(int32_t /*rank*/, int32_t /*diff*/) {}
    // Headless: nothing is kept.
    virtual void KeepTowerRankingUpdate(int32_t /*rank*/, int32_t /*diff*/) {}
    virtual void KeepRaidRankingUpdate(int32_t /*rank*/, int32_t /*diff*/) {}
};

}  // namespace game
