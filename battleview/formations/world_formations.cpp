/*
 * Spreads a world battle's enemies over a grid that is sized anew from the guide and the enemy
 * total at each request, then jitters the chosen cell's centre.
 */
#include "battleview/formations/world_formations.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace battleview {

namespace {

constexpr int32_t kEnemiesPerColumn = 3;

}  // namespace

engine::Vector3 WorldBattleEnemyPositions::GetPosition(int32_t idx, int32_t total) {
    // Fewer than three enemies make one column (none would divide by zero).
    const int32_t cols = std::max(std::min(total / kEnemiesPerColumn, MostColumns), 1);
    // Ten enemies make min(10 / 3, 16) = 3 columns and ceil(10 / 3) = 4 rows, so enemy 5 stands in
    // column 1, row 1. The lower bound of 1 keeps the divisions by rows valid when total is 0.
    const auto rows =
        std::max(static_cast<int32_t>(std::ceil(static_cast<float>(total) / static_cast<float>(cols))), 1);
    const GuideSize size = SizeOfGuide(*this);
    const float colW = static_cast<float>(size.width) / static_cast<float>(cols);
    const float rowH = static_cast<float>(size.height) / static_cast<float>(rows);
    s_jitter = {colW / 2.0f, rowH / 3.0f};
    const auto c = static_cast<float>(idx / rows);
    const auto k = static_cast<float>(idx % rows);
    const engine::Vector3 local{colW * c - colW / 2.0f, -(rowH * k) - rowH / 2.0f, 0.0f};
    return Jittered(InGuideParent(*transform(), local), s_jitter);
}

engine::Transform* WorldBattleEnemyPositions::Parent() {
    return transform()->Parent();
}

}  // namespace battleview
