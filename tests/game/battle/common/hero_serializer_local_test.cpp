// The summary of the local player's heroes: the captain and the opened heroes at their stats for
// the challenge tower.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/battle/common/hero_serializer.h"
#include "game/battle/store_upgrade_status.h"
#include "game/items/item_owners.h"
#include "game/items/rune_status.h"
#include "tests/game/units/units_fixture.h"

namespace game {
namespace {

class HeroSerializerLocalTest : public testing_units::UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        RuneStatus::Instance().Initialize();
        StoreUpgradeStatus::Instance().Initialize();
    }
};

TEST_F(HeroSerializerLocalTest, OnlyTierCHeroesGiveOnlyTheTierCKeyWithTheCaptainCounted) {
    HeroStoreStatus::Instance().Get(0)->Open(0);
    HeroStoreStatus::Instance().Get(1)->Open(0);
    StoreUpgradeStatus::Instance().Get(1)->Level.SetValue(4);

    const HeroSummaryInput input = HeroSerializer::Gather();
    ASSERT_EQ(input.stats.size(), 3u);  // the captain and the two heroes
    EXPECT_EQ(input.stats[0].tierSlot, ItemOwners::CaptainTier);

    const auto summary = nlohmann::json::parse(HeroSerializer::Serialize());
    EXPECT_TRUE(summary.contains("c"));
    EXPECT_FALSE(summary.contains("b"));
    EXPECT_EQ(summary["heros"].size(), 2u);
    EXPECT_EQ(summary["pet"], nlohmann::json::array());
    EXPECT_EQ(summary["hblevel"][1], 4);

    HeroSerializer read(summary.dump());
    ASSERT_EQ(read.GetHeroList().size(), 2u);
    EXPECT_EQ(read.GetHeroList()[1]->Type(), 1);
    EXPECT_EQ(read.GetHeroList()[1]->Tier(), 0);
    EXPECT_GT(read.AverageStat(0)->at(0), 0);  // some damage on average
}

}  // namespace
}  // namespace game
