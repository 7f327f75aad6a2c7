// The battle passes: levels reached by their counters, free and bought rewards taken once, and a
// late purchase paying every level already reached.
#include "game/progression/economy/battle_pass_model.h"

#include <gtest/gtest.h>

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/buff_model.h"
#include "game/progression/economy/purchase_model.h"
#include "game/progression/package_status.h"
#include "tests/game/progression/economy/economy_fixture.h"
#include "tests/game/session/known_save_state.h"

namespace game {
namespace {

using P = ProductTypes;
using T = BattlePassRewardType;

// These tests call the model directly on a reset save. They set the counters in CommonStatus by
// hand instead of playing up to them.
class BattlePassTest : public ::testing::Test {
protected:
    void SetUp() override { known_save_state::ResetAll(); }
    // Sets the saved mark of the bought pass without going through a purchase, so that whatever is
    // paid afterwards comes from TakeRewards.
    static void Buy(P pass) { PackageStatus::Instance().ConsumeMarker(pass)->Set(); }
    // In the amounts, -1 means that the pass has no reward of this type, while 0 means that it has
    // one but nothing was paid this time.
    static int64_t At(const BattlePassModel::Amounts& amounts, T type) {
        return amounts[static_cast<size_t>(type)];
    }
    static CommonStatus& Status() { return CommonStatus::Instance(); }
};

TEST_F(BattlePassTest, FloorFiftyReachesTheFirstLevelOfPassOneAndASecondTakePaysNothing) {
    // One floor below the first threshold: no level is reached, and so no reward waits.
    Status().DungeonFloor.SetValue(49);
    EXPECT_EQ(BattlePassModel::Progress(P::BattlePass1), 0);
    EXPECT_FALSE(BattlePassModel::HasReward());
    Status().DungeonFloor.SetValue(50);
    EXPECT_EQ(BattlePassModel::Progress(P::BattlePass1), 1);
    EXPECT_TRUE(BattlePassModel::HasReward(P::BattlePass1));
    // Bought before the first take, so the free and the premium reward of level 1 arrive in the
    // same call.
    Buy(P::BattlePass1);

    const BattlePassModel::Amounts paid = BattlePassModel::TakeRewards(P::BattlePass1);
    EXPECT_EQ(At(paid, T::AutoTouch), 1200);
    EXPECT_EQ(At(paid, T::Gem), 100);
    EXPECT_EQ(At(paid, T::Soul), 100);
    EXPECT_EQ(At(paid, T::PremiumRuneGacha), -1) << "pass 1 has no ticket rewards";
    EXPECT_EQ(At(paid, T::PremiumEquipGacha), -1);
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 100);
    EXPECT_EQ(BuffModel::RemainTime(BuffTypes::AutoTouch), 1200);

