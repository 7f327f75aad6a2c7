#pragma once

#include <array>
#include <cstdint>

#include "game/units/hero_types.h"

namespace game {

// The timed production of novice heroes: every opened hero's store sends out a novice each time
// the hero's generation time has passed. The times are not saved: after a restart each hero's
// first novice comes after a uniform part of its longest generation time.
class HeroGenerator {
public:
    // Production runs only while the dungeon side is active.
    static inline bool Active = true;

    // Draws the next generation time of an opened hero.
    static void Setup(int32_t type, int32_t tier);
    // Advances every hero's timer by delta seconds; at most one novice per hero per call.
    static void AddTime(float delta);
    // Seconds until a hero's next novice is due, and the seconds gathered toward it.
    static float NeedTime(int32_t type, int32_t tier);
    static float AccumulatedTime(int32_t type, int32_t tier);
    // Every timer back to 0 (as at process start).
    static void Reset();

private:
    using Table = std::array<std::array<float, NumberOfHeroTiers>, NumberOfHeroTypes>;
    static inline Table m_accumulateTime{};
    static inline Table m_needTime{};
};

}  // namespace game
