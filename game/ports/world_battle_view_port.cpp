/*
 * Computes a plain battle layout from indices alone, ignoring the map.
 */
#include "game/ports/world_battle_view_port.h"

namespace game {

engine::Vector3 WorldBattleViewPort::HeroPosition(WorldMap /*map*/, int32_t group, int32_t n, int32_t i) {
    // Centres the row on y 0: three heroes stand at -40, 0 and 40.
    const float y = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 40.0f;
    return {-120.0f - 50.0f * static_cast<float>(group), y, y};
}

engine::Vector3 WorldBattleViewPort::EnemyPosition(WorldMap /*map*/, int32_t i, int32_t /*t*/) {
    const float y = static_cast<float>(i % 3 - 1) * 60.0f;
    return {240.0f + 60.0f * static_cast<float>(i / 3), y, y};
}

}  // namespace game
