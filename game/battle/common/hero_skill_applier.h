#pragma once

#include <cstdint>

namespace game {

class Hero;
class UnitMissileViewPort;

// What a battle does with a hero's power and multi attacks. Each mode answers for its own kind
// of fight: one enemy takes power attacks, many take multi attacks.
class IHeroSkillApplier {
public:
    virtual ~IHeroSkillApplier() = default;
    // Hits with a power attack's damage; false when this battle has no use for power attacks, and
    // the hit that carried it is then an ordinary one.
    virtual bool DoPowerAttack(Hero& from, int64_t damage) = 0;
    // Hits up to numOfTarget enemies with copies of the missile; false as for DoPowerAttack.
    virtual bool DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                               int64_t damage) = 0;
    // Skills then act without showing their notices.
    virtual bool IsLowPerformanceMode() = 0;
};

}  // namespace game
