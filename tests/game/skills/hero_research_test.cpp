/*
 * Checks a hero's research from its start to the new level, driven by frame deltas and by a server
 * clock that the tests set. A started research is an entry with its remaining time in
 * HeroResearchStatus. Update lowers that time and, once it has run out, removes the entry and
 * raises the level, by which HeroResearchModel picks the table cell. Time that passed without
 * frames, as when the game was closed, is found from the last server second the record has seen.
 * When the clock gives no answer, only the frame deltas count.
 */
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "framework/save/memory_stream.h"
#include "game/session/game_root.h"
#include "game/skills/hero_research.h"
#include "game/skills/hero_research_model.h"
#include "game/units/hero_base.h"
#include "tests/game/skills/skills_fixture.h"

namespace game {
namespace {

using testing_units::SkillsFixture;

class HeroResearchTest : public SkillsFixture {
protected:
    void SetUp() override {
        SkillsFixture::SetUp();
        // The tables are loaded before they are parsed, and both before a test asks for research
        // times or prices.
        HeroResearchModel::Instance().LoadTables();
        HeroResearchModel::Instance().ParseTables();
        HeroResearchModel::SetServerClock([this] { return serverSecond; });
    }
    void TearDown() override {
        // The model is a singleton and outlives the fixture, whose address the clock callback
        // holds, so the callback must go first.
        HeroResearchModel::SetServerClock(nullptr);
        SkillsFixture::TearDown();
    }
    static HeroResearchStatus& Record() { return HeroResearchStatus::Instance(); }
    static std::shared_ptr<HeroBase> Captain() { return HeroBase::Make(CaptainTypeValue, CaptainTypeValue); }
    // The time is read from the row of the captain's current level, so it has to be taken before
    // the research ends. Afterwards the same call would give the next level's time.
    static float CaptainTime() {
        return static_cast<float>(HeroResearch(Captain()).Data()->ResearchTime.Value());
    }

