/*
 * Checks the captain's costumes: the bonus each gives at a level, where its level line ends, and
 * how gold levels, costumes and rune effects set the revive time. CaptainModel works out its
 * answers from the levels in the CaptainStatus singleton, so the tests write a level there and
 * read the bonus straight after, with no step between. Bonuses are ratios over 100000. The last
 * tests check the table row of the worn costume and its description in the chosen language.
 */
#include "game/units/captain_model.h"

#include <gtest/gtest.h>

#include "game/balance/common_header.h"
#include "game/session/game_root.h"
#include "game/units/captain_status.h"
#include "game/units/unit_model.h"
#include "tests/support/text_fixture.h"

namespace game {
namespace {

using C = CaptainCostumeTypes;

// The packaged costume table: Costume1 starts at 5000 and rises by 1000, Costume4 at 2000 by
// 500, Costume7 at 2000 by 500, Costume11 at 1000 by 300 (all over 100000).
class CaptainModelTest : public ::testing::Test {
protected:
    void SetUp() override { CaptainStatus::Instance().Initialize(); }
    // Hooks sit in the shared UnitModel links and would outlive the test, so they are removed
    // along with the changed captain record.
    void TearDown() override {
        installed.RemoveAll();
        CaptainStatus::Instance().Initialize();
    }
    // Writes the level into the record directly: no price is paid and no maximum is checked.
    static void SetLevel(C costume, int32_t level) { CaptainModel::CostumeLevel(costume).SetValue(level); }
    // Turns a ratio into a double for comparing. A zero denominator reads as 0, so an empty ratio
    // cannot cause a division by zero.
    static double Of(const framework::SecValueRatio& r) {
        return r.Denominator() == 0 ? 0.0 : static_cast<double>(r.Numerator()) / r.Denominator();
    }

    framework::HookHandles installed;
};

TEST_F(CaptainModelTest, ANewGameWearsCostumeOneAtLevelOneAndHasOnlyItsBonus) {
    EXPECT_TRUE(CaptainModel::IsOpened(C::Costume1));
    EXPECT_FALSE(CaptainModel::IsOpened(C::Costume2));
    EXPECT_EQ(CaptainModel::CurrentCostume(), C::Costume1);
    // Costume1 at level 1 gives 5000 / 100000.
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetHeroATTIncrease()), 0.05);
    for (const auto& ratio :
         {CaptainModel::GetCaptainATTIncrease(), CaptainModel::GetCaptainHPIncrease(),
          CaptainModel::GetCaptainMoveSpeedIncrease(), CaptainModel::GetCaptainReviveTimeDecrease(),
          CaptainModel::GetHeroEvadeIncrease(0), CaptainModel::GetHeroCriticalRateIncrease(0),
          CaptainModel::GetHeroMoveSpeedIncrease(), CaptainModel::GetDefenceIncrease(0),
          CaptainModel::GetDefenceIncrease(HeroIdentity::Captain)}) {
        // The large base makes even a bonus of one millionth show up as 1.
        EXPECT_EQ(ratio.Get(int64_t{1000000}), 0);
    }
}

TEST_F(CaptainModelTest, EachBonusKindFollowsItsCostumesLevel) {
    // The bonus is held as a pointer to a function without arguments, so the getters that take a
    // hero index are checked in a test of their own.
    struct Case {
        C costume;
        int32_t level;
        framework::SecValueRatio (*bonus)();
        double expected;
    };
    // A level counts from 1, so Costume4 at level 2 gives (2000 + 500 x 1) / 100000 = 0.025. Level
    // 0 is an unopened costume and gives nothing, even for Costume1.
    const Case cases[] = {
        {C::Costume2, 3, &CaptainModel::GetCaptainATTIncrease, 0.14},
        {C::Costume4, 2, &CaptainModel::GetCaptainReviveTimeDecrease, 0.025},
        {C::Costume5, 1, &CaptainModel::GetCaptainMoveSpeedIncrease, 0.03},
        {C::Costume6, 2, &CaptainModel::GetCaptainHPIncrease, 0.12},
        {C::Costume10, 1, &CaptainModel::GetHeroMoveSpeedIncrease, 0.02},
        {C::Costume1, 0, &CaptainModel::GetHeroATTIncrease, 0.0},
    };
    for (const Case& c : cases) {
        // Levels set by earlier rows stay in the record. The rows can share it because each one
        // reads a bonus that the costumes of the other rows do not feed.
        SetLevel(c.costume, c.level);
        EXPECT_DOUBLE_EQ(Of(c.bonus()), c.expected) << Index(c.costume) << " at " << c.level;
    }
    // Costume1 and Costume3 both raise the heroes' attack.
    SetLevel(C::Costume1, 2);
    SetLevel(C::Costume3, 1);
    // The two bonuses are added, not multiplied: Costume1 at level 2 gives 0.06 and Costume3 at
    // level 1 gives 0.08.
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetHeroATTIncrease()), 0.06 + 0.08);
}

TEST_F(CaptainModelTest, TheCaptainGetsNoEvadeOrCriticalBonusAndItsOwnDefence) {
    SetLevel(C::Costume7, 1);
    SetLevel(C::Costume8, 1);
    SetLevel(C::Costume9, 1);
    SetLevel(C::Costume11, 2);
    EXPECT_EQ(CaptainModel::GetHeroEvadeIncrease(HeroIdentity::Captain).Get(int64_t{100000}), 0);
    EXPECT_EQ(CaptainModel::GetHeroCriticalRateIncrease(HeroIdentity::Captain).Get(int64_t{100000}), 0);
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetHeroEvadeIncrease(3)), 0.01);
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetHeroCriticalRateIncrease(3)), 0.01);
    // The captain's defence is Costume7's 2000 / 100000. An ordinary hero gets Costume11's
    // instead: (1000 + 300) / 100000 = 0.013.
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetDefenceIncrease(HeroIdentity::Captain)), 0.02);
    EXPECT_DOUBLE_EQ(Of(CaptainModel::GetDefenceIncrease(3)), 0.013);
}

