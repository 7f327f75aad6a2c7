#pragma once
// The units walking in the village: novices on their way to their stores, heroes on their way
// to the dungeon, the captain on its way out of its house or waiting there to revive. Kept by
// unit id and stepped once a frame with the clamped delta while the village is active; the
// village view only draws them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class Hero;

class VillageWalkers {
public:
    // A unit already walking is not added twice.
    void AddHero(std::shared_ptr<Hero> hero);
    // Forgets the unit with this one's id; a unit that is not walking is ignored. Safe during
    // Update: the unit lives on until the step ends.
    void RemoveHero(const Hero& hero);
    bool Contains(int64_t uuid) const;
    size_t Count() const;
    // The units walking now, in the order they were added.
    std::vector<std::shared_ptr<Hero>> Heroes() const;

    // One step of every walker, in the order they were added. A walker added during the step
    // takes its first step in it too.
    void Update(float delta);
    // Hides the walkers' views and stops their steps, or shows them and lets them walk on.
    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }
    // Forgets every walker.
    void Clear();
    // Every walker draws the pet it wears now (after the pets were changed).
    void UpdateAllHerosPet();

private:
    struct Walker {
        int64_t uuid;
        std::shared_ptr<Hero> hero;
        // Forgotten during a step; dropped when the step ends.
        bool gone = false;
    };
    void Compact();

    std::vector<Walker> m_walkers;
    bool m_bActive = true;
    bool m_bUpdating = false;
};

}  // namespace game
