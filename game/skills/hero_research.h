#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/zr_resource.h"

namespace game {

class HeroBase;
class HeroResearchDataRow;
class HeroResearchProgress;

// One hero's research at one level, made on demand: its table cell and the hero's running
// research, if any.
class HeroResearch {
public:
    HeroResearch(std::shared_ptr<HeroBase> hero, int32_t level);
    // At the hero's current research level.
    explicit HeroResearch(std::shared_ptr<HeroBase> hero);

    HeroResearchProgress* Progress() const;
    HeroBase& Hero() const { return *m_hero; }
    // None when the table has no cell for the level.
    const HeroResearchDataRow* Data() const { return m_data; }
    std::optional<ZrResource> Price() const;

    bool HasMoreLevel() const;
    bool IsResearching() const;
    // Not researching, a further level exists and its price can be paid.
    bool CanUpgrade() const;
    std::optional<HeroResearch> GetNext() const;
    // Starts the research of the next level (replacing a finished one); false while one runs.
    // The price is the caller's to spend.
    bool StartResearch();

    int32_t Level;

private:
    std::shared_ptr<HeroBase> m_hero;
    const HeroResearchDataRow* m_data;
};

}  // namespace game
