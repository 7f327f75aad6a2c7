/*
 * Places a unit by attack range and rank, reading the guide's size on each request but fixing the
 * jitter at the instance's first.
 */
#include "battleview/formations/rank_formation.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace battleview {

// For 4 units the order is 2, 1, 3, 0, so indices 0 to count - 1 each get their own row.
int32_t RankRowSlot(int32_t count, int32_t index) {
    const int32_t middle = count / 2;
    const int32_t step = (index + 1) / 2;
    if (index == 0) {
        return middle;
    }
    return index % 2 == 1 ? middle - step : middle + step;
}

void RankFormation::SetRangesOnce() {
    if (m_rangesSet) {
        return;
    }
    m_rangesSet = true;
    const GuideSize size = SizeOfGuide(*this);
    m_jitter = {static_cast<float>(size.width) / static_cast<float>(m_cols),
                static_cast<float>(size.height) / static_cast<float>(m_rows)};
}

engine::Vector3 RankFormation::GetPosition(int32_t attRagne, int32_t count, int32_t index) {
    SetRangesOnce();
    const GuideSize size = SizeOfGuide(*this);
    const float cw = static_cast<float>(size.width) / static_cast<float>(kRangeColumns);
    // A count of 0 is treated as 1 to avoid dividing by zero.
    const float rh = static_cast<float>(size.height) / static_cast<float>(std::max(count, 1));
    const float r = static_cast<float>(RankRowSlot(count, index));
    const auto range = static_cast<float>(attRagne);
    // With columns 100 wide, attRagne 2 stands at -250 leftward from the pivot, or at -650 in the
    // other order.
    const float x = m_ranks == Ranks::LeftwardFromPivot ? -(cw * range) - cw / 2.0f
                                                        : cw * (range - (kRangeColumns - 1)) - cw / 2.0f;
    const engine::Vector3 local{x, -(rh * r) - rh / 2.0f, 0.0f};
    return Jittered(InGuideParent(*transform(), local), m_jitter);
}

engine::Transform* RankFormation::Parent() {
    return transform()->Parent();
}

}  // namespace battleview