    const BattlePassModel::Amounts again = BattlePassModel::TakeRewards(P::BattlePass1);
    // These are 0 and not -1, since the pass still has such rewards but they have been taken.
    EXPECT_EQ(At(again, T::AutoTouch), 0);
    EXPECT_EQ(At(again, T::Gem), 0);
    EXPECT_EQ(At(again, T::Soul), 0);
    EXPECT_FALSE(BattlePassModel::HasReward());
}

TEST_F(BattlePassTest, APassBoughtAfterTenLevelsPaysTheirPremiumRowsAndNoFreeRowAgain) {
    for (const auto& [pass, ticket] :
         {std::pair{P::BattlePass2, T::PremiumRuneGacha}, std::pair{P::BattlePass3, T::PremiumEquipGacha}}) {
        // The second pass needs a fresh save, or the gems and taken rows of the first would still
        // be there.
        known_save_state::ResetAll();
        // Index 9 is the tenth threshold. Copying it into the pass's own counter reaches level 10
        // exactly, whatever the threshold's value is.
        BattlePassModel::ConditionTarget(pass)->SetValue((*BattlePassModel::Conditions(pass))[9].Value());
        EXPECT_EQ(BattlePassModel::Progress(pass), 10);
        const BattlePassModel::Amounts free = BattlePassModel::TakeRewards(pass);
        // Each of the ten levels has a free reward of 20 souls, 200 in all.
        EXPECT_EQ(At(free, T::Soul), 10 * 20);
        EXPECT_EQ(At(free, T::Gem), 0) << "not bought";
        EXPECT_EQ(At(free, T::AutoTouch), -1) << "passes 2 and 3 have no auto touch";
        // Here gems are listed although the pass is not bought, unlike in TakeRewards, which paid
        // 0 of them. A caller must not read this amount as one that can be taken now.
        EXPECT_EQ(BattlePassModel::CanTakeRewards(pass).first[static_cast<size_t>(T::Gem)], 10 * 150)
            << "the guide shows what buying pays at once";

        Buy(pass);
        EXPECT_TRUE(BattlePassModel::HasReward(pass));
        // The free and the premium rows keep separate records of what was taken. Ten levels
        // therefore still owe 1500 gems and ten tickets, while the souls taken before stay at 0.
        const BattlePassModel::Amounts premium = BattlePassModel::TakeRewards(pass);
        EXPECT_EQ(At(premium, T::Gem), 10 * 150);
        EXPECT_EQ(At(premium, ticket), 10);
        EXPECT_EQ(At(premium, T::Soul), 0) << "the free rows were taken before";
    }
}

TEST_F(BattlePassTest, ACounterBeyondTheLastThresholdReachesTwentyFiveAndOtherProductsHaveNoPass) {
    // Far above the thresholds, the level stops at 25, the number of rows, so it never points past
    // the last one.
    Status().TowerFloor.SetValue(100000);
    EXPECT_EQ(BattlePassModel::Progress(P::BattlePass2), 25);
    EXPECT_EQ(BattlePassModel::GetRewards(P::BattlePass2)->size(), 25u);
    // A product that is no pass gives an empty optional, a null counter or level 0, depending on
    // the call, so callers have to check the first two before use.
    EXPECT_FALSE(BattlePassModel::GetRewards(P::IAPGem1).has_value());
    EXPECT_EQ(BattlePassModel::ConditionTarget(P::Soul1), nullptr);
    EXPECT_EQ(BattlePassModel::Progress(P::IAPGem1), 0);
}

// Played through the composition root: the dungeon's saved floor reaching 50 pays pass 1 once,
// and buying the pass then pays its premium row once.
class BattlePassPlayTest : public EconomyTest {};

TEST_F(BattlePassPlayTest, FloorFiftyPaysPassOneOnceAndTheBoughtPassItsPremiumRowOnce) {
    CommonStatus::Instance().DungeonFloor.SetValue(50);
    EXPECT_TRUE(BattlePassModel::HasReward());
    // The free row pays before anything is bought, and the second call shows that it pays once.
    EXPECT_EQ(BattlePassModel::TakeRewards(P::BattlePass1)[static_cast<size_t>(T::AutoTouch)], 1200);
    EXPECT_EQ(BattlePassModel::TakeRewards(P::BattlePass1)[static_cast<size_t>(T::AutoTouch)], 0);
    EXPECT_FALSE(BattlePassModel::HasReward());

    // This time the pass is bought through the purchase result, which has to leave the same mark
    // that Buy sets in the tests above.
    PurchaseModel::IAPPurchaseResult(P::BattlePass1, true);
    EXPECT_TRUE(BattlePassModel::HasReward());
    EXPECT_EQ(BattlePassModel::TakeRewards(P::BattlePass1)[static_cast<size_t>(T::Gem)], 100);
    EXPECT_EQ(BattlePassModel::TakeRewards(P::BattlePass1)[static_cast<size_t>(T::Gem)], 0);
    // The balance equals the one premium reward, so neither the purchase itself nor the second
    // take added gems.
    EXPECT_EQ(ZrResource::Value(ZrResourceTypes::Gem), 100);
}

}  // namespace
}  // namespace game
