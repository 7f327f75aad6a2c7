/*
 * Keeps two tables of seconds per type and tier, the time needed and the time gathered, and
 * reports a novice when the second reaches the first. Setup fills the needed time; AddTime counts
 * toward it and calls Setup again after a novice. A slot whose needed time is 0, as at start, is
 * passed over until Setup fills it.
 */
#include "game/units/hero_generator.h"

#include "engine/core/random.h"
#include "game/units/hero_holder.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
// The shortest generation time: a drawn time of 0 would leave the hero's store idle for good,
// since only heroes with a time above 0 produce.
constexpr int32_t kShortestGenTimeMs = 1;
}  // namespace

void HeroGenerator::Setup(int32_t type, int32_t tier) {
    if (!IsHeroType(type) || !IsHeroTier(tier)) {
        return;
    }
    HeroBase* hero = HeroHolder::Get(type, tier);
    if (hero == nullptr) {
        return;
    }
    const framework::SecValueInt32Range range = hero->GenTime();
    float& need = m_needTime[static_cast<size_t>(type)][static_cast<size_t>(tier)];
    // A needed time of 0 marks the first draw, which starts from 0 instead of the range's minimum.
    // Later draws stay within the hero's own range.
    int32_t drawn = need == 0.0f ? engine::Random::Range(0, range.Max()) : range.RandomChoice();
    if (drawn < kShortestGenTimeMs) {
        drawn = kShortestGenTimeMs;
    }
    need = static_cast<float>(drawn) / 1000.0f;

    if (std::optional<framework::SecValueRatio> visit =
            UnitModel::Instance().Links().RuneVisitRatio(hero->HeroIndex())) {
        // The rune's share comes off in whole milliseconds: 20 s with a share of 5000 becomes 15
        // s.
        const auto a = static_cast<int64_t>(need * 1000.0f);
        const int64_t b = visit->Get(a);
        if (b > 0) {
            need = static_cast<float>(a - b) / 1000.0f;
        }
    }
}

void HeroGenerator::AddTime(float delta) {
    if (!Active) {
        return;
    }
    for (int32_t type = 0; type < NumberOfHeroTypes; ++type) {
        for (int32_t tier = 0; tier < NumberOfHeroTiers; ++tier) {
            const auto t = static_cast<size_t>(type);
            const auto r = static_cast<size_t>(tier);
            if (m_needTime[t][r] <= 0.0f) {
                continue;
            }
            m_accumulateTime[t][r] += delta;
            if (m_accumulateTime[t][r] >= m_needTime[t][r]) {
                UnitModel::Instance().Links().NoviceProduced(type, tier);
                // Draws while the old needed time is still set, so this is not taken for a first
                // draw. The gathered time then restarts from 0 and a surplus is lost: 5 s against
                // a need of 2 s gives one novice, not two.
                Setup(type, tier);
                m_accumulateTime[t][r] = 0.0f;
            }
        }
    }
}

float HeroGenerator::NeedTime(int32_t type, int32_t tier) {
    if (!IsHeroType(type) || !IsHeroTier(tier)) {
        return 0.0f;
    }
    return m_needTime[static_cast<size_t>(type)][static_cast<size_t>(tier)];
}

float HeroGenerator::AccumulatedTime(int32_t type, int32_t tier) {
    if (!IsHeroType(type) || !IsHeroTier(tier)) {
        return 0.0f;
    }
    return m_accumulateTime[static_cast<size_t>(type)][static_cast<size_t>(tier)];
}

// Clearing the needed times also stops production until Setup runs again, and makes that draw a
// first one.
void HeroGenerator::Reset() {
    m_accumulateTime = {};
    m_needTime = {};
    Active = true;
}

}  // namespace game
