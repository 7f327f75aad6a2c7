#pragma once
// Two units striking each other through their states until one falls, stepped the way a battle
// steps them: every frame each unit is updated with the clamped delta, then the views play.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "tests/game/battle/test_fight_state.h"

namespace game::testing {

inline constexpr float kFrame = 1.0f / 30.0f;

struct Fight {
    Fight(std::shared_ptr<Unit> first, std::shared_ptr<Unit> second, float firstInterval,
          float secondInterval)
        : a(std::move(first)), b(std::move(second)), aInterval(firstInterval), bInterval(secondInterval) {}

    std::shared_ptr<Unit> a;
    std::shared_ptr<Unit> b;
    float aInterval;
    float bInterval;
    std::vector<HitRecord> hits;
    float clock = 0.0f;

    void Run(const std::function<void(float)>& playViews = nullptr) {
        a->ChangeState(std::make_shared<TestFightState>(b, aInterval, hits, clock));
        b->ChangeState(std::make_shared<TestFightState>(a, bInterval, hits, clock));
        for (int frame = 0; frame < 30 * 600 && a->IsAlive && b->IsAlive; ++frame) {
            clock += kFrame;
            a->Update(kFrame);
            b->Update(kFrame);
            if (playViews) {
                playViews(kFrame);
            }
        }
    }
    // Every hit was the attacker's damage and took what `taken` says of it (all of it unless
    // given) off the target's hit points.
    void ExpectHitsMatchStats(
        const std::function<int64_t(Unit& target, int64_t damage)>& taken = nullptr) const {
        for (const HitRecord& hit : hits) {
            Unit& attacker = hit.attacker == a->UUID() ? *a : *b;
            Unit& target = hit.attacker == a->UUID() ? *b : *a;
            EXPECT_EQ(hit.damage, attacker.Damage());
            const int64_t lost = taken ? taken(target, hit.damage) : hit.damage;
            EXPECT_EQ(hit.hpLeft, std::max<int64_t>(hit.hpBefore - lost, 0));
        }
    }
    int64_t HitsBy(const Unit& unit) const {
        return std::count_if(hits.begin(), hits.end(),
                             [&](const HitRecord& h) { return h.attacker == unit.UUID(); });
    }
};

}  // namespace game::testing
