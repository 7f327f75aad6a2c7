#pragma once
// The rank formation of the towers' and the worlds' battles, on a guide widget W x H: nine
// columns of W / 9, one per attack range, each range's units in rows of H / count filled from
// the middle outward (for 5 units the slots 2, 1, 3, 0, 4), plus a random jitter. The jitter's
// half-widths (W / columns, H / rows of the class) belong to the class: each instance sets them
// at its first request, so the last instance asked for the first time sets them for all.

#include <cstdint>

#include "battleview/formations/formation_guide.h"
#include "engine/scene/component.h"
#include "game/ports/tower_battle_view_port.h"

namespace battleview {

// The row slot of the index-th unit of count: the middle for index 0, then alternately above
// and below it.
int32_t RankRowSlot(int32_t count, int32_t index);

// Where range 1 stands: next to the pivot with the further ranges leftward (the player's side), or
// in the leftmost column with range 9 next to the pivot (the enemies').
enum class Ranks { LeftwardFromPivot, TowardPivot };

class RankFormation : public engine::Component, public game::TowerFormation {
public:
    // attRagne: the attack range - 1 (0..8); count: the units of that range; index: among them.
    engine::Vector3 GetPosition(int32_t attRagne, int32_t count, int32_t index) override;
    // The guide's parent.
    engine::Transform* Parent() override;

protected:
    static constexpr int32_t kRangeColumns = 9;

    // rows, cols: the class's jitter divisors; jitter: the class's ranges.
    RankFormation(Ranks ranks, int32_t rows, int32_t cols, Jitter& jitter)
        : m_ranks(ranks), m_rows(rows), m_cols(cols), m_jitter(jitter) {}
    // Sets the class's jitter at this instance's first request.
    void SetRangesOnce();

private:
    Ranks m_ranks;
    int32_t m_rows;
    int32_t m_cols;
    Jitter& m_jitter;
    bool m_rangesSet = false;
};

// A rank formation class of its own jitter divisors and ranges (Self: the class itself).
template <typename Self, int32_t RowsOf, int32_t ColsOf, Ranks RanksOf>
class RankFormationOf : public RankFormation {
public:
    static constexpr int32_t Rows = RowsOf;
    static constexpr int32_t Cols = ColsOf;
    RankFormationOf() : RankFormation(RanksOf, Rows, Cols, s_jitter) {}
    static const Jitter& Ranges() { return s_jitter; }

protected:
    static inline Jitter s_jitter;
};

}  // namespace battleview
