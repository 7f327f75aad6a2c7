/*
 * Views one hero's research at a fixed level, joining the table cell from HeroResearchModel with
 * the progress kept in HeroResearchStatus. Level and cell are taken at construction while progress
 * is looked up at each call, so an object made before a research finishes keeps the old level. The
 * caller tests CanUpgrade, spends the Price and then calls StartResearch.
 */
#include "game/skills/hero_research.h"

#include "game/skills/hero_research_data.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_research_status.h"
#include "game/units/hero_base.h"

namespace game {

// The hero must not be null. m_hero is declared before m_data, so it is already set when the cell
// is looked up.
HeroResearch::HeroResearch(std::shared_ptr<HeroBase> hero, int32_t level)
    : Level(level), m_hero(std::move(hero)), m_data(HeroResearchModel::Instance().GetData(*m_hero, level)) {}

HeroResearch::HeroResearch(std::shared_ptr<HeroBase> hero)
    : HeroResearch(hero, HeroResearchStatus::Instance().GetLevel(hero->HeroIndex())) {}

HeroResearchProgress* HeroResearch::Progress() const {
    return HeroResearchStatus::Instance().FindResearch(m_hero->HeroIndex());
}

std::optional<ZrResource> HeroResearch::Price() const {
    if (m_data == nullptr) {
        return std::nullopt;
    }
    return m_data->ResearchPrice.Clone();
}

bool HeroResearch::HasMoreLevel() const {
    // Levels count from 0: with 10 rows, level 8 has a next one and level 9 has none.
    return Level + 1 < HeroResearchModel::MaxLevel();
}

bool HeroResearch::IsResearching() const {
    const HeroResearchProgress* progress = Progress();
    return progress != nullptr && progress->RemainTime.Value() > 0.0f;
}

bool HeroResearch::CanUpgrade() const {
    if (IsResearching() || !HasMoreLevel()) {
        return false;
    }
    std::optional<ZrResource> price = Price();
    return price && price->IsEnoughForConsume();
}

std::optional<HeroResearch> HeroResearch::GetNext() const {
    if (!HasMoreLevel()) {
        return std::nullopt;
    }
    return HeroResearch(m_hero, Level + 1);
}

bool HeroResearch::StartResearch() {
    if (IsResearching() || m_data == nullptr) {
        return false;
    }
    HeroResearchStatus::Instance().SetResearch(
        HeroResearchProgress(m_hero->HeroIndex(), static_cast<float>(m_data->ResearchTime.Value())));
    return true;
}

}  // namespace game
