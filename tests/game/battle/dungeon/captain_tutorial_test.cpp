// The captain's introduction in the dungeon: its walk in, its timed lines and its fight that
// never kills the monster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/dungeon/captain_tutorial_states.h"
#include "game/ports/tutorial_port.h"
#include "game/progression/achievement_status.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using testing_dungeon::DungeonFixture;
using testing_dungeon::kFrame;

// Shown, changed and removed balloons go into one list, so its length tells how far the
// introduction has come and its order tells in which steps.
class BalloonView : public TutorialPort {
public:
    // Members are built in the order they are declared, so the list exists before the port is
    // installed and can be called.
    BalloonView() : installed(Install(*this)) {}
    void ShowBalloon(UnitViewPort* /*over*/, const std::string& key) override { lines.push_back(key); }
    void SetBalloonText(const std::string& key) override { lines.push_back(key); }
    void DestroyBalloon() override { lines.push_back("gone"); }
    std::vector<std::string> lines;
    framework::HookHandle installed;
};

class CaptainTutorialTest : public DungeonFixture {
protected:
    // The tutorial state is set after the base fixture's setup and before the first frame, so that
    // frame already runs in the tutorial's starting state.
    void SetUp() override {
        DungeonFixture::SetUp();
        testing_support::SetTutorialState(TutorialState::Start);
        handles += TutorialLinks::Instance().captainMessagesFinished.Install([this] { ++finished; });
        Run(kFrame);
    }
    // The hook counts into this fixture, so it is removed before the base is torn down.
    void TearDown() override {
        handles.RemoveAll();
        DungeonFixture::TearDown();
    }

    // The first hero in the dungeon, or null when there is none. WalkIn uses the result unchecked,
    // so the introduction must have been started before it.
    static std::shared_ptr<Hero> Captain() {
        return Dungeon().InDungeon().empty() ? nullptr : Dungeon().InDungeon().front();
    }
    // Frames until the captain fights; the seconds it walked.
    float WalkIn() {
        float walked = 0.0f;
        // The limit keeps a captain that never arrives from hanging the test. A result of 30 or
        // more then means that it did not reach its fight.
        while (walked < 30.0f &&
               dynamic_cast<CaptainStateTutorialFight*>(Captain()->State().get()) == nullptr) {
            Run(kFrame);
            walked += kFrame;
        }
        return walked;
    }

    BalloonView balloon;
    int finished = 0;
    framework::HookHandles handles;
};

// Counted from the arrival, the lines change at 4, 11 and 17 s. The runs stop just before and just
// after each: 3.9 and 4.1, 10.9 and 11.1, 16.9 and 17.1, which leaves room for the length of a
// frame.
TEST_F(CaptainTutorialTest, TheLinesChangeFourSevenAndSixSecondsApartAndTheMonsterNeverDies) {
    CaptainStateTutorial::StartIntroduction();
    ASSERT_NE(Captain(), nullptr);
    auto* walk = dynamic_cast<CaptainStateTutorialStart*>(Captain()->State().get());
    ASSERT_NE(walk, nullptr);
    Run(kFrame);
    EXPECT_EQ(balloon.lines, (std::vector<std::string>{"TutorialStart1"}));
    ASSERT_LT(WalkIn(), 30.0f);
    const auto at = [this](float seconds) {
        Run(seconds);
        return balloon.lines.size();
    };
    EXPECT_EQ(at(3.9f), 1u);
    EXPECT_EQ(at(0.2f), 2u) << "4 s after reaching its spot";
    EXPECT_EQ(at(6.8f), 2u);
    EXPECT_EQ(at(0.2f), 3u) << "7 s later";
    EXPECT_EQ(at(5.8f), 3u);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(at(0.2f), 4u) << "and the hand-over 6 s after that";
    EXPECT_EQ(balloon.lines.back(), "gone");
    EXPECT_EQ(finished, 1);

    // Two minutes give the captain time to wear the monster down to the HP it spares. The upper
    // bound shows that it did fight, the lower one that it stopped in time.
    Run(120.0f);
    ASSERT_NE(Dungeon().CurrentMonster(), nullptr);
    EXPECT_GE(Dungeon().CurrentMonster()->CurrentHP(), 2) << "the captain stops before the monster dies";
    EXPECT_LE(Dungeon().CurrentMonster()->CurrentHP(), CaptainStateTutorialFight::SpareHP);
    EXPECT_EQ(AchievementStatus::Instance().DungeonMonsterKill.Value(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(CaptainTutorialTest, AMonsterWithTwentyHPOrLessIsNeverAttacked) {
    // Hits for all but 20 of its HP, which brings the monster exactly to the limit before the
    // captain appears.
    Dungeon().AttackMonster(Dungeon().CurrentMonster()->CurrentHP() - 20);
    ASSERT_EQ(Dungeon().CurrentMonster()->CurrentHP(), 20);
    CaptainStateTutorial::StartIntroduction();
    WalkIn();
    Run(20.0f);
    EXPECT_EQ(Dungeon().CurrentMonster()->CurrentHP(), 20);
}

// The random numbers are scripted before the introduction starts, because they are drawn in order.
// With the jitter gone, the speed can be compared exactly with twice the move speed.
TEST_F(CaptainTutorialTest, TheCaptainWalksInAtTwiceItsJitteredSpeedAndGivesNoBonus) {
    engine::Random::ScriptInts({0, 10});  // the spot's height, then no jitter
    CaptainStateTutorial::StartIntroduction();
    auto* walk = dynamic_cast<CaptainStateTutorialStart*>(Captain()->State().get());
    ASSERT_NE(walk, nullptr);
    Run(kFrame);
    EXPECT_EQ(walk->Speed(), 2 * Captain()->MoveSpeed());
    EXPECT_FALSE(Dungeon().CaptainInDungeon) << "the tutorial captain brings no bonuses";
}

}  // namespace
}  // namespace game
