/*
 * Computes the raid's slot centres once and hands each hero a jittered one. Later changes to the
 * guide's size or place do not move the stored slots, while the jitter is drawn anew per request.
 */
#include "battleview/formations/raid_hero_grid.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace battleview {

void WorldRaidBattleCatPositions::BuildOnce() {
    if (m_built) {
        return;
    }
    m_built = true;
    const GuideSize size = SizeOfGuide(*this);
    const float cellW = static_cast<float>(size.width) / static_cast<float>(Cols);
    const float cellH = static_cast<float>(size.height) / static_cast<float>(Rows);
    for (int32_t row = 0; row < Rows; ++row) {
        for (int32_t column = 0; column < Cols; ++column) {
            const engine::Vector3 centre{-(static_cast<float>(column) + 0.5f) * cellW,
                                         -(static_cast<float>(row) + 0.5f) * cellH, 0.0f};
            m_positions[static_cast<size_t>(row * Cols + column)] = InGuideParent(*transform(), centre);
        }
    }
    m_jitter = {cellW, cellH};
}

engine::Vector3 WorldRaidBattleCatPositions::GetPosition(int32_t idx) {
    BuildOnce();
    if (idx >= Slots) {
        engine::Log::Error("Raid hero {} has no place of its own among {}; it takes the last", idx, Slots);
        idx = Slots - 1;
    }
    if (idx < 0) {
        idx = 0;
    }
    // Heroes fill by column but the array is stored by row: hero 7 gets row 2, column 1, which is
    // element 2 * 14 + 1 = 29. BuildOnce must use the same formula.
    const int32_t row = idx % Rows;
    const int32_t column = idx / Rows;
    return Jittered(m_positions[static_cast<size_t>(row * Cols + column)], m_jitter);
}

engine::Transform* WorldRaidBattleCatPositions::Parent() {
    return transform()->Parent();
}

}  // namespace battleview
