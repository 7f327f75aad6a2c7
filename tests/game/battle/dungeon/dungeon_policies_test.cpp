// The dungeon's policies headless: clears and failed clears, repeat mode's kills, the countdown's
// colours, the review question, keys and tickets, and a boss's rewards chosen once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/preferences.h"
#include "game/balance/various_model.h"
#include "game/battle/dungeon/dungeon_battle_policy_boss.h"
#include "game/battle/dungeon/dungeon_battle_policy_normal.h"
#include "game/battle/dungeon/dungeon_battle_policy_repeat.h"
#include "game/battle/dungeon/dungeon_boss_reward_offer.h"
#include "game/battle/dungeon/dungeon_key_ticket_drop.h"
#include "game/battle/dungeon/dungeon_progress_hooks.h"
#include "game/battle/dungeon/dungeon_review_request.h"
#include "game/battle/dungeon/hero_state_fighting_dungeon.h"
#include "game/ports/dialog_port.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/popup_port.h"
#include "game/progression/achievement_status.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"
#include "tests/game/core/recording_reporter.h"
#include "tests/support/expected_errors.h"
#include "tests/support/save_test_env.h"
#include "tests/support/script_table.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;

// The dungeon view, the dialogs and the popup count as a player would see them.
class PolicyViews : public DungeonViewPort, public DialogPort, public PopupPort {
public:
    PolicyViews() {
        installed += DungeonViewPort::Install(*this);
        installed += DialogPort::Install(*this);
        installed += PopupPort::Install(*this);
    }
    void SetRemainTimeColor(const std::string& hex) override { colours.push_back(hex); }
    void ShowBossRewards() override { ++bossRewardsShown; }
    void AskYesOrNo(const std::string& text, std::function<void()> yes, std::function<void()> no) override {
        asked.push_back(text);
        // With no answer prepared the reply is no. The used answer is erased before the callback
        // runs, so a question asked from inside the callback takes the next one: {true, false}
        // says yes to the first and no to the second.
        const std::function<void()>& answer = answers.empty() || !answers.front() ? no : yes;
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        if (answer) {
            answer();
        }
    }
    int32_t OpenPopupCount() override { return popups; }

    std::vector<std::string> colours;
    std::vector<std::string> asked;
    std::vector<bool> answers;
    int32_t popups = 0;
    int bossRewardsShown = 0;
    // Declared last and so destroyed first: the ports are released while the lists their calls
    // write to still exist.
    framework::HookHandles installed;
};

class DungeonPoliciesTest : public DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        framework::TextManager::Instance().Reset(
            [](const std::string&) -> std::optional<std::vector<uint8_t>> {
                // The same word stands in each column, so the text read does not depend on which
                // column is chosen.
                return testsupport::ScriptTable({{"ReviewRequest1", {"r1", "r1", "r1", "r1", "r1"}},
                                                 {"ReviewRequest2", {"r2", "r2", "r2", "r2", "r2"}}});
            });
        framework::TextManager::LoadScript(1.0f);
        Run(kFrame);
        hero = Enter(std::make_shared<HeroStateFightingDungeon>());
    }

    static int32_t Floor() { return CommonStatus::Instance().DungeonFloor.Value(); }
    // The damage equals the HP left, so one blow is enough whatever the floor.
    static void Kill() { Dungeon().AttackMonster(Dungeon().CurrentMonster()->CurrentHP()); }
    // Kills the current monster with seconds of clear time gone, then waits for the next one.
    void KillAfter(float seconds) {
        // The time goes straight to the policy rather than through Run, so the clock moves on
        // without the hero or the monster fighting meanwhile.
        Dungeon().Policy()->UpdateTime(seconds);
        Kill();
        Run(1.1f);
        // A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(Dungeon().IsPlaying());
        hero = Enter(std::make_shared<HeroStateFightingDungeon>());
    }

    static constexpr float kFrame = testing_dungeon::kFrame;
    testing_support::SaveTestEnv env;
    PolicyViews views;
    std::shared_ptr<Hero> hero;
};

