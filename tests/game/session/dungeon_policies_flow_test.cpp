// A fresh save with the tutorial done, played headless through the composition root: floors
// clear, a clear time that runs out fails the floor and starts repeat mode, its ten kills bring
// the normal fight back, and a booked boss dies and offers its rewards, of which the player's
// choice is paid once.
#include <gtest/gtest.h>

#include "game/battle/dungeon/dungeon_battle_policy_boss.h"
#include "game/battle/dungeon/dungeon_battle_policy_normal.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/core/zr_resource.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/achievement_status.h"
#include "tests/game/session/fresh_play_fixture.h"

namespace game {
namespace {

using fresh_play::kFrame;

// The boss reward popup: shown when the rewards wait, the player takes the second one.
class BossRewardPopup : public DungeonViewPort {
public:
    BossRewardPopup() : installed(Install(*this)) {}
    void ShowBossRewards() override {
        ++shown;
        const std::vector<DungeonBossReward> offer = DungeonBossRewardOffer::Pending();
        if (offer.size() == 3 && offer[1].GetReward()) {
            type = offer[1].GetReward()->Type();
            before = ZrResource::Value(type);
            paid = DungeonBossRewardOffer::Choose(1);
        }
    }
    int shown = 0;
    ZrResourceTypes type = ZrResourceTypes::Gold;
    int64_t before = 0;
    std::optional<ZrResource> paid;
    framework::HookHandle installed;
};

class DungeonPoliciesFlowTest : public fresh_play::FreshPlayTest {
protected:
    template <typename Done>
    void FramesUntil(Done done, float maxSeconds, float delta = kFrame) {
        for (float t = 0.0f; t < maxSeconds && !done(); t += delta) {
            runtime.Tick(delta);
        }
        ASSERT_TRUE(done());
    }
    static DungeonBattleModel& Dungeon() { return BattleModel::Dungeon(); }
    static CommonStatus& Status() { return CommonStatus::Instance(); }
};

TEST_F(DungeonPoliciesFlowTest, ARunClearsFailsRepeatsAndFightsABossWhoseChosenRewardIsPaidOnce) {
    BossRewardPopup popup;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return Status().DungeonFloor.Value() >= 2; }, 300.0f));
    EXPECT_EQ(Status().DungeonWin.Value(), 2);

    // Right after the clear the heroes walk in anew. Long frames: the clear time counts the
    // whole frame, the walk and the fight only a thirtieth of a second of it, so the time runs
    // out before the monster falls.
    const int32_t floor = Status().DungeonFloor.Value();
    ASSERT_NO_FATAL_FAILURE(FramesUntil(
        [] {
            auto* normal = dynamic_cast<DungeonBattlePolicyNormal*>(Dungeon().Policy());
            return Dungeon().IsPlaying() && normal != nullptr && normal->RemainTime() <= 0.0f;
        },
        60.0f, 1.0f / 3.0f));
    EXPECT_EQ(Status().DungeonFloor.Value(), floor);
    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return Dungeon().IsRepeatMode; }, 300.0f));
    EXPECT_EQ(Status().DungeonFailed.Value(), 1);
    EXPECT_EQ(Status().DungeonFloor.Value(), floor) << "a failed clear keeps the floor";

    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return !Dungeon().IsRepeatMode; }, 600.0f));
    EXPECT_EQ(Status().DungeonRepeat.Value(), 10);
    EXPECT_EQ(Status().DungeonFloor.Value(), floor);
    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return Dungeon().IsPlaying(); }, 5.0f));
    EXPECT_NE(dynamic_cast<DungeonBattlePolicyNormal*>(Dungeon().Policy()), nullptr);

    // The boss button books the boss for the next monster.
    Dungeon().BossBooked = true;
    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return Dungeon().IsBossBattle(); }, 300.0f));
    EXPECT_FALSE(Dungeon().BossBooked);
    EXPECT_GT(Status().DungeonBossLastPlayTime.Value(), 0);
    ASSERT_NO_FATAL_FAILURE(
        FramesUntil([] { return AchievementStatus::Instance().BossMonsterKill.Value() == 1; }, 600.0f));
    EXPECT_EQ(popup.shown, 1);
    ASSERT_TRUE(popup.paid);
    EXPECT_GT(popup.paid->Amount(), 0);
    EXPECT_EQ(ZrResource::Value(popup.type), popup.before + popup.paid->Amount());
    EXPECT_FALSE(DungeonBossRewardOffer::Choose(1)) << "the reward is paid once";
    EXPECT_TRUE(DungeonBossRewardOffer::Pending().empty());
    ASSERT_NO_FATAL_FAILURE(FramesUntil([] { return Dungeon().IsPlaying(); }, 5.0f));
    EXPECT_FALSE(Dungeon().IsBossBattle());
}

}  // namespace
}  // namespace game
