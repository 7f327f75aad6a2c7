#include "battleview/formations/tower_formations.h"

#include <algorithm>

#include "engine/core/random.h"

namespace battleview {

namespace {

// The war tower's x jitter: a whole number in -60..59.
constexpr int32_t kZombieJitterFrom = -60;
constexpr int32_t kZombieJitterTo = 60;
constexpr int32_t kZombieRows = 3;

}  // namespace

engine::Vector3 TrainingTowerBattleFishPositions::GetZombiePosition(int32_t count, int32_t index) {
    SetRangesOnce();
    const GuideSize size = SizeOfGuide(*this);
    // Three monsters or fewer have no whole column to divide by: one of the full width.
    const int32_t a = size.width / std::max((count - 1) / kZombieRows, 1);
    const int32_t column = index / kZombieRows;
    const int32_t row = index % kZombieRows;
    const int32_t x = a * column + (index == count - 1 ? a : 0);
    const int32_t y = (size.height / -kZombieRows) * row;
    const engine::Vector3 at =
        InGuideParent(*transform(), {static_cast<float>(x), static_cast<float>(y), 0.0f});
    const auto dx = static_cast<float>(engine::Random::Range(kZombieJitterFrom, kZombieJitterTo));
    const float dy = engine::Random::Range(-s_jitter.y, s_jitter.y);
    return {at.x + dx, at.y + dy, at.z};
}

}  // namespace battleview
