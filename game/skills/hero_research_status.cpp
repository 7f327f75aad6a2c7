/*
 * Keeps the research levels and counts down the running researches. Each frame, Update takes the
 * server second from HeroResearchModel, widens the frame time when the clock shows a longer gap,
 * and steps every research by it. A research that reaches 0 raises its hero's level by one,
 * refreshes the notice and leaves the map.
 */
#include "game/skills/hero_research_status.h"

#include <algorithm>

#include "game/ports/popup_port.h"
#include "game/skills/hero_research_model.h"

namespace game {

void HeroResearchStatus::Initialize() {
    ResearchLevels.assign(HeroIdentity::NumberOfHeros, framework::SecValueInt32(0));
    ResearchProgress.clear();
    // Means that no server second has been seen yet, so the first update adds no gap.
    m_lastNetworkTime = framework::SecValueInt64(0);
    m_captainResearchLevel = framework::SecValueInt32(0);
}

int32_t HeroResearchStatus::GetLevel(int32_t heroIndex) const {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        return m_captainResearchLevel.Value();
    }
    if (heroIndex < 0 || heroIndex >= static_cast<int32_t>(ResearchLevels.size())) {
        return 0;
    }
    return ResearchLevels[heroIndex].Value();
}

// An unknown hero index is ignored, matching GetLevel, which reads it as 0.
void HeroResearchStatus::SetLevel(int32_t heroIndex, int32_t level) {
    if (heroIndex == HeroIdentity::CaptainIndex) {
        m_captainResearchLevel.SetValue(level);
    } else if (heroIndex >= 0 && heroIndex < static_cast<int32_t>(ResearchLevels.size())) {
        ResearchLevels[heroIndex].SetValue(level);
    }
}

bool HeroResearchProgress::Update(float delta) {
    const float remain = RemainTime.Value();
    if (remain <= 0.0f) {
        return false;
    }
    // With 0.5 s remaining and a delta of 0.75, left is -0.25: the time is stored as 0 and the
    // step reports the finish.
    const float left = remain - delta;
    RemainTime.SetValue(std::max(left, 0.0f));
    return left <= 0.0f;
}

HeroResearchProgress* HeroResearchStatus::FindResearch(int32_t heroIndex) {
    auto found = ResearchProgress.find(heroIndex);
    return found != ResearchProgress.end() ? &found->second : nullptr;
}

void HeroResearchStatus::SetResearch(const HeroResearchProgress& progress) {
    const int32_t heroIndex = progress.TargetHeroIndex.Value();
    ResearchProgress.insert_or_assign(heroIndex,
                                      HeroResearchProgress(heroIndex, progress.RemainTime.Value()));
}

void HeroResearchStatus::RemoveResearch(int32_t heroIndex) {
    ResearchProgress.erase(heroIndex);
}

void HeroResearchStatus::Update(float delta) {
    Update(delta, HeroResearchModel::ServerSecond());
}

void HeroResearchStatus::Update(float delta, std::optional<int64_t> serverSecond) {
    if (serverSecond) {
        const int64_t last = m_lastNetworkTime.Value();
        // With last at 1000 and the server at 1010, passed is 10 and a frame time of 0.02 becomes
        // 10. While last is still 0, passed would span the clock's whole epoch, hence the test on
        // last below.
        const auto passed = static_cast<int32_t>(*serverSecond - last);
        // A gap the frames did not see (the game closed or paused) counts; a long frame that the
        // clock also saw counts once.
        if (last > 0 && passed >= 3) {
            delta = std::max(delta, static_cast<float>(passed));
        }
        m_lastNetworkTime.SetValue(*serverSecond);
    }
    // Finished researches are erased after the loop, because erasing the current entry inside it
    // would invalidate the loop's iterator.
    std::vector<int32_t> finished;
    for (auto& [heroIndex, progress] : ResearchProgress) {
        // A research saved with under half a second left is kept as 0 s; it has been paid for,
        // so it finishes now instead of standing still for ever.
        const bool done = progress.RemainTime.Value() <= 0.0f || progress.Update(delta);
        if (!done) {
            continue;
        }
        // One finish gives one level; time left over beyond it is not carried on.
        SetLevel(heroIndex, GetLevel(heroIndex) + 1);
        finished.push_back(heroIndex);
        // The finished entry is still in the map here, but its time is 0, so IsResearching is
        // false and the hero is considered at its new level. The flag is set before the popup port
        // is told.
        HeroResearchModel::CheckNoti();
        PopupPort::Current().UpdateLaboratoryNoti();
    }
    for (int32_t heroIndex : finished) {
        ResearchProgress.erase(heroIndex);
    }
}

}  // namespace game