TEST_F(DungeonPoliciesTest, AKillWithTimeLeftClearsALateKillStartsTenRepeatKillsThenTheNormalFightReturns) {
    ASSERT_NO_FATAL_FAILURE(KillAfter(29.99f));
    EXPECT_EQ(Floor(), 1) << "0.01 s left clears the floor";
    EXPECT_FALSE(Dungeon().IsRepeatMode);

    ASSERT_NO_FATAL_FAILURE(KillAfter(30.0f));
    EXPECT_EQ(Floor(), 1) << "the time ran out";
    EXPECT_EQ(CommonStatus::Instance().DungeonFailed.Value(), 1);
    EXPECT_TRUE(Dungeon().IsRepeatMode);
    EXPECT_NE(dynamic_cast<DungeonBattlePolicyRepeat*>(Dungeon().Policy()), nullptr);
    EXPECT_EQ(DungeonBattlePolicyRepeat::RemainChance.Value(), 10);

    // The policy is checked before each kill, the tenth included, so repeat mode may end only
    // after that kill and not one early.
    for (int kill = 1; kill <= 10; ++kill) {
        ASSERT_NE(dynamic_cast<DungeonBattlePolicyRepeat*>(Dungeon().Policy()), nullptr) << kill;
        ASSERT_NO_FATAL_FAILURE(KillAfter(100.0f)) << "repeat mode has no time limit";
    }
    EXPECT_EQ(Floor(), 1) << "repeat kills keep the floor";
    EXPECT_EQ(CommonStatus::Instance().DungeonRepeat.Value(), 10);
    EXPECT_FALSE(Dungeon().IsRepeatMode);
    auto* normal = dynamic_cast<DungeonBattlePolicyNormal*>(Dungeon().Policy());
    ASSERT_NE(normal, nullptr);
    // The tolerance covers the frames of KillAfter's 1.1 s wait that already ran against the new
    // monster's clock.
    EXPECT_NEAR(normal->RemainTime(), 30.0f, 0.2f) << "a fresh clear time";
    // One clear, one late kill and ten repeat kills make 12.
    EXPECT_EQ(AchievementStatus::Instance().DungeonMonsterKill.Value(), 12);
}

TEST_F(DungeonPoliciesTest, EveryKillCountsForTheDailyMissionAndEveryClearForTheGuideAndRanking) {
    int kills = 0;
    int clears = 0;
    int posts = 0;
    DungeonProgressHooks& hooks = DungeonProgressHooks::Instance();
    framework::HookHandles counting;
    counting += hooks.monsterKilled.Install([&] { ++kills; });
    counting += hooks.floorCleared.Install([&] { ++clears; });
    counting += hooks.postRanking.Install([&] { ++posts; });
    ASSERT_NO_FATAL_FAILURE(KillAfter(1.0f));
    // 31 s is too late to clear, so the fight turns to repeat mode and the third kill, though
    // quick, clears nothing either. All three still count as kills.
    ASSERT_NO_FATAL_FAILURE(KillAfter(31.0f));
    ASSERT_NO_FATAL_FAILURE(KillAfter(1.0f));
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(posts, 1);
}

TEST_F(DungeonPoliciesTest, TheCountdownBarTurnsRedAtTenSecondsLeft) {
    ASSERT_FALSE(views.colours.empty());
    EXPECT_EQ(views.colours.back(), "#7EE1FF");
    auto& policy = *static_cast<DungeonBattlePolicyNormal*>(Dungeon().Policy());
    // 30 s less 19.9 leaves about 10.1, still above the limit; the next 0.2 s takes it to about
    // 9.9 and the colour changes. A further second sends no colour again, which the size check
    // shows.
    policy.UpdateTime(19.9f);
    EXPECT_EQ(views.colours.back(), "#7EE1FF");
    EXPECT_FALSE(policy.TimeWarning());
    const size_t before = views.colours.size();
    policy.UpdateTime(0.2f);
    EXPECT_EQ(views.colours.back(), "#FF284C");
    policy.UpdateTime(1.0f);
    EXPECT_EQ(views.colours.size(), before + 1) << "told once";
}

