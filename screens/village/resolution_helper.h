#pragma once
// The village's layout constants, in village units: decoration slots per store cell, the heights
// of the bands the landscape is made of, and the store strip's cell width and start.

#include <cstdint>

#include "engine/core/vector3.h"

namespace screens {

struct ResolutionHelper {
    static constexpr int32_t FrontDecoPerCell = 3;
    static constexpr int32_t BackDecoPerCell = 2;
    static constexpr int32_t SkyDecoPerCell = 1;
    static constexpr int32_t BottomHeight = 74;
    static constexpr int32_t RoadHeight = 252;
    static constexpr int32_t StoreGroundHeight = 90;
    static constexpr int32_t StoreCellWidth = 222;
    static constexpr int32_t CatTowerStartPositionX = 650;
    // Stores on a full strip.
    static constexpr int32_t NumberOfStores = 13;

    static constexpr engine::Vector3 CatTowerGroundPosition() {
        return {0.0f, static_cast<float>(BottomHeight + RoadHeight), 0.0f};
    }
    static constexpr engine::Vector3 Add(const engine::Vector3& from, float x, float y) {
        return {from.x + x, from.y + y, from.z};
    }
};

}  // namespace screens