TEST_F(CaptainModelTest, ALevelLineEndsBeforeTheBonusWouldPassItsMaximum) {
    // Costume4: 2000 + 500 x (L - 1) reaches its maximum of 50000 at level 97.
    auto line = CaptainModel::GetUpgradable(C::Costume4);
    // The line was made before this write and still sees it, since it reads the level from the
    // record when asked. Level 96 gives 49500, so one more step of 500 still fits.
    SetLevel(C::Costume4, 96);
    EXPECT_TRUE(line->HasMoreLevel());
    SetLevel(C::Costume4, 97);
    EXPECT_EQ(line->EffectLong(), 50000);
    // The next level would give 50500, beyond the maximum, so the line ends here.
    EXPECT_FALSE(line->HasMoreLevel());
    SetLevel(C::Costume4, 1);
    ASSERT_NE(line->Price(), nullptr);
    EXPECT_EQ(CaptainModel::CostumeOpenPrice(C::Costume4).Amount(), 800);
    EXPECT_EQ(CaptainModel::GetSkin(C::Costume4)->Skin, "costume_04");
}

TEST_F(CaptainModelTest, ReviveTimeGrowsWithGoldLevelsShrinksWithCostumeFourAndCountsDownToZero) {
    EXPECT_FLOAT_EQ(CaptainModel::GetReviveTime(), 5.0f);
    CaptainModel::Status().ATTLevel.SetValue(10);
    CaptainModel::Status().HPLevel.SetValue(5);
    // The fifteen gold levels add 3 s to the 5 s of a new game.
    EXPECT_NEAR(CaptainModel::GetReviveTime(), 8.0f, 1e-4f);
    SetLevel(C::Costume4, 97);  // half the time
    EXPECT_NEAR(CaptainModel::GetReviveTime(), 4.0f, 1e-3f);
    // The captain's rune Visit effect shortens it further, and it never goes below 0.
    UnitLinks& links = UnitModel::Instance().Links();
    // Answers for the captain's index and gives other heroes no ratio, so the shorter time below
    // also shows which index the model asks with.
    installed += links.RuneVisitRatio.Install([](int32_t heroIndex) {
        return heroIndex == CaptainModel::DataIndex ? std::optional(framework::SecValueRatio(1, 4))
                                                    : std::nullopt;
    });
    // The shares are added before they are taken off: 8 x (1 - 0.5 - 0.25) = 2. Applied one after
    // the other they would leave 3.
    EXPECT_NEAR(CaptainModel::GetReviveTime(), 2.0f, 1e-3f);
    // A ratio of 3 takes off more than the whole time, which would turn negative without the lower
    // limit.
    installed +=
        links.RuneVisitRatio.Install([](int32_t) { return std::optional(framework::SecValueRatio(3, 1)); });
    EXPECT_FLOAT_EQ(CaptainModel::GetReviveTime(), 0.0f);

    // The running countdown lives in the record, apart from GetReviveTime, which answers the full
    // length.
    framework::SecValueFloat& saved = CaptainStatus::Instance().ReviveTime;
    saved.SetValue(1.0f);
    CaptainModel::Update(0.25f);
    EXPECT_FLOAT_EQ(saved.Value(), 0.75f);
    // A frame longer than the 0.75 s left stops at 0, and a further update leaves it there.
    CaptainModel::Update(5.0f);
    EXPECT_FLOAT_EQ(saved.Value(), 0.0f);
    CaptainModel::Update(1.0f);
    EXPECT_FLOAT_EQ(saved.Value(), 0.0f);
}

TEST_F(CaptainModelTest, TheWornCostumeDressesTheCaptainRowOfTheConstants) {
    GameRoot root({.session = false});
    CaptainStatus::Instance().CurrentCostume.SetValue(Index(C::Costume5));
    // NumberOfCostumes is no costume of its own; as a key it asks for the captain's row dressed in
    // the worn costume, here Costume5.
    const CaptainDataRow* row = CommonHeader::Captain().GetData(C::NumberOfCostumes);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->CostumeType, C::Costume5);
    EXPECT_EQ(row->MissileEffect, "Cap05");
    EXPECT_EQ(row->GetSkin(0).Skin, "costume_05");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class CaptainDescriptionTest : public testsupport::TextFixture {};

TEST_F(CaptainDescriptionTest, TheDescriptionShowsTheBonusInTheCurrentLanguage) {
    // The rows and the language have to be in place before LoadScript reads them. English picks
    // the second of the five texts, and the argument then replaces {0}.
    UseRows(
        {{"CaptainCostumeDesc1", {"공격력 +{0}", "Attack +{0}", "攻撃力+{0}", "攻擊力+{0}", "攻击力+{0}"}}},
        framework::SupportedLanguages::English);
    framework::TextManager::LoadScript(1.0f);
    const CaptainDataRow* row = CommonHeader::Captain().GetData(CaptainCostumeTypes::Costume1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetDescString("5%"), "Attack +5%");
}

}  // namespace
}  // namespace game