TEST_F(DungeonPoliciesTest, ReviewStepsAreAskedInOrderOncePerClearAndNeverOverAPopup) {
    struct Case {
        int32_t floorBefore;
        int32_t step;
    };
    // The argument is the floor before the clear, counted from 0: 48 is too early, 49 asks step 0.
    // At 159 the answer is still step 0, because a step not yet asked is not passed over for a
    // later one.
    for (const Case& c : {Case{48, -1}, Case{49, 0}, Case{159, 0}}) {
        EXPECT_EQ(DungeonReviewRequest::StepToAsk(c.floorBefore), c.step) << c.floorBefore;
    }
    views.popups = 1;
    // A question held back by a popup is not marked as asked, so the same floor can ask it below
    // once the popup is gone.
    DungeonReviewRequest::Test(159);
    EXPECT_TRUE(views.asked.empty()) << "a popup is open";
    EXPECT_FALSE(CommonStatus::ReviewRequestedStep(0));

    views.popups = 0;
    // The two questions treat a no differently. After a yes to the first, a no to the second
    // closes only this step, and floor 160 asks step 1; a no to the first question, as given
    // there, ends the requests for good.
    views.answers = {true, false};  // yes, then not now
    DungeonReviewRequest::Test(159);
    EXPECT_EQ(views.asked, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_TRUE(CommonStatus::ReviewRequestedStep(0));
    EXPECT_FALSE(CommonStatus::ReviewRequestFinished()) << "a later step may ask again";
    EXPECT_EQ(DungeonReviewRequest::StepToAsk(160), 1);
    views.answers = {false};
    DungeonReviewRequest::Test(160);
    EXPECT_TRUE(CommonStatus::ReviewRequestFinished()) << "no ends the reviews";
    EXPECT_EQ(DungeonReviewRequest::StepToAsk(161), -1);
}

TEST_F(DungeonPoliciesTest, WithTheKeysAtTheirCapTheKeyTestFailsAndTheTicketTestRunsInItsPlace) {
    framework::HookHandles open;
    open += CommonHeader::Inputs().GuideMissionCount.Install([] { return 23; });
    // Earning the cap's full amount leaves no room for another key, so the key test cannot succeed
    // in any of the draws.
    ZrResource::Earn(ZrResourceTypes::TowerKey, VariousModel::GetMaxKeyUpgradable()->EffectLong());
    const int64_t keys = ZrResource::Value(ZrResourceTypes::TowerKey);
    // A fixed seed makes the 200 draws the same on each run, so the check for at least one ticket
    // cannot fail by chance.
    engine::Random::Seed(5);
    int tickets = 0;
    for (int i = 0; i < 200; ++i) {
        const std::optional<ZrResource> drop = DungeonKeyTicketDrop::Drop(true, nullptr);
        if (drop) {
            ASSERT_EQ(drop->Type(), ZrResourceTypes::RaidTicket);
            ++tickets;
        }
    }
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::TowerKey), keys);
    EXPECT_GT(tickets, 0);
}

