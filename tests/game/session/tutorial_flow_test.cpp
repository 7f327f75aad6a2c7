// A fresh save played headless through the composition root and the whole tutorial: the
// captain's introduction in the dungeon, each scripted step driven by reporting every target's
// action to the headless tutorial player, a restart in the middle of the decoration step, and
// then ordinary dungeon play.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "framework/native/analytics.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/captain_tutorial_states.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/ports/startup_port.h"
#include "game/progression/achievement_status.h"
#include "game/progression/touch_gold_model.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/progression/tutorial/tutorial_status.h"
#include "game/progression/tutorial/tutorial_step_holder.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "game/session/headless_tutorial_player.h"
#include "game/town/decoration_status.h"
#include "game/town/dungeon_deco_model.h"
#include "game/units/hero_generator.h"
#include "game/units/hero_store_status.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/play_fixture.h"
#include "tests/support/recording_analytics.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

using testing_support::RecordingAnalytics;

class TutorialFlowTest : public testing_support::PlayTest {
protected:
    TutorialFlowTest()
        : PlayTest(
              {.root = {.session = false, .tutorialPlayer = GameRoot::Options::TutorialPlayer::Driven}}) {}

    // The main scene's loading (a view, not built here) hands over to the tutorial.
    void Start() override {
        ASSERT_NO_FATAL_FAILURE(PlayTest::Start());
        StartupPort::Current().TutorialLoadFinished();
    }
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            runtime->Tick(kFrame);
        }
    }
    HeadlessTutorialPlayer& Player() { return *root->TutorialPlayer(); }
    static int32_t State() { return static_cast<int32_t>(TutorialModel::State()); }
    static int64_t Gems() { return ZrResource::Value(ZrResourceTypes::Gem); }

    // Frame by frame, taps each message that takes taps and acts on each target highlighted,
    // until done() holds; the targets acted on are recorded.
    template <typename Done>
    void PlayUntil(Done done, float maxSeconds = 120.0f) {
        for (float t = 0.0f; t < maxSeconds && !done(); t += kFrame) {
            runtime->Tick(kFrame);
            if (root->Tutorial().AcceptsTap()) {
                Player().Tap();
            } else if (Player().Highlighted()) {
                acted.push_back(*Player().Highlighted());
                Player().Act();
            }
        }
        ASSERT_TRUE(done()) << "state " << State() << " after " << acted.size() << " actions";
    }

    RecordingAnalytics analytics;
    std::vector<TutorialTarget> acted;
};

TEST_F(TutorialFlowTest, AFreshSavePlaysTheWholeTutorialIntoOrdinaryDungeonPlayPayingEachRewardOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const int64_t gems = Gems();
    ASSERT_EQ(State(), 0);
    Frames(1.0f);
    DungeonBattleModel& dungeon = BattleModel::Dungeon();
    ASSERT_EQ(dungeon.InDungeon().size(), 1u) << "the captain walks in for its introduction";
    const std::shared_ptr<Hero> captain = dungeon.InDungeon().front();
    EXPECT_TRUE(captain->IsCaptain());
    EXPECT_NE(dynamic_cast<CaptainStateTutorialStart*>(captain->State().get()), nullptr);

    // Walk in, then 4 + 7 + 6 s of lines; the monster never dies.
    for (float t = 0.0f; t < 40.0f && State() == 0; t += kFrame) {
        runtime->Tick(kFrame);
    }
    ASSERT_EQ(State(), 1);
    EXPECT_EQ(AchievementStatus::Instance().DungeonMonsterKill.Value(), 0);
    EXPECT_EQ(CommonStatus::Instance().DungeonFloor.Value(), 0);
    EXPECT_TRUE(dungeon.InDungeon().empty()) << "the tutorial's fight is over";
    EXPECT_EQ(dungeon.Village().Count(), 0u) << "no hero is made before step 4";
    Frames(1.1f);
    ASSERT_TRUE(dungeon.IsPlaying()) << "the floor's monster is up again once the other faded out";

    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return State() == 3; }));
    EXPECT_EQ(Gems() - gems, 15) << "step 1's action, step 2's message and action";
    int32_t emptyAreas = 0;
    for (DecoIndexWrapper* area :
         {&DecorationStatus::Front(), &DecorationStatus::Back(), &DecorationStatus::Sky()}) {
        emptyAreas += area->DecorationPoint() == 0 ? 1 : 0;
    }
    ASSERT_GT(emptyAreas, 0) << "a first play has an empty area";

    // The first area's decoration is picked and placed; then the game restarts.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return TutorialStatus::ActionStates()[3].Value() >= 3; }));
    const int64_t beforeRestart = Gems() - gems;
    EXPECT_EQ(beforeRestart, 15 + 5 + 5) << "the decoration button, a pick (0) and a placing";
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_EQ(State(), 3);
    EXPECT_EQ(Gems() - gems, beforeRestart) << "saved with the page";

    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return TutorialModel::Finished(); }, 300.0f));
    EXPECT_EQ(Gems() - gems, 15 + (5 + 5 * emptyAreas + 5) + 15 + 15) << "each reward paid once";
    EXPECT_EQ(HeroStoreStatus::GetOpenedTowerNumber(), 2) << "the second store was built";
    EXPECT_FALSE(root->Tutorial().IsRunning());
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().first, "Tutorial");
    EXPECT_EQ(analytics.events.back().second, (framework::Analytics::Parameters{{"Finished", 1}}));

    // Ordinary play: the stores produce heroes that clear floors.
    Frames(120.0f);
    EXPECT_GT(CommonStatus::Instance().DungeonFloor.Value(), 0);
    EXPECT_GT(AchievementStatus::Instance().DungeonMonsterKill.Value(), 0);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(TutorialModel::Finished());
    Frames(1.0f);
    EXPECT_FALSE(root->Tutorial().IsRunning()) << "a finished tutorial does not start again";
}

TEST_F(TutorialFlowTest, EachStepOfProgressIsSavedAtOnceEvenWhileTimeStandsStill) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return State() == 3; }));
    // A picked decoration holds time still until it is placed; placing it is kept at once.
    ASSERT_NO_FATAL_FAILURE(PlayUntil([] { return TutorialStatus::ActionStates()[3].Value() >= 3; }));
    const int64_t gems = Gems();
    const int32_t progress = TutorialStatus::ActionStates()[3].Value();
    ASSERT_NO_FATAL_FAILURE(Crash());
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(TutorialStatus::ActionStates()[3].Value(), progress) << "the placing is not played again";
    EXPECT_EQ(Gems(), gems);
}

}  // namespace
}  // namespace game
