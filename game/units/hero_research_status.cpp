/*
 * Stores a research level per hero index, with the captain's in a field of its own because index
 * 1000 lies outside the 65-entry list.
 */
#include "game/units/hero_research_status.h"

namespace game {

void HeroResearchStatus::Initialize() {
    ResearchLevels.assign(HeroIdentity::NumberOfHeros, framework::SecValueInt32(0));
    ResearchProgress.clear();
    m_lastNetworkTime = framework::SecValueInt64(0);
    m_captainResearchLevel = framework::SecValueInt32(0);
}

int32_t HeroResearchStatus::GetLevel(int32_t heroIndex) const {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        return m_captainResearchLevel.Value();
    }
    // Checked against the list's actual size, so an empty list reads as level 0.
    if (heroIndex < 0 || heroIndex >= static_cast<int32_t>(ResearchLevels.size())) {
        return 0;
    }
    return ResearchLevels[heroIndex].Value();
}

// An index outside the list is ignored; the list does not grow here.
void HeroResearchStatus::SetLevel(int32_t heroIndex, int32_t level) {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        m_captainResearchLevel.SetValue(level);
    } else if (heroIndex >= 0 && heroIndex < static_cast<int32_t>(ResearchLevels.size())) {
        ResearchLevels[heroIndex].SetValue(level);
    }
}

}  // namespace game
