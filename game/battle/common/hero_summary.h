#pragma once
// What the hero summary is made of: one entry per counted hero (the captain in its current
// costume first, then every opened hero in hero order) with the stats it adds to its tier, and
// the lists of opened, evolved and petted heroes. Gathered from the local heroes for a ranking or
// raid score; written and read by HeroSerializer.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct HeroSummaryStat {
    // The hero's tier, C..SS as 0..4; the captain's (100) counts with C.
    int32_t tierSlot = 0;
    // Of the hero's stat for the challenge tower.
    int64_t damage = 0;
    int64_t maxHp = 0;
    double attackSpeed = 1.0;
    // The sum of the rune levels of the hero's deck.
    int64_t runeLevels = 0;
    // The equipment's attack and HP increases over 1000; none without equipment.
    std::optional<std::pair<int64_t, int64_t>> equipment;
};

struct HeroSummaryInput {
    static constexpr int32_t kHeroTypes = 13;

    std::vector<HeroSummaryStat> stats;
    // Hero indices in hero order.
    std::vector<int32_t> openedHeroes;
    std::vector<int32_t> evolvedHeroes;  // evolution step 1
    int32_t captainCostume = 0;
    std::array<int32_t, kHeroTypes> heroBattleLevels{};
    bool captainHasPet = false;
    std::vector<int32_t> pettedHeroes;
};

}  // namespace game
