/*
 * Works out headless places for heroes from the zone constants, repeating each y as z so that
 * depth follows the row.
 */
#include "game/ports/dungeon_view_port.h"

#include "engine/core/random.h"

namespace game {

engine::Vector3 DungeonViewPort::GetBattlePosition(int32_t dist) {
    const float w = HeroZoneWidth / 10.0f;
    // For dist 3, w is 100, so far lies between 200 and 300 and x between -300 and -200.
    const float far = engine::Random::Range(w * static_cast<float>(dist - 1), w * static_cast<float>(dist));
    const float y = HeroZoneBottomY + static_cast<float>(engine::Random::Range(0, HeroZoneHeight));
    return {HeroZoneNearX - far, y, y};
}

engine::Vector3 DungeonViewPort::GetBattlePositionForTutorial(int32_t dist) {
    const float w = HeroZoneWidth / 10.0f;
    const float far = engine::Random::Range(w * static_cast<float>(dist - 1), w * static_cast<float>(dist));
    // Half the height keeps y between -150 and -1.
    const float y = HeroZoneBottomY + static_cast<float>(engine::Random::Range(0, HeroZoneHeight / 2));
    return {HeroZoneNearX - far, y, y};
}

engine::Vector3 DungeonViewPort::PlaceHero(UnitViewPort* /*view*/, const engine::Vector3& villagePosition) {
    // Row -610 enters at y = 0, row -560 at y = 50.
    const float y = villagePosition.y - VillageRowAtZero;
    return {DoorX, y, y};
}

}  // namespace game
