#pragma once
// The dungeon view: which dungeon decorations it shows, the stun effect and the soul drops lying
// in the dungeon; and for the dungeon fight where heroes take their battle spots and where their
// hits land on the monster, the layers units, missiles and effects show in, the monster's HP bar
// and the clear-time countdown, the floor display and the boss look.
// The headless dungeon draws nothing: its unit layer has the monster at (0, 0), a hero zone 1000
// wide and 300 high whose near edge is x = -100 and whose rows run up from y = -150, and its door
// at x = -1100, where heroes coming from the village enter on the row they walked there.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class UnitHPBarPort;
class UnitViewPort;

class DungeonViewPort : public framework::Port<DungeonViewPort> {
public:
    static constexpr float HeroZoneWidth = 1000.0f;
    static constexpr int32_t HeroZoneHeight = 300;
    static constexpr float HeroZoneNearX = -100.0f;
    static constexpr float HeroZoneBottomY = -150.0f;
    static constexpr float DoorX = -1100.0f;
    // The village row heroes walk into the dungeon on that enters it at y = 0.
    static constexpr float VillageRowAtZero = -610.0f;

    // Re-checks which dungeon decorations show. Headless: nothing.
    virtual void CheckDecos() {}
    // Shows the stun effect for this many seconds. Headless: nothing.
    virtual void ShowStunEffect(double /*seconds*/) {}
    // Collects every soul drop lying in the dungeon. Headless: nothing lies there.
    virtual void TakeAllSoulDrops() {}

    // A random battle spot for a unit of attack range dist: with w = the hero zone's width / 10,
    // x = -(a uniform float from w (dist - 1) to w dist) and y = a uniform integer from 0 to
    // the zone's height - 1 in the zone, given in the unit layer.
    virtual engine::Vector3 GetBattlePosition(int32_t dist);
    // A battle spot as GetBattlePosition, but in the lower half of the hero zone (the tutorial's
    // captain).
    virtual engine::Vector3 GetBattlePositionForTutorial(int32_t dist);
    // A random hit point on the current monster for an attack range. Headless: (0, 0, 0).
    virtual engine::Vector3 MonsterHitZoneRandomOffset(int32_t /*attackRange*/) { return {}; }
    // Moves a unit's figure from the village into the dungeon's unit layer at scale 1, where it
    // shows on screen now, and gives its place there; a unit without a figure gives its place in
    // the village. Headless: the door, on the row it walked.
    virtual engine::Vector3 PlaceHero(UnitViewPort* view, const engine::Vector3& villagePosition);
    // The heroes' battle zone (HeroZoneWidth x HeroZoneHeight, its origin at the zone's near
    // bottom corner), where soul drops fall while the dungeon is hidden. Headless: none.
    virtual engine::Transform* HeroBattleZoneTransform() { return nullptr; }
    // The layer missiles and effects show in, and the monster's stand. Headless: none.
    virtual engine::Transform* EffectPanel() { return nullptr; }
    virtual engine::Transform* MonsterPosition() { return nullptr; }
    // The point at which every damage number of the dungeon starts. Headless: none.
    virtual engine::Transform* DungeonDamageEffectPosition() { return nullptr; }
    // The monster's HP bar. Headless: none.
    virtual std::shared_ptr<UnitHPBarPort> MonsterHPBar() { return nullptr; }

    // The clear-time countdown: shown or hidden, its text and its bar's share. Headless: nothing.
    virtual void SetRemainTimeVisible(bool /*visible*/) {}
    virtual void SetRemainTime(const std::string& /*text*/, float /*share*/) {}
    // The countdown bar's colour, as "#RRGGBB". Headless: nothing.
    virtual void SetRemainTimeColor(const std::string& /*hex*/) {}
    // The floor display (the floor, or repeat mode with its chances) anew. Headless: nothing.
    virtual void UpdateFloor() {}
    // The boss look on. Headless: nothing.
    virtual void EnterBossStage() {}
    // The boss look off, after the boss died. Headless: nothing.
    virtual void ExitBossStage() {}
    // The boss rewards wait for the player's choice (DungeonBossRewardOffer): the reward popup
    // shows them. Headless: nobody chooses, and they keep waiting.
    virtual void ShowBossRewards() {}
};

}  // namespace game
