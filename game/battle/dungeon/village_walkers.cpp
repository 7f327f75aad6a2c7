/*
 * Holds shared heroes in a list and steps them in order, while letting a hero's own step add or
 * remove walkers. Removal only marks an entry as gone; Compact erases marked entries, at once
 * outside a step or when Update ends. Lookups, counts and copies skip marked entries, so a removed
 * unit vanishes for callers right away.
 */
#include "game/battle/dungeon/village_walkers.h"

#include <algorithm>

#include "game/battle/hero.h"
#include "game/battle/unit_state_base.h"

namespace game {

void VillageWalkers::AddHero(std::shared_ptr<Hero> hero) {
    // A null hero is ignored as well. Entries marked gone do not match, so a unit removed during a
    // step can be added again in that step, as a new last entry.
    if (!hero || Contains(hero->UUID())) {
        return;
    }
    const int64_t uuid = hero->UUID();
    m_walkers.push_back({uuid, std::move(hero)});
}

void VillageWalkers::RemoveHero(const Hero& hero) {
    for (Walker& walker : m_walkers) {
        if (!walker.gone && walker.uuid == hero.UUID()) {
            // Kept in its slot until a step ends: the unit may be the one stepping.
            walker.gone = true;
            if (!m_bUpdating) {
                Compact();
            }
            return;
        }
    }
}

bool VillageWalkers::Contains(int64_t uuid) const {
    return std::any_of(m_walkers.begin(), m_walkers.end(),
                       [uuid](const Walker& walker) { return !walker.gone && walker.uuid == uuid; });
}

size_t VillageWalkers::Count() const {
    return static_cast<size_t>(
        std::count_if(m_walkers.begin(), m_walkers.end(), [](const Walker& walker) { return !walker.gone; }));
}

std::vector<std::shared_ptr<Hero>> VillageWalkers::Heroes() const {
    std::vector<std::shared_ptr<Hero>> heroes;
    for (const Walker& walker : m_walkers) {
        if (!walker.gone) {
            heroes.push_back(walker.hero);
        }
    }
    return heroes;
}

void VillageWalkers::Update(float delta) {
    if (!m_bActive) {
        return;
    }
    m_bUpdating = true;
    // Goes by index and asks for the size each round, because a step may append to the vector,
    // which would invalidate iterators.
    for (size_t i = 0; i < m_walkers.size(); ++i) {
        if (m_walkers[i].gone) {
            continue;
        }
        // A copy: the step may remove the walker, or add others and move the list.
        const std::shared_ptr<Hero> hero = m_walkers[i].hero;
        hero->Update(delta);
    }
    m_bUpdating = false;
    Compact();
}

void VillageWalkers::SetActive(bool active) {
    m_bActive = active;
    for (const Walker& walker : m_walkers) {
        if (!walker.gone && walker.hero->State()) {
            walker.hero->State()->SetViewActive(active);
        }
    }
}

void VillageWalkers::Clear() {
    for (Walker& walker : m_walkers) {
        // Marking keeps the indexes of a running Update valid, which clearing the vector here
        // would not.
        walker.gone = true;
    }
    if (!m_bUpdating) {
        Compact();
    }
}

void VillageWalkers::UpdateAllHerosPet() {
    for (const Walker& walker : m_walkers) {
        if (!walker.gone) {
            walker.hero->UpdateViewPet();
        }
    }
}

void VillageWalkers::Compact() {
    std::erase_if(m_walkers, [](const Walker& walker) { return walker.gone; });
}

}  // namespace game