    // Empty at first, so a test that doesn't set it runs on frame deltas alone.
    std::optional<int64_t> serverSecond;
};

TEST_F(HeroResearchTest, AResearchFinishesOnTheFrameItsDeltasReachItsTime) {
    HeroResearch research(Captain());
    ASSERT_TRUE(research.StartResearch());
    EXPECT_TRUE(research.IsResearching());
    EXPECT_FALSE(research.StartResearch());
    // Stops one second short of the end, where the level must still be 0. The next update of
    // exactly 1 s brings the remaining time to zero, which already counts as finished.
    Record().Update(CaptainTime() - 1.0f);
    EXPECT_EQ(Record().GetLevel(CaptainDataIndex), 0);
    Record().Update(1.0f);
    EXPECT_EQ(Record().GetLevel(CaptainDataIndex), 1);
    EXPECT_EQ(Record().FindResearch(CaptainDataIndex), nullptr);
    // The stats read the new level's cell.
    const HeroResearchDataRow* cell = HeroResearch(Captain()).Data();
    GameRoot root({.session = false});
    EXPECT_EQ(Model().Links().ResearchIncrease(CaptainDataIndex).ATT->Get(int64_t{10000}),
              cell->ATTIncrease.Get(int64_t{10000}));
    // The captain's level is kept apart from the 65 heroes' and reads the captain's cell.
    EXPECT_EQ(Record().GetLevel(0), 0);
    EXPECT_EQ(HeroResearchModel::Instance().GetData(*Captain()),
              HeroResearchModel::Instance().GetDataOfIndex(CaptainDataIndex));
}

TEST_F(HeroResearchTest, AServerClockGapOfThreeSecondsOrMoreIsAddedAndShorterOnesAreNot) {
    Record().SetResearch(HeroResearchProgress(0, 10.0f));
    serverSecond = 1000;
    // The first reading has no earlier one to measure from, so it only sets the starting point and
    // adds nothing.
    Record().Update(0.0f);
    serverSecond = 1002;
    Record().Update(0.0f);
    // The gap of 2 s is dropped, not saved up: the starting point still moves to 1002. That is why
    // 1005 counts as a gap of 3 and leaves 7 s, where a gap measured from 1000 would leave 5.
    EXPECT_FLOAT_EQ(Record().FindResearch(0)->RemainTime.Value(), 10.0f);
    serverSecond = 1005;
    Record().Update(0.0f);
    EXPECT_FLOAT_EQ(Record().FindResearch(0)->RemainTime.Value(), 7.0f);
    serverSecond.reset();
    Record().Update(1.0f);
    EXPECT_FLOAT_EQ(Record().FindResearch(0)->RemainTime.Value(), 6.0f);
    // Without an answer from the clock the last known second is kept, so the next reading is
    // measured from 1005.
    EXPECT_EQ(Record().m_lastNetworkTime.Value(), 1005);
    // A frame that stood still for 4 s while the clock ran on counts its 4 s once.
    serverSecond = 1009;
    // The clock gap and the frame delta are both 4 s and describe the same time. Counted once they
    // leave 6 - 4 = 2 s. Counted twice they would end the research, which is why the entry is
    // checked for null first.
    Record().Update(4.0f);
    ASSERT_NE(Record().FindResearch(0), nullptr);
    EXPECT_FLOAT_EQ(Record().FindResearch(0)->RemainTime.Value(), 2.0f);
}

TEST_F(HeroResearchTest, AResearchSavedWithUnderHalfASecondLeftStillFinishes) {
    Record().SetResearch(HeroResearchProgress(7, 0.4f));
    framework::MemoryStream stream;
    Record().Save(stream);
    stream.SetPosition(0);
    // Empties the record, so the entry found below can only come from the stream.
    Record().Initialize();
    Record().Load(stream);
    ASSERT_NE(Record().FindResearch(7), nullptr);
    // A frame of 0.016 s ends a research that had 0.4 s left, with no server clock to help, so the
    // fraction doesn't survive saving. An entry loaded with no time left must therefore be kept by
    // Load and finished by the next Update, or its level would be lost.
    Record().Update(0.016f);
    EXPECT_EQ(Record().GetLevel(7), 1);
    EXPECT_EQ(Record().FindResearch(7), nullptr);
}

TEST_F(HeroResearchTest, TheLastRowCannotBeResearchedAndTheNoticeWeighsTheDearestStartableResearch) {
    ZrResource::Earn(ZrResourceTypes::FameCoin, 1'000'000);
    // MaxLevel() - 1 is the last row. There is no next one to reach, so the upgrade is refused
    // even with a million coins in hand.
    Record().m_captainResearchLevel.SetValue(HeroResearchModel::MaxLevel() - 1);
    EXPECT_FALSE(HeroResearch(Captain()).CanUpgrade());
    EXPECT_FALSE(HeroResearch(Captain()).GetNext().has_value());
    // Takes the coins back, so that the notice below is judged only by what is earned there.
    ZrResource::Consume(ZrResourceTypes::FameCoin, 1'000'000);

    Record().m_captainResearchLevel.SetValue(0);
    OpenHero(0, 0);
    const int64_t heroPrice = HeroResearch(HeroBase::Make(0, 0)).Price()->Amount();
    const int64_t captainPrice = HeroResearch(Captain()).Price()->Amount();
    // The check needs two different prices. If they were 100 and 300, then 100 coins would pay for
    // the hero's research and still give no notice, and 200 more would give one.
    ASSERT_LT(heroPrice, captainPrice);
    ZrResource::Earn(ZrResourceTypes::FameCoin, heroPrice);
    // HasNoti only returns what CheckNoti last found, so the check has to be repeated after the
    // coins change.
    HeroResearchModel::CheckNoti();
    EXPECT_FALSE(HeroResearchModel::HasNoti());
    ZrResource::Earn(ZrResourceTypes::FameCoin, captainPrice - heroPrice);
    HeroResearchModel::CheckNoti();
    EXPECT_TRUE(HeroResearchModel::HasNoti());
}

// A host for the endless research update, as the director is in the game.
class Host : public engine::Behaviour {};

// Learns and levels a skill with books, equips it for one content, starts a research, then
// closes the game (saves and forgets both records), reopens it two hours of server time later
// and finds the research finished on the first frame.
TEST_F(HeroResearchTest, ASkillAndAResearchSurviveClosingAndReopeningThePlayPastTheResearchsEnd) {
    // Gives exactly the books for the steps from level 0 to 1 and from 1 to 2, which is why the
    // reopened skill has level 2 and no books left.
    HeroSkillBook books(CaptainTypeValue, CaptainTypeValue, Index(HeroSkillType::ActiveMultiAttack1), 1,
                        HeroSkillModel::NeedSkillBooks(0, 1) + HeroSkillModel::NeedSkillBooks(1, 1));
    books.Earn();
    HeroSkill& skill = books.GetTargetSkill();
    ASSERT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
    ASSERT_TRUE(HeroSkillModel::LevelUpSkill(&skill));
    Skills().GetEquipStatus(CaptainDataIndex).Set(HeroSkillContents::Raid, skill);

    serverSecond = 1'800'000'000;
    engine::Runtime runtime;
    Host* host = engine::GameObject::Create("Director")->AddComponent<Host>();
    // From here on the host's ticks drive the record's updates, so this test never calls Update
    // itself.
    HeroResearchModel::Instance().StartUpdate(*host);
    ASSERT_TRUE(HeroResearch(Captain()).StartResearch());
    // The two ticks give the record a server second to measure from later. Their one second of
    // frames is too short to finish the research.
    runtime.Tick(0.5f);
    runtime.Tick(0.5f);
    ASSERT_TRUE(HeroResearch(Captain()).IsResearching());

    framework::MemoryStream skillBytes;
    framework::MemoryStream researchBytes;
    Skills().Save(skillBytes);
    Record().Save(researchBytes);
    // Both records are emptied here, so the skill reference taken above must not be used any more.
    // The checks below look the skill up again.
    Skills().Initialize();
    Record().Initialize();

    skillBytes.SetPosition(0);
    researchBytes.SetPosition(0);
    Skills().Load(skillBytes);
    Record().Load(researchBytes);
    HeroSkillModel::Instance().ParseTables();
    *serverSecond += 2 * 3600;
    // The first frame finds the clock 7200 s past the saved second. This is far over the 3 s
    // limit, so the whole gap is taken off the remaining time at once.
    runtime.Tick(0.016f);

    EXPECT_EQ(Record().GetLevel(CaptainDataIndex), 1);
    EXPECT_FALSE(HeroResearch(Captain()).IsResearching());
    HeroSkill* equipped = Skills().GetEquippedSkill(*Captain(), HeroSkillContents::Raid);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->SkillLevel.Value(), 2);
    EXPECT_EQ(equipped->BookAmount.Value(), 0);
    EXPECT_EQ(Skills().GetEquippedSkill(*Captain(), HeroSkillContents::World), nullptr);
    // The skill fits all four contents and fills only the Raid slot, so three captain slots could
    // still take it.
    EXPECT_EQ(HeroSkillModel::UnEquippedSkills(), 3);
}

}  // namespace
}  // namespace game
