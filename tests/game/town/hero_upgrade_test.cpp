// What the hero popups buy: the lowest level of a tier (ties keep the earlier row, a hero's equal
// levels pick ATT), a hero's purchase refused by its conditions and by each currency's shortage,
// and a reinforcement telling the village's piece marks.
#include "game/town/hero_upgrade.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/battle/hero.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/units/captain_model.h"
#include "tests/game/ports/recording_views.h"
#include "tests/game/units/units_fixture.h"
#include "tests/support/starting_state.h"

namespace game {
namespace {

using testing_support::SetHeld;

// Adds two shortcuts to the units fixture: one sets gold levels directly without a purchase, the
// other answers the decoration point question with a fixed number.
class HeroUpgradeTest : public testing_units::UnitsFixture {
protected:
    static void SetLevels(Hero& hero, int32_t att, int32_t hp) {
        HeroUpgrade::GoldLine(hero, HeroStatLine::ATT)->SetLevel(att);
        HeroUpgrade::GoldLine(hero, HeroStatLine::HP)->SetLevel(hp);
    }
    // Decoration points as the links answer them.
    void Points(int32_t points) {
        // The number is captured by value because the hook is called after this method has
        // returned. The handle goes into installed, which keeps the hook in place.
        installed += Model().Links().DecorationPoint.Install([points] { return points; });
    }
};

TEST_F(HeroUpgradeTest, TheLowestLevelKeepsTheEarlierRowAndATTOnTies) {
    // Types 1 and 2 stay closed, so the rows are the captain, type 0 and type 3. The expected
    // index is a position in that list, not a hero type: type 3 is index 2.
    Status(0, 0).Open();
    Status(3, 0).Open();
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> levels;  // captain, type 0, type 3: (ATT, HP)
        int32_t index;
        HeroStatLine line;
        int32_t level;
    };
    // In the last case the captain's lowest is 4, type 0 has ATT 3 and type 3 has HP 3. The 3 of
    // type 0 comes first and the later equal one does not replace it, so the choice is index 1
    // with ATT.
    const std::vector<Case> cases = {
        {"all equal: the captain's ATT", {{0, 0}, {0, 0}, {0, 0}}, 0, HeroStatLine::ATT, 0},
        {"the lowest HP of the last row", {{5, 5}, {2, 2}, {2, 1}}, 2, HeroStatLine::HP, 1},
        {"a tie with the captain keeps the captain", {{3, 3}, {3, 3}, {3, 3}}, 0, HeroStatLine::ATT, 3},
        {"HP below ATT wins within a hero", {{4, 2}, {2, 2}, {6, 6}}, 0, HeroStatLine::HP, 2},
        {"a later equal level does not win", {{4, 4}, {3, 5}, {5, 3}}, 1, HeroStatLine::ATT, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Hero>> rows = HeroUpgrade::TierRows(0);
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_EQ(rows[0]->HeroIndex(), CaptainModel::DataIndex) << "the captain's row is first";
        ASSERT_EQ(rows[1]->Type(), 0);
        ASSERT_EQ(rows[2]->Type(), 3);
        for (size_t i = 0; i < rows.size(); ++i) {
            // Both lines of every row are written in each case, so no level from the case before
            // can decide the choice.
            SetLevels(*rows[i], c.levels[i].first, c.levels[i].second);
        }
        const std::optional<HeroUpgrade::MinLevelChoice> choice = HeroUpgrade::ChooseMinLevel(rows);
        ASSERT_TRUE(choice.has_value()) << c.what;
        EXPECT_EQ(choice->index, c.index) << c.what;
        EXPECT_EQ(choice->line, c.line) << c.what;
        EXPECT_EQ(choice->level, c.level) << c.what;
    }
    // With no rows there is nothing to choose, so the optional is empty and callers have to check
    // it before reading.
    EXPECT_FALSE(HeroUpgrade::ChooseMinLevel({}).has_value());
}

TEST_F(HeroUpgradeTest, APurchaseIsRefusedByItsConditionsAndByItsCurrency) {
    // C to A cost gold, S soul stones, SS gems; above C the two lower tiers must be reinforced.
    Status(0, 0).Open();
    // Opens and reinforces type 1 up to tier 2, so that its tier 3 meets the conditions and can be
    // refused only for its price.
    for (int32_t tier = 0; tier <= 2; ++tier) {
        Status(1, tier).Open();
        Status(1, tier).ReinforceLevel().SetValue(100);
    }
    // With the highest possible points, decoration points cannot be what refuses a purchase below.
    Points(std::numeric_limits<int32_t>::max());
    SetHeld(ZrResourceTypes::Gold, 0);
    SetHeld(ZrResourceTypes::SoulStone, 0);
    SetHeld(ZrResourceTypes::Gem, 0);
    struct Case {
        const char* what;
        int32_t type, tier;
        std::string reason;
    };
    // An empty reason means a condition refused the hero; a currency shortage carries its own key.
    // The rows differ in type and tier, so each one reaches a different check.
    const std::vector<Case> cases = {
        {"open already", 0, 0, ""},
        {"its lower tier not reinforced", 0, 1, ""},
        {"gold short", 2, 0, HeroUpgrade::kGoldShort},
        {"soul stones short", 1, 3, HeroUpgrade::kSoulShortAskBuy},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Hero> hero = Hero::Make(c.type, c.tier);
        const CheckResult check = HeroUpgrade::CheckPurchase(*hero);
        EXPECT_FALSE(check) << c.what;
        EXPECT_EQ(check.ReasonKey(), c.reason) << c.what;
    }
    // Tier 4 looks at the tiers below it, so tier 3 must also be open and reinforced before the
    // gem price becomes the deciding check.
    Status(1, 3).Open();
    Status(1, 3).ReinforceLevel().SetValue(100);
    std::shared_ptr<Hero> ss = Hero::Make(1, 4);
    EXPECT_TRUE(HeroUpgrade::CheckPurchase(*ss).RefusedFor(HeroUpgrade::kGemShort));
    EXPECT_FALSE(HeroUpgrade::Purchase(*ss));
    EXPECT_FALSE(ss->Status().IsOpened()) << "a refused purchase opens nothing";

    // Holding exactly the price makes the later 0 prove that the full amount was taken, and that
    // having just enough is accepted.
    SetHeld(ZrResourceTypes::Gem, ss->Data().BuildPrice()->Amount());
    // Created after the refused attempt, so the count below belongs to the successful purchase.
    testing_views::RecordingViews views;
    EXPECT_TRUE(HeroUpgrade::Purchase(*ss));
    EXPECT_TRUE(ss->Status().IsOpened());
    EXPECT_EQ(testing_support::Held(ZrResourceTypes::Gem), 0);
    EXPECT_EQ(views.Count("store cell 1"), 1);
}

TEST_F(HeroUpgradeTest, AReinforcementPaysPiecesAndGoldAndTellsTheVillageOnlyWhenBought) {
    Status(0, 0).Open();
    std::shared_ptr<Hero> hero = Hero::Make(0, 0);
    testing_views::RecordingViews views;
    SetHeld(ZrResourceTypes::Gold, 0);
    EXPECT_FALSE(HeroUpgrade::BuyReinforce(*hero));
    EXPECT_EQ(views.Count("pieces"), 0);
    // A copy of the whole price, pieces and gold, is earned, so the purchase can be paid exactly
    // and the pieces end at 0.
    ZrResourceSet price = *hero->ReinforceUpgradable()->Price();
    price.Earn();
    const int32_t before = hero->ReinforceUpgradable()->Level();
    // Read after the price is earned, so that a piece mark told by the earning itself is not taken
    // for one told by the purchase.
    const int told = views.Count("pieces");
    EXPECT_TRUE(HeroUpgrade::BuyReinforce(*hero));
    EXPECT_EQ(hero->ReinforceUpgradable()->Level(), before + 1);
    EXPECT_EQ(views.Count("pieces"), told + 1);
    EXPECT_EQ(testing_support::Held(hero->PieceType()), 0);
}

}  // namespace
}  // namespace game
