/*
 * Checks the rule tables behind CommonHeader: weighted draws, prices, entry conditions, drops,
 * rewards and missions. Inputs from the rest of the game arrive through hooks, draws are fed by
 * scripted numbers, and floors and resources come from shared status objects. Since these outlive
 * a test, the fixture resets the status and the script before each test and removes its hooks
 * afterwards. Expected values mostly sit on either side of a limit, so a band or condition that
 * moves by one is noticed.
 */
#include "game/balance/common_header.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/common_status.h"

namespace game {
namespace {

using T = ZrResourceTypes;

// Gives a test a fresh status and an empty random script. A test adds its hooks to the shared
// handle list, so TearDown can drop them together.
class CommonHeaderTest : public ::testing::Test {
protected:
    // The script is cleared here as well as in TearDown, so numbers left by another test in the
    // same process cannot steer the first draw.
    void SetUp() override {
        CommonStatus::Instance().Initialize();
        engine::Random::ClearScript();
    }
    // Hooks capture locals of the test body by reference. They have to go before another test can
    // call them.
    void TearDown() override {
        installed.RemoveAll();
        engine::Random::ClearScript();
    }

    // The stand-in inputs a test installs, removed after it.
    framework::HookHandles installed;

    // Each scripted face in turn through pick.
    template <typename Pick>
    static std::vector<int32_t> Picks(std::deque<int32_t> faces, Pick pick) {
        // The count is taken before the move, since a moved-from deque has no size to rely on.
        const size_t count = faces.size();
        engine::Random::ScriptInts(std::move(faces));
        std::vector<int32_t> picks;
        for (size_t i = 0; i < count; ++i) {
            picks.push_back(pick());
        }
        return picks;
    }
};

// The features are shared by the whole process, so the count has to be 1 whether this test or an
// earlier one touched them first.
TEST_F(CommonHeaderTest, EveryFeatureIsBuiltOnceOnFirstUse) {
    CommonHeader::Hero();
    CommonHeader::Attendance();
    CommonHeader::WarTower();
    EXPECT_EQ(CommonHeader::BuildCount(), 1);
    EXPECT_EQ(CommonHeader::Hero().NoviceSpeed.Value(), 100);
    // A quarter of the value passed in: 1000 gives 250.
    EXPECT_EQ(CommonHeader::Hero().DamageManipulation.Get(int64_t{1000}), 250);
    EXPECT_EQ(CommonHeader::Captain().MaxRuneEffect[3].Denominator(), 100000);  // keeps its parts
    // The ratio is 2.5, but it is held as 250000 over 100000 and not reduced to 5 over 2, so code
    // may read the parts on their own.
    EXPECT_EQ(CommonHeader::Captain().MaxRuneEffect[3].Numerator(), 250000);
}

TEST_F(CommonHeaderTest, WeightedPicksFollowTheirBands) {
    CommonHeader_DungeonBoss& boss = CommonHeader::DungeonBoss();
    // The faces are band edges: 3499 is the last to give grade 0 and 3500 the first to give grade
    // 1, while 9500 to 9999 gives grade 4.
    EXPECT_EQ(Picks({0, 3499, 3500, 9499, 9500, 9999},
                    [&] { return boss.ChooseRewardGrade(DungeonBossRewardType::Gold); }),
              (std::vector<int32_t>{0, 0, 1, 3, 4, 4}));
    EXPECT_EQ(boss.NumberOfGrade(DungeonBossRewardType::RedStone), 5);
    // A value outside the enum has no grades, and choosing one for it yields 0 instead of reading
    // past a table.
    EXPECT_EQ(boss.NumberOfGrade(static_cast<DungeonBossRewardType>(7)), 0);
    EXPECT_EQ(boss.ChooseRewardGrade(static_cast<DungeonBossRewardType>(7)), 0);

    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    // The lowest level here is 3, not 0: 4999 still gives 3, 5000 to 7999 gives 4, and 8000 starts
    // level 5.
    EXPECT_EQ(Picks({4999, 5000, 7999, 8000, 9999},
                    [&] { return gotcha.RuneLevel(RuneGotchaType::Premium, true); }),
              (std::vector<int32_t>{3, 4, 4, 5, 5}));
    // Level 0 ends at 4199 and level 5 begins at 9900, so the top level takes the last hundred
    // faces up to 9999.
    EXPECT_EQ(Picks({4199, 4200, 9899, 9900},
                    [&] { return gotcha.EquipLevel(EquipmentGotchaType::Normal, false); }),
              (std::vector<int32_t>{0, 1, 4, 5}));
    EXPECT_EQ(Picks({8499, 8500, 9999}, [&] { return gotcha.PetGenerateLevel(); }),
              (std::vector<int32_t>{0, 1, 2}));
    // Face 5999 is the last for tier index 0, and 6000 the first for tier index 1.
    EXPECT_EQ(Picks({5999, 6000}, [&] { return Index(CommonHeader::HeroSkill().ChooseTier()); }),
              (std::vector<int32_t>{0, 1}));
}

TEST_F(CommonHeaderTest, ItemDrawPricesFollowTheHighestLevelUpToTheLastRow) {
    int32_t highest = 0;
    // The hook ignores the kind of item, so runes, pets and equipment see the same highest level.
    // It reads the variable by reference, which lets the loop below change the level without
    // installing again.
    installed += CommonHeader::Inputs().HighestItemLevel.Install([&](DrawnItemKind) { return highest; });
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    // The price holds at 200 through level 5 and is 8 lower at level 6. Level 19 fits the same
    // step: 200 - 14 × 8 = 88. Level 40 lies past the last row and keeps that row's price.
    const std::vector<std::pair<int32_t, int64_t>> runePremium = {
        {0, 200}, {5, 200}, {6, 192}, {19, 88}, {40, 88}};
    for (const auto& [level, gems] : runePremium) {
        highest = level;
        const ZrResource price = gotcha.Price(RuneGotchaType::Premium);
        EXPECT_EQ(price.Type(), T::Gem);
        EXPECT_EQ(price.Amount(), gems) << "level " << level;
    }
    highest = 14;
    EXPECT_EQ(gotcha.Price(PetGotchaType::PremiumX10).Amount(), 1824);
    EXPECT_EQ(gotcha.Price(EquipmentGotchaType::PremiumDaily).Amount(), 160);
    EXPECT_EQ(gotcha.Price(PieceGotchaType::Dia).Amount(), 100);
    // The source of the draw decides the currency as well as the amount. A book that comes from a
    // drop is not bought, so it has no price at all, which differs from a price of zero.
    EXPECT_EQ(gotcha.Price(SkillBookGotchaType::PremiumDaily, SKillBookGenType::BlackGoldGacha)->Type(),
              T::BlackGold);
    EXPECT_EQ(gotcha.Price(SkillBookGotchaType::Normal, SKillBookGenType::GemGacha)->Amount(), 50);
    EXPECT_FALSE(gotcha.Price(SkillBookGotchaType::Normal, SKillBookGenType::Drop).has_value());
}

TEST_F(CommonHeaderTest, PieceExchange) {
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    // The two numbers of a pair set the rate: 100 to 80 is 5 to 4 within a tier, and 15 to 10 is 3
    // to 2 towards a higher one.
    const auto same = gotcha.SameTierExchange(ExchangeStep::Step20);
    EXPECT_EQ(same.first.Value(), 100);
    EXPECT_EQ(same.second.Value(), 80);
    const auto higher = gotcha.HigherTierExchange(ExchangeStep::Step5);
    EXPECT_EQ(higher.first.Value(), 15);
    EXPECT_EQ(higher.second.Value(), 10);
    EXPECT_EQ(gotcha.HigherTierPrice(3, ExchangeStep::Step5).Amount(), 8000000);
    EXPECT_EQ(gotcha.SameTierPrice(0, ExchangeStep::Step1).Amount(), 50000);
    EXPECT_EQ(gotcha.RewardAmount(RuneGotchaType::PremiumX10), 10);
}

TEST_F(CommonHeaderTest, GameModeRules) {
    CommonHeader_HouseUpgrade& store = CommonHeader::StoreUpgrade();
    // Each further try adds half of the base price: 1000, then 1500, then 2000 for the third.
    EXPECT_EQ(store.TryPrice(1, 1000).Amount(), 1000);
    EXPECT_EQ(store.TryPrice(2, 1000).Amount(), 1500);
    EXPECT_EQ(store.TryPrice(3, 1000).Amount(), 2000);

    // World battle opens at floor value 149 and the store at 199. The value just below each limit
    // is listed too, so a comparison that is off by one fails.
    const std::vector<std::tuple<int32_t, bool, bool>> floors = {
        {148, false, false}, {149, false, true}, {198, false, true}, {199, true, true}};
    for (const auto& [floor, storeOpen, worldOpen] : floors) {
        // The entry checks read the floor from the shared status at the time of the call, so
        // setting it here is enough.
        CommonStatus::Instance().DungeonFloor.SetValue(floor);
        EXPECT_EQ(store.CanEnter(), storeOpen) << floor;
        EXPECT_EQ(CommonHeader::WorldBattle().CanEnterWorldBattle(), worldOpen) << floor;
    }

    CommonHeader_WorldBattle& world = CommonHeader::WorldBattle();
    EXPECT_EQ(world.GetRewardType(0), ToResourceType(83));  // the captain alone
    installed += CommonHeader::Inputs().OpenedHeroPieceTypes.Install([] {
        return std::vector<T>{ToResourceType(18), ToResourceType(30)};
    });
    // With the captain's piece there are three candidates, and face 2 takes the last of them, type
    // 30 from the hook.
    engine::Random::ScriptInts({2});
    EXPECT_EQ(world.GetRewardType(0), ToResourceType(30));
    EXPECT_EQ(world.GetRewardType(1), T::FameCoin);
    // Index 4 is one past the last row. The reward type reports that with NumberOfTypes, the
    // pointer getters with null, so a caller has to test for both forms.
    EXPECT_EQ(world.GetRewardType(4), T::NumberOfTypes);
    EXPECT_EQ(world.GetBaseReward(1), 200000);
    EXPECT_EQ(world.GetMax(3)->Value(), 50);
    EXPECT_EQ(world.GetMax(4), nullptr);
    EXPECT_EQ(world.NeedPetPiece(4), nullptr);
}

TEST_F(CommonHeaderTest, KeyDropsStopAtTheCapacity) {
    CommonHeader_ChallengeTower& tower = CommonHeader::Tower();
    ZrResource::Earn(T::TowerKey, 50);  // the capacity at level 0
    // Face 0 would win any draw with a chance above zero, so the refusal comes from the full stock
    // and not from bad luck.
    engine::Random::ScriptInts({0});
    EXPECT_FALSE(tower.TestDrop(true));
    ZrResource::Consume(T::TowerKey, 1);
    // One key below the capacity the draw counts again. The limit is inclusive: 1800 drops a key
    // and 1801 does not.
    engine::Random::ScriptInts({1800, 1801});
    EXPECT_TRUE(tower.TestDrop(true));
    EXPECT_FALSE(tower.TestDrop(true));
    // With false as the argument, face 800 still drops a key.
    engine::Random::ScriptInts({800});
    EXPECT_TRUE(tower.TestDrop(false));

    ZrResource::Earn(T::RaidTicket, 60);
    engine::Random::ScriptInts({0});
    EXPECT_FALSE(CommonHeader::Raid().TestDrop(true));

    // The hook answers true for TicketKey alone, and only once the flag is set. The drop amount is
    // then 2, against 1 for the key without the buff.
    bool buff = false;
    installed += CommonHeader::Inputs().IsBuffActivated.Install(
        [&](BuffTypes type) { return buff && type == BuffTypes::TicketKey; });
    EXPECT_EQ(tower.KeyDropAmount().Amount(), 1);
    buff = true;
    EXPECT_EQ(CommonHeader::Raid().TicketDropAmount().Amount(), 2);
    // Twelve guide missions are enough for the training tower but not for the hunting raid, so the
    // two conditions have different limits.
    installed += CommonHeader::Inputs().GuideMissionCount.Install([] { return 12; });
    EXPECT_TRUE(tower.CanEnterTrainingTower());
    EXPECT_FALSE(CommonHeader::Raid().CanEnterHuntingRaid());
}

TEST_F(CommonHeaderTest, TapGoldRewardsTruncateTheirFloatProducts) {
    // Rewards scale with the tap gold: 1.5 × 4800 = 7200 for grade 0. The road adds 1.5 × 1200 =
    // 1800 to its base of 100000.
    installed += CommonHeader::Inputs().CurrentTouchGoldPure.Install([] { return 1.5f; });
    EXPECT_EQ(CommonHeader::DungeonBoss().GetReward(DungeonBossRewardType::Gold, 0)->Amount(), 7200);
    EXPECT_EQ(CommonHeader::DungeonBoss().GetGoldReward(4)->Amount(), 10800);
    EXPECT_EQ(CommonHeader::DungeonBoss().GetReward(DungeonBossRewardType::Gem, 2)->Amount(), 4);
    // Gem has no grade 5, and the empty optional says so. Callers must check it before reading an
    // amount.
    EXPECT_FALSE(CommonHeader::DungeonBoss().GetReward(DungeonBossRewardType::Gem, 5).has_value());
    EXPECT_EQ(CommonHeader::Decoration().RoadPrice().Amount(), 101800);

    // The first hook is still held in the list, so this relies on the later install taking over
    // the input.
    installed += CommonHeader::Inputs().CurrentTouchGoldPure.Install([] { return 1.0f; });
    CommonHeader_Products& products = CommonHeader::Products();
    // At a tap gold of 1 the amounts show the bare multipliers. IAPGold2 gives 5.5 times and
    // IAPGold3 gives 23 times the 216000 of IAPGold.
    EXPECT_EQ(products.GetResourceReward(ProductTypes::IAPGold)->Amount(), 216000);
    EXPECT_EQ(products.GetResourceReward(ProductTypes::IAPGold2)->Amount(), 1188000);
    EXPECT_EQ(products.GetResourceReward(ProductTypes::IAPGold3)->Amount(), 4968000);
    EXPECT_EQ(products.GetResourceReward(ProductTypes::Gold)->Amount(), 54000);
}

TEST_F(CommonHeaderTest, ProductRewardsArePrivateCopies) {
    CommonHeader_Products& products = CommonHeader::Products();
    std::optional<ZrResource> keys = products.GetResourceReward(ProductTypes::Key);
    ASSERT_TRUE(keys.has_value());
    // Changing the returned reward must not reach the table, or one purchase would raise the
    // reward of later ones. Both the getter and the field still say 50.
    keys->AddAmount(1000);
    EXPECT_EQ(products.GetResourceReward(ProductTypes::Key)->Amount(), 50);
    EXPECT_EQ(products.Key.Amount(), 50);

    std::optional<ZrResourceSet> package = products.GetResourceRewardSet(ProductTypes::IAPTicketKeyPackage);
    ASSERT_TRUE(package.has_value());
    package->Add(T::TowerKey, 1);
    EXPECT_EQ(products.GetResourceRewardSet(ProductTypes::IAPTicketKeyPackage)->Get(T::TowerKey)->Amount(),
              200);
    // Single rewards and sets are answered by separate getters. Asking the wrong one gives an
    // empty optional, not a set of one.
    EXPECT_FALSE(products.GetResourceRewardSet(ProductTypes::Key).has_value());
    EXPECT_FALSE(products.GetResourceReward(ProductTypes::IAPNewbiePackage2).has_value());
    EXPECT_EQ(products.GetResourcePrice(ProductTypes::BuffTicket)->Amount(), 25);
    EXPECT_FALSE(products.GetResourcePrice(ProductTypes::KeyMax).has_value());
    EXPECT_EQ(products.GetIntegerReward(ProductTypes::IAPAutoTouchPackage), 21600);
    // A product without an integer reward gives 0, so here a missing reward cannot be told from a
    // reward of zero.
    EXPECT_EQ(products.GetIntegerReward(ProductTypes::Soul1), 0);
    EXPECT_EQ(products.TouchGold(ProductTypes::IAPTouchGoldPackage2), 75);
    EXPECT_EQ(products.GetEvolutionSkinPrice(2).Amount(), 3000);
}

TEST_F(CommonHeaderTest, MissionAndSkillTables) {
    CommonHeader_DailyMission& missions = CommonHeader::DailyMission();
    // TouchGold and AutoTouch pay out no resource. AutoTouch is measured in buff time instead, and
    // for a resource reward such as Gem the buff time is 0.
    EXPECT_FALSE(missions.ResourceReward(DailyMissionRewardType::TouchGold, true).has_value());
    EXPECT_FALSE(missions.ResourceReward(DailyMissionRewardType::AutoTouch, false).has_value());
    EXPECT_EQ(missions.ResourceReward(DailyMissionRewardType::Soul, false)->Type(), T::SoulStone);
    EXPECT_EQ(missions.BuffTime(DailyMissionRewardType::Gem, true), 0);
    EXPECT_EQ(missions.BuffTime(DailyMissionRewardType::AutoTouch, false), 900);
    // The condition array is indexed by the mission type itself, so reordering that enum without
    // the table would pair missions with wrong limits.
    EXPECT_EQ(missions.GetConditionArray(false)[Index(DailyMissionType::PlayTime)].Value(), 60);

    CommonHeader_HeroSkill& skills = CommonHeader::HeroSkill();
    EXPECT_EQ(skills.ActiveSkillConstValue(HeroSkillType::ActivePowerAttack, HeroSkillTier::Tier5), 0);
    EXPECT_EQ(skills.ActiveSkillConstValue(HeroSkillType::ActiveMultiAttack2, HeroSkillTier::Tier4), 10);
    // A passive skill has no active constant and reads as 0, the same value that the power attack
    // has at tier 5.
    EXPECT_EQ(skills.ActiveSkillConstValue(HeroSkillType::PassiveHPIncrease, HeroSkillTier::Tier1), 0);
    EXPECT_EQ(skills.ActiveSkillCoolTime(HeroSkillType::ActivePowerAttack)->Value(), 5);
    // Passive skills have no cool time, and the getter gives null instead of a zero. The pointer
    // has to be checked before use.
    EXPECT_EQ(skills.ActiveSkillCoolTime(HeroSkillType::PassiveATTIncrease), nullptr);
    // The constant is negative, so 1000 gives -150, a cut of 15 percent.
    EXPECT_EQ(skills.Skill0ConstValue.Get(int64_t{1000}), -150);

    EXPECT_EQ(CommonHeader::Attendance().PremiumRewardAmounts[14].Value(), 500);
    EXPECT_EQ(CommonHeader::BattlePass().Pass3Conditions[24].Value(), 2700);
    EXPECT_EQ(CommonHeader::BattlePass().RewardTypes[2][2], BattlePassRewardType::PremiumEquipGacha);
}

// Depends on the hooks of earlier tests being gone. A tap gold left installed would add to the
// price.
TEST_F(CommonHeaderTest, AMissingInputIsNeutral) {
    // No tap gold model: the road costs its base price alone.
    EXPECT_EQ(CommonHeader::Decoration().RoadPrice().Amount(), 100000);
}

}  // namespace
}  // namespace game
