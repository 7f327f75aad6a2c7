#pragma once
// The world battles' formations, which the world battle views answer their port's hero and
// enemy positions with. Heroes (`WorldBattleHeroPositions`): the rank formation, ranges leftward
// from the pivot as in the towers, jitter W / 6 by H / 13. Enemies (`WorldBattleEnemyPositions`):
// up to 16 columns of total / 3, each filled top to bottom with ceil(total / columns) rows, the
// first column centred half a column left of the pivot; jitter half a column by a third of a row,
// set anew at every request.

#include <cstdint>

#include "battleview/formations/rank_formation.h"

namespace battleview {

class WorldBattleHeroPositions
    : public RankFormationOf<WorldBattleHeroPositions, 13, 6, Ranks::LeftwardFromPivot> {};

class WorldBattleEnemyPositions : public engine::Component {
public:
    static constexpr int32_t MostColumns = 16;
    // The place of enemy idx of total in the guide's parent's space.
    engine::Vector3 GetPosition(int32_t idx, int32_t total);
    engine::Transform* Parent();
    static const Jitter& Ranges() { return s_jitter; }

private:
    static inline Jitter s_jitter;
};

}  // namespace battleview
