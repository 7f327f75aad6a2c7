#pragma once
// The towers' formations. Heroes (`TrainingTowerBattleCatPositions`): range 1 half a column left
// of the guide's pivot, each further range a column further left. Enemies of the challenge and
// hard towers (`TrainingTowerBattleFishPositions::GetPosition`): range 1 in the leftmost of the
// nine columns, range 9 next to the pivot. The war tower's monsters (`GetZombiePosition`):
// columns of three, a = W / ((count - 1) / 3) wide, to the right of the pivot, the last monster
// one column further; rows at 0, a third and two thirds of the height below the pivot.

#include <cstdint>

#include "battleview/formations/rank_formation.h"
#include "game/ports/war_tower_battle_view_port.h"

namespace battleview {

class TrainingTowerBattleCatPositions
    : public RankFormationOf<TrainingTowerBattleCatPositions, 5, 6, Ranks::LeftwardFromPivot> {};

class TrainingTowerBattleFishPositions
    : public RankFormationOf<TrainingTowerBattleFishPositions, 5, 9, Ranks::TowardPivot>,
      public game::ZombieFormation {
public:
    engine::Vector3 GetZombiePosition(int32_t count, int32_t index) override;
    engine::Transform* Parent() override { return RankFormation::Parent(); }
};

}  // namespace battleview
