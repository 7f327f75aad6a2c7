/*
 * Checks the skill-book and hero-piece draws: how tickets and kinds map to each other, how weights
 * turn into chances, and which pieces a box or a cleared floor can give. The draws look at the
 * heroes opened and the resources held, so a test sets those up before it draws. They take their
 * numbers from one shared random source: a seed makes a long run repeatable, while scripted
 * numbers choose exact dice faces and are used up in order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/balance/common_header.h"
#include "game/skills/hero_fragment_drop_model.h"
#include "game/skills/hero_fragment_gotcha_model.h"
#include "game/skills/skill_book_gotcha_model.h"
#include "tests/game/skills/skills_fixture.h"

namespace game {
namespace {

using testing_units::SkillsFixture;

class DrawsTest : public SkillsFixture {};

using Types = ZrResourceTypes;

TEST_F(DrawsTest, TicketsMapToTheirKindsAndAnythingElseToNone) {
    using Books = SkillBookGotchaModel;
    using Pieces = HeroPieceGotchaModel;
    EXPECT_EQ(Books::ToTicket(static_cast<SkillBookGotchaType>(4)), Types::NumberOfTypes);
    EXPECT_EQ(Books::ToTicket(static_cast<SkillBookGotchaType>(-1)), Types::NumberOfTypes);
    EXPECT_EQ(Books::ToTicket(SkillBookGotchaType::PremiumX10), Types::SkillBookTicketPremiumX10);
    // Kinds count from 0, so the value one past the last means none: 4 for books and 3 for pieces.
    // Converting a resource that is no ticket gives this value.
    EXPECT_EQ(Index(Books::ToGotchaType(static_cast<Types>(88))), 4);
    EXPECT_EQ(Index(Books::ToGotchaType(Types::BlackGold)), 4);
    EXPECT_EQ(Books::ToGotchaType(Types::SkillBookTicketPremium), SkillBookGotchaType::Premium);
    EXPECT_EQ(Pieces::ToTicket(static_cast<PieceGotchaType>(3)), Types::NumberOfTypes);
    EXPECT_EQ(Pieces::ToTicket(PieceGotchaType::Gold), Types::PieceGotchaTicketGold);
    EXPECT_EQ(Index(Pieces::ToGotchaType(static_cast<Types>(10))), 3);

    EXPECT_FALSE(Books::HasTicket(static_cast<SkillBookGotchaType>(4)));
    ZrResource::Earn(Types::SkillBookTicketPremiumDaily, 1);
    // Asked with the none value 4, HasTicket answers for tickets of any book kind: one daily
    // premium ticket makes it true, while the Normal kind still has none.
    EXPECT_TRUE(Books::HasTicket(static_cast<SkillBookGotchaType>(4)));
    EXPECT_FALSE(Books::HasTicket(SkillBookGotchaType::Normal));
    EXPECT_FALSE(Pieces::HasTicket(static_cast<PieceGotchaType>(3)));
    ZrResource::Earn(Types::PieceGotchaTicketDia, 1);
    EXPECT_TRUE(Pieces::HasTicket(static_cast<PieceGotchaType>(3)));
    // Only the none value 3 asks for any ticket. Another value outside the range, such as 5, finds
    // nothing even though a Dia ticket is held.
    EXPECT_FALSE(Pieces::HasTicket(static_cast<PieceGotchaType>(5)));
}

TEST_F(DrawsTest, WithNoHeroOpenedABookDrawGivesTheCaptainANewSkillHoldingTheDraw) {
    engine::Random::Seed(7);
    HeroSkillBook book =
        SkillBookGotchaModel::MakeReward(SkillBookGotchaType::Premium, SKillBookGenType::GemGacha);
    EXPECT_EQ(book.HeroType(), 100);
    EXPECT_EQ(book.HeroTier(), 100);
    EXPECT_EQ(book.Amount(), 30);
    const HeroSkill& skill = Skills().Get(book.Index());
    // The test never calls Earn, so these 30 books show that MakeReward has already put the draw
    // into the skill record. Having books doesn't raise the level, which stays 0 until they are
    // spent.
    EXPECT_EQ(skill.BookAmount.Value(), 30);
    EXPECT_EQ(skill.SkillLevel.Value(), 0);
    EXPECT_EQ(Skills().m_skills.size(), 1u);
}

TEST_F(DrawsTest, WeightsBecomeSharesOfTheirSum) {
    const std::vector<HeroPieceGotchaModel::ProbElement> elements{{0, 0, 1}, {1, 0, 1}, {2, 0, 2}};
    EXPECT_FLOAT_EQ(elements[0].GetRatio(4), 25.0f);
    EXPECT_FLOAT_EQ(elements[1].GetRatio(4), 25.0f);
    EXPECT_FLOAT_EQ(elements[2].GetRatio(4), 50.0f);
    // Faces 0..2499, 2500..4999 and 5000..9999 of the 10000-face dice.
    engine::Random::ScriptInts({2499, 2500, 5000});
    // Each choice uses up one scripted number. 2499 is the last face of the first share and 2500
    // the first face of the second, so a limit shifted by one face would change a result.
    EXPECT_EQ(HeroPieceGotchaModel::RandomChoose(elements).Type, 0);
    EXPECT_EQ(HeroPieceGotchaModel::RandomChoose(elements).Type, 1);
    EXPECT_EQ(HeroPieceGotchaModel::RandomChoose(elements).Type, 2);
}

TEST_F(DrawsTest, ABoxOnlyGivesTheTiersItAdmits) {
    // Opens the same hero in all five tiers, so a tier missing from the draws is held back by the
    // box and not by the hero being closed.
    for (int32_t tier = 0; tier < 5; ++tier) {
        OpenHero(3, tier);
    }
    engine::Random::Seed(11);
    std::set<int32_t> normal;
    std::set<int32_t> dia;
    for (int32_t i = 0; i < 300; ++i) {
        normal.insert(static_cast<int32_t>(HeroPieceGotchaModel::MakeReward(PieceGotchaType::Normal).Type()));
        dia.insert(static_cast<int32_t>(HeroPieceGotchaModel::MakeReward(PieceGotchaType::Dia).Type()));
    }
    const int32_t s = static_cast<int32_t>(ZrResource::PieceType(3, 3));
    const int32_t ss = static_cast<int32_t>(ZrResource::PieceType(3, 4));
    EXPECT_EQ(normal.count(s) + normal.count(ss), 0u);
    // A set counts each key as 0 or 1, so the sum 2 means that both high tiers came up at least
    // once in the 300 draws. The fixed seed keeps this from failing by chance.
    EXPECT_EQ(dia.count(s) + dia.count(ss), 2u);
    EXPECT_EQ(HeroPieceGotchaModel::MakeReward(PieceGotchaType::Gold).Amount(), 30);
}

TEST_F(DrawsTest, WithOnlyTheCaptainEveryPieceIsTheCaptainsAndACleanClearAlwaysDrops) {
    engine::Random::Seed(3);
    for (int32_t i = 0; i < 20; ++i) {
        std::optional<ZrResource> piece = HeroPieceDropModel::GetDropHeroPiece(true, false);
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(piece->Type(), ZrResourceTypes(83));
        EXPECT_EQ(piece->Amount(), 1);
        EXPECT_EQ(HeroPieceGotchaModel::MakeReward(PieceGotchaType::Normal).Type(), ZrResourceTypes(83));
    }
    // The repeat chance (25 %) applies even to a cleared floor: the top face misses it.
    engine::Random::ScriptInts({CommonHeader::Dungeon().PieceDropProbability_Repeat.DiceSize() - 1});
    EXPECT_FALSE(HeroPieceDropModel::GetDropHeroPiece(true, true).has_value());
}

}  // namespace
}  // namespace game
