// Reward texts: what each key grants, the order of the message lines and which steps run.
#include "game/progression/economy/coupon_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/items/rune_status.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/package_status.h"
#include "game/units/hero_store_status.h"
#include "tests/game/progression/economy/economy_fixture.h"
#include "tests/support/expected_errors.h"

namespace game {
namespace {

using R = ZrResourceTypes;

// Works on a freshly loaded play with the game's text table, since the rewards reach into many
// models and the messages are built from real texts.
class CouponManagerTest : public EconomyTest {
protected:
    // The text must be valid JSON, as the parse result is used unchecked. An empty result means
    // that nothing was worth a line.
    static std::optional<std::string> Apply(const std::string& text) {
        return CouponManager::Apply(*framework::ZrJson::ParseJson(text));
    }
    // One line more than there are line breaks, and 0 when there is no message at all.
    static int Lines(const std::optional<std::string>& message) {
        if (!message) {
            return 0;
        }
        int lines = 1;
        for (char c : *message) {
            lines += c == '\n' ? 1 : 0;
        }
        return lines;
    }
};

TEST_F(CouponManagerTest, TheRewardTextsOfTheGameGrantWhatTheyNameWithOneLineEach) {
    struct Case {
        const char* text;
        int32_t floor;
        R type;
        int64_t granted;
        int32_t counted;
        int lines;
    };
    // gold_stage pays floor * value / 100000: floor 300 with 200000 gives 600, and floor 0 gives
    // nothing. In the fourth case 10 and 5 * 100000 / 100000 make 15 gold in one shared line,
    // though two keys are counted. The key "result" is not counted, and a negative amount is
    // counted but neither granted nor shown.
    const Case cases[] = {
        {R"({"gem_add": 50})", 0, R::Gem, 50, 1, 1},
        {R"({"gold_stage": 200000})", 300, R::Gold, 600, 1, 1},
        {R"({"gold_stage": 200000})", 0, R::Gold, 0, 1, 0},
        {R"({"gold_add": 10, "gold_stage": 100000})", 5, R::Gold, 15, 2, 1},
        {R"({"result": 1, "gem_add": 100})", 0, R::Gem, 100, 1, 1},
        {R"({"redstone_add": -5})", 0, R::RedStone, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case needs its own fresh play, because the floor and the resources of the one
        // before would carry over.
        fresh_play::Reset();
        CommonStatus::Instance().DungeonFloor.SetValue(c.floor);
        const int64_t before = ZrResource::Value(c.type);
        const std::optional<std::string> message = Apply(c.text);
        EXPECT_EQ(ZrResource::Value(c.type) - before, c.granted) << c.text;
        EXPECT_EQ(CouponManager::rewardCount, c.counted) << c.text;
        EXPECT_EQ(Lines(message), c.lines) << c.text;
    }
}

TEST_F(CouponManagerTest, ABuffAfterAGemComesSecondAndAHeroKeyOpensItsHeroOnce) {
    // The buff stands first in the text, yet the gem line comes first in the message, so the order
    // of the lines does not follow the order of the keys.
    const std::optional<std::string> message = Apply(R"({"autotouch_buff": 1800, "gem_add": 5})");
    ASSERT_EQ(Lines(message), 2);
    EXPECT_LT(message->find("5"), message->find("1800")) << *message;
    EXPECT_TRUE(BuffModel::IsActivated(BuffTypes::AutoTouch));

    ASSERT_FALSE(HeroStoreStatus::IsPurchased(3, 2));
    EXPECT_EQ(Lines(Apply(R"({"hero_3_2": 1})")), 1);
    EXPECT_TRUE(HeroStoreStatus::IsPurchased(3, 2));
    // An open hero is not paid for in another way: the call gives no message.
    EXPECT_EQ(Apply(R"({"hero_3_2": 1})"), std::nullopt) << "already open: nothing, no line";
    // A tier that is no number, a store outside the range and one part too many are all skipped
    // without stopping the rest.
    EXPECT_EQ(Apply(R"({"hero_3_x": 1, "hero_13_0": 1, "hero_1_2_3": 1})"), std::nullopt);
    // The count is 3 despite the earlier calls in this test, so it starts again with each Apply.
    EXPECT_EQ(CouponManager::rewardCount, 3) << "malformed hero keys count and grant nothing";
}

TEST_F(CouponManagerTest, RunesAreMadeUncountedAndRefusedBeyondAThousand) {
    // The refusal of 1001 logs an error. It is announced here, and the object has to live until
    // that last call.
    testing_support::ExpectedErrors expected{"at most 1000 are made"};
    const size_t before = RuneStatus::Instance().GetRunes().size();
    const std::optional<std::string> message = Apply(R"({"zrrune": 3})");
    EXPECT_EQ(RuneStatus::Instance().GetRunes().size(), before + 3);
    EXPECT_EQ(CouponManager::rewardCount, 0) << "zrrune is not counted";
    ASSERT_EQ(Lines(message), 1);
    EXPECT_NE(message->find("3"), std::string::npos);
    EXPECT_EQ(Apply(R"({"zrrune": 0})"), std::nullopt) << "no runes, no line";
    EXPECT_EQ(Apply(R"({"zrequip": 1001})"), std::nullopt) << "too many: refused";
}

TEST_F(CouponManagerTest, ATouchGoldKeyGrantsThePackageOnceAndSetsItsBit) {
    // The key grants the package as a purchase would: the bought mark, 75 gems and a touch gold
    // value of 35.
    EXPECT_EQ(Lines(Apply(R"({"touchgold1": 1})")), 1);
    EXPECT_TRUE(PackageStatus::Instance().ConsumeMarker(ProductTypes::IAPTouchGoldPackage1)->IsSet());
    EXPECT_EQ(ZrResource::Value(R::Gem), 75);
    EXPECT_EQ(PackageModel::GetTouchGold(), 35);
    // The mark set by the first call stops the second one, so the gems stay at 75.
    EXPECT_EQ(Apply(R"({"touchgold1": 1})"), std::nullopt) << "bought already: silent";
    EXPECT_EQ(ZrResource::Value(R::Gem), 75);
}

}  // namespace
}  // namespace game
