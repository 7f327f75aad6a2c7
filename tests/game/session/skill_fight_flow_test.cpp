// A fresh save played headless through the composition root, the first store's hero wearing a
// power attack: heroes walk in and fight floor 0 at the pace of their attack timers, each one's
// power attack waits from its first frame in the dungeon, the next landing hit uses it, and it
// comes back every 5 s of cool time without piling up. Floor 0 falls to those first heroes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/hero.h"
#include "game/skills/hero_skill_status.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using fresh_play::kFrame;

// When each hero's power attack became pending and when a hit used it, by hero.
struct SkillTimes {
    float entered = -1.0f;
    std::vector<float> pending;
    std::vector<float> used;
    HeroSkillType last = HeroSkillType::ActiveEnd;
};

class SkillFightFlowTest : public fresh_play::FreshPlayTest {
protected:
    void SetUp() override {
        FreshPlayTest::SetUp();
        // One fixed run of the game's chances (walking spots, critical hits, drops).
        engine::Random::Seed(24);
    }
};

TEST_F(SkillFightFlowTest, AFreshSavesFirstHeroesClearFloorZeroWithTheirPowerAttackOnTime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    CommonStatus& status = CommonStatus::Instance();
    ASSERT_EQ(status.DungeonFloor.Value(), 0);
    HeroSkillStatus& skills = HeroSkillStatus::Instance();
    const HeroSkill& power = skills.Get(0, 0, static_cast<int32_t>(HeroSkillType::ActivePowerAttack), 0);
    skills.GetEquipStatus(HeroSkillStatus::HeroIndexOf(0, 0))
        .EquipStatus[static_cast<size_t>(HeroSkillContents::Dungeon)] = power.Index().Index;

    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    std::map<int64_t, SkillTimes> heroes;
    float clock = 0.0f;
    float floorZeroCleared = -1.0f;
    float firstEntry = -1.0f;
    for (int frame = 0; frame < 30 * 90; ++frame) {
        runtime.Tick(kFrame);
        clock += kFrame;
        for (const std::shared_ptr<Hero>& hero : dungeon.InDungeon()) {
            if (hero->IsCaptain()) {
                continue;
            }
            SkillTimes& times = heroes[hero->UUID()];
            if (times.entered < 0.0f) {
                times.entered = clock;
                firstEntry = firstEntry < 0.0f ? clock : firstEntry;
            }
            if (hero->ActivatedSkill != times.last) {
                (hero->ActivatedSkill == HeroSkillType::ActivePowerAttack ? times.pending : times.used)
                    .push_back(clock);
                times.last = hero->ActivatedSkill;
            }
        }
        if (floorZeroCleared < 0.0f && status.DungeonFloor.Value() > 0) {
            floorZeroCleared = clock;
        }
    }

    ASSERT_GT(floorZeroCleared, 0.0f) << "floor 0 was not cleared";
    EXPECT_LT(floorZeroCleared - firstEntry, 30.0f) << "floor 0 took longer than its clear time";
    ASSERT_FALSE(heroes.empty());
    size_t uses = 0;
    for (const auto& [uuid, times] : heroes) {
        ASSERT_FALSE(times.pending.empty()) << uuid;
        // Pending from the hero's first frames in the dungeon.
        EXPECT_NEAR(times.pending.front(), times.entered, kFrame * 2.5f) << uuid;
        // Every use follows its own activation, one use each.
        EXPECT_LE(times.used.size(), times.pending.size()) << uuid;
        for (size_t i = 0; i < times.used.size(); ++i) {
            EXPECT_GT(times.used[i], times.pending[i]) << uuid;
        }
        // The cool time runs from the activation: whole 5 s between two (an attack still pending
        // when its cool time comes round again is only renewed).
        for (size_t i = 1; i < times.pending.size(); ++i) {
            const float rest = std::fmod(times.pending[i] - times.pending[i - 1] + kFrame * 3.0f, 5.0f);
            EXPECT_LT(rest, kFrame * 6.0f) << uuid << " after " << times.pending[i - 1];
        }
        uses += times.used.size();
    }
    EXPECT_GE(uses, 3u) << "landing hits used the power attack";
}

}  // namespace
}  // namespace game