TEST_F(DungeonPoliciesTest, ABossKillOffersThreeRewardsThatPayOnceAndWaitAcrossARestart) {
    // The booking takes effect with the next monster, so a normal one is killed first. That kill
    // clears a floor, which is why the floor to compare with is read only after it.
    Dungeon().BossBooked = true;
    ASSERT_NO_FATAL_FAILURE(KillAfter(1.0f));
    ASSERT_TRUE(Dungeon().IsBossBattle());
    ASSERT_NE(dynamic_cast<DungeonBattlePolicyBoss*>(Dungeon().Policy()), nullptr);
    const int32_t floor = Floor();
    // 500 s is far past a normal fight's 30, yet the kill counts: a boss has no time limit.
    ASSERT_NO_FATAL_FAILURE(KillAfter(500.0f));
    EXPECT_EQ(Floor(), floor) << "a boss clears no floor";
    EXPECT_FALSE(Dungeon().IsBossBattle());
    EXPECT_EQ(AchievementStatus::Instance().BossMonsterKill.Value(), 1);
    EXPECT_EQ(views.bossRewardsShown, 1);
    ASSERT_EQ(DungeonBossRewardOffer::Pending().size(), 3u);

    env.ReopenPreferences();  // a restart before the player chose
    const std::vector<DungeonBossReward> offer = DungeonBossRewardOffer::Pending();
    ASSERT_EQ(offer.size(), 3u);
    // Which resource the second reward holds is drawn at random, so its type and balance are noted
    // before Choose, which takes the offer away.
    const ZrResourceTypes type = offer[1].GetReward()->Type();
    const int64_t before = ZrResource::Value(type);
    const std::optional<ZrResource> paid = DungeonBossRewardOffer::Choose(1);
    ASSERT_TRUE(paid);
    EXPECT_EQ(ZrResource::Value(type), before + paid->Amount());
    EXPECT_FALSE(DungeonBossRewardOffer::Choose(1)) << "chosen twice, paid once";
    // The whole offer is used up by one choice, so its other rewards cannot be taken afterwards.
    EXPECT_FALSE(DungeonBossRewardOffer::Choose(0));
    EXPECT_EQ(ZrResource::Value(type), before + paid->Amount());
    // Reopening once more shows that the removal was saved too; an offer that came back here could
    // be paid a second time.
    env.ReopenPreferences();
    EXPECT_TRUE(DungeonBossRewardOffer::Pending().empty());
}

TEST_F(DungeonPoliciesTest, EveryFiftiethBossIsPostedToTheLogChannel) {
    testing::RecordingReporter reporter;
    // From 48 the first boss makes 49 and stays silent, the second makes 50 and is posted. Each
    // call uses a new policy object, so the count must live in the achievement status and not in
    // the policy.
    AchievementStatus::Instance().BossMonsterKill.SetValue(48);
    DungeonBattlePolicyBoss().MonsterIsDead();
    EXPECT_TRUE(reporter.messages.empty());
    DungeonBattlePolicyBoss().MonsterIsDead();
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{"Boss Clear 50 times"}));
    EXPECT_EQ(DungeonBossRewardOffer::WaitingOffers(), 2) << "the second waits behind the first";
}

TEST(DungeonBossRewardOfferText, UnreadableOffersAreDroppedWholeAndTheRestKept) {
    testing_support::ExpectedErrors expected{"A waiting boss reward could not be read"};
    // The saved form is type:grade, with commas between the rewards of an offer and semicolons
    // between offers. Gold is 0, Gem 1 and RedStone 3.
    EXPECT_EQ(
        DungeonBossRewardOffer::ToText({{{DungeonBossRewardType::Gold, 4}, {DungeonBossRewardType::Gem, 0}},
                                        {{DungeonBossRewardType::RedStone, 2}}}),
        "0:4,1:0;3:2");
    // In turn: a grade above 4, a type above 3, a negative grade, no number at all, an empty
    // reward after a comma, two empty offers, and a trailing space.
    for (const std::string text : {"0:5", "4:0", "0:-1", "x", "0:1,", ";", "0:1 "}) {
        EXPECT_TRUE(DungeonBossRewardOffer::FromText(text).empty()) << text;
    }
    // The unreadable first offer is dropped without harming the second, which keeps both of its
    // rewards.
    const auto offers = DungeonBossRewardOffer::FromText("9:9;2:1,0:0");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].size(), 2u);
}

}  // namespace
}  // namespace game
