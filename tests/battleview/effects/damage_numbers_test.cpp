// Damage numbers: where they start, how they move, when they leave, how they look.
#include <gtest/gtest.h>

#include "battleview/effects/damage_numbers.h"
#include "game/ports/dungeon_view_port.h"
#include "game/ports/screen_port.h"
#include "tests/battleview/effects/effects_fixture.h"

namespace battleview {
namespace {

// The dungeon view's panel and start point, and the screen shown.
struct StandInDungeon : game::ScreenPort, game::DungeonViewPort {
    // The start point is a child of the panel, so its local position is in the same space as the
    // numbers' own, and the tests can compare the two directly.
    explicit StandInDungeon(engine::Transform* panel) : panel(panel) {
        start = engine::GameObject::Create("DungeonDamageEffectPosition", panel)->transform();
        start->SetLocalPosition({120.0f, 200.0f, 0.0f});
        installed += game::ScreenPort::Install(*this);
        installed += game::DungeonViewPort::Install(*this);
    }
    game::ScreenStage CurrentScreen() override { return screen; }
    engine::Transform* EffectPanel() override { return panel; }
    engine::Transform* DungeonDamageEffectPosition() override { return start; }

    engine::Transform* panel;
    engine::Transform* start;
    game::ScreenStage screen = game::ScreenStage::Dungeon;
    framework::HookHandles installed;
};

class DamageNumbersTest : public testing::EffectsFixture {
protected:
    DamageNumbersTest() {
        // The expected starts below are worked out from this point: x stays -100, and heights are
        // given as 50 plus the effect's own offset.
        guide = engine::GameObject::Create("Guide", panel)->transform();
        guide->SetLocalPosition({-100.0f, 50.0f, 0.0f});
    }
    engine::Transform* guide = nullptr;
};

TEST_F(DamageNumbersTest, ATowerNumberDriftsRisesFallsAndLeavesWhenItsFadeReachesZero) {
    for (const bool fromEnemy : {false, true}) {
        TowerDamageEffect* number =
            TowerDamageEffect::Show(10, false, fromEnemy, guide, panel, game::PetAttackType::None);
        ASSERT_NE(number, nullptr);
        const engine::Vector3 start = number->transform()->LocalPosition();
        EXPECT_EQ(start.x, -100.0f);
        // The starting height varies within a range whose upper end is excluded, so it is tested
        // by bounds, and the movement below is measured from the start actually read.
        EXPECT_GE(start.y, 50.0f + 30.0f);
        EXPECT_LT(start.y, 50.0f + 120.0f);
        TowerDamageEffect::DoUpdateParallel(testing::kJobFrame);
        const engine::Vector3 first = number->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(first.x - start.x, fromEnemy ? -4.5f : 4.5f);
        EXPECT_FLOAT_EQ(first.y - start.y, 11.2f);
        // Before 0.2 s the fade has not begun; it reaches 0 in the frame that sums 0.5 s.
        for (int frame = 1; frame < 5; ++frame) {
            TowerDamageEffect::DoUpdateParallel(testing::kJobFrame);
        }
        // Five steps have run by now, the one before the loop and four in it; the count below goes
        // on from 5 so that it covers the number's whole life.
        EXPECT_EQ(number->testAlpha, 1.0f);
        int frames = 5;
        // The cap of 40 ends the loop even if the number never becomes idle; the time check after
        // it then fails instead of the test hanging.
        while (!number->IsIdle() && frames < 40) {
            TowerDamageEffect::DoUpdateParallel(testing::kJobFrame);
            ++frames;
        }
        // A number can leave only on a whole step, so the end may be one step off; the extra 1e-4
        // allows for rounding.
        EXPECT_NEAR(static_cast<float>(frames) * testing::kJobFrame, 0.5f, testing::kJobFrame + 1e-4f);
        EXPECT_TRUE(TowerDamageEffect::ActiveEffects().empty());
    }
}

TEST_F(DamageNumbersTest, DungeonNumbersStartAtOnePointAndLeaveAfter0Point8S) {
    StandInDungeon dungeon(panel);
    // A scale other than 1 shows where each number's size comes from: the pet's number ends up
    // with the guide's (2, 2, 1), while the critical hit has 1.3 whatever the guide's scale.
    guide->SetLocalScale({2.0f, 2.0f, 1.0f});
    DungeonDamageEffect* hit =
        DungeonDamageEffect::Show(1234567, true, false, guide, game::PetAttackType::None);
    DungeonDamageEffect* pet =
        DungeonDamageEffect::Show(50, false, false, guide, game::PetAttackType::DoubleAttack);
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(hit->transform()->LocalPosition(), engine::Vector3(120.0f, 200.0f, 0.0f));
    // The pet's number starts 30 below the common point: 200 - 30 = 170.
    EXPECT_EQ(pet->transform()->LocalPosition(), engine::Vector3(120.0f, 170.0f, 0.0f));
    EXPECT_EQ(hit->transform()->LocalScale(), engine::Vector3(1.3f, 1.3f, 0.0f));
    EXPECT_EQ(pet->transform()->LocalScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(hit->Damage->Text(), "1,234,567");
    EXPECT_EQ(hit->Damage->FontSize(), 32);
    EXPECT_TRUE(hit->Critical->ActiveSelf());
    EXPECT_EQ(pet->Damage->FontSize(), 32);
    EXPECT_EQ(pet->Damage->Gradient().top, engine::Color(0.0f, 1.0f, 0.332f));

    // Still there at 0.8 s summed, gone at the next step.
    for (const float step : {0.5f, 0.25f, 0.05f}) {
        DungeonDamageEffect::DoUpdateParallel(step);
    }
    EXPECT_FALSE(hit->IsIdle());
    DungeonDamageEffect::DoUpdateParallel(0.01f);
    EXPECT_TRUE(hit->IsIdle());
    // The count is exact, so it holds only if no instance from another test is left in the pool.
    EXPECT_EQ(DungeonDamageEffect::IdleCount(), 2u);

    // On another screen a hit shows nothing and takes nothing from the pool.
    dungeon.screen = game::ScreenStage::WorldBattle;
    // Two idle instances are waiting here, so a null result comes from the screen and not from an
    // empty pool; had one been taken, the count below would be 1.
    EXPECT_EQ(DungeonDamageEffect::Show(5, false, false, guide, game::PetAttackType::None), nullptr);
    EXPECT_EQ(DungeonDamageEffect::IdleCount(), 2u);
}

TEST_F(DamageNumbersTest, ColoursByCaseAndAPetKindWithoutAColourKeepsTheTopBefore) {
    engine::GameObject* holder = engine::GameObject::Create("Label", panel);
    auto* label = holder->AddComponent<engine::Label>();
    SetDamageColors(*label, game::PetAttackType::None, true);
    EXPECT_EQ(label->Gradient().top, engine::Color(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(label->Gradient().bottom, engine::Color(1.0f, 0.63137f, 0.0f));
    SetDamageColors(*label, game::PetAttackType::TripleAttack, true);
    EXPECT_EQ(label->Gradient().top, engine::Color(1.0f, 0.0f, 0.925f));
    EXPECT_EQ(label->Gradient().bottom, engine::Color::White());
    // The order of the calls matters: 7 stands for a kind without a colour, and the top expected
    // next is the one the TripleAttack call left on this same label.
    SetDamageColors(*label, static_cast<game::PetAttackType>(7), false);
    EXPECT_EQ(label->Gradient().top, engine::Color(1.0f, 0.0f, 0.925f));

    char buffer[32];
    EXPECT_EQ(GroupedAmount(999, buffer), "999");
    EXPECT_EQ(GroupedAmount(1000, buffer), "1,000");
    // The minus sign does not count as a digit when the commas are placed. The four calls share
    // one buffer, so each result is compared before the next call.
    EXPECT_EQ(GroupedAmount(-1234567, buffer), "-1,234,567");
    EXPECT_EQ(AmountText(1234567, false, buffer, '+'), "+1234567");
}

TEST_F(DamageNumbersTest, SelfMovingNumbersDriftByTheirMembersRulesAndLeaveAfterHalfASecond) {
    WorldBattleDamageEffect* world =
        WorldBattleDamageEffect::Show(10, false, true, panel, guide, game::PetAttackType::None);
    ASSERT_NE(world, nullptr);
    // This number and the raid's take their panel from a static slot, which must be set before
    // Show; the world battle's gets it as an argument. The slot outlives the test while the panel
    // belongs to the fixture, so a test sets it anew.
    StoreUpgradeBattleDamageEffect::EffectPanel() = panel;
    StoreUpgradeBattleDamageEffect* store =
        StoreUpgradeBattleDamageEffect::Show(10, true, true, guide, game::PetAttackType::None);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Damage->FontSize(), 66);
    // The second argument is true here, as for the dungeon's critical hit, yet this kind keeps its
    // critical mark hidden.
    EXPECT_FALSE(store->Critical->ActiveSelf());
    RaidDamageEffect::EffectPanel() = panel;
    RaidDamageEffect* dragonHit = RaidDamageEffect::Show(10, false, true, guide, game::PetAttackType::None);
    ASSERT_NE(dragonHit, nullptr);
    // The guide's 50 plus 60.
    EXPECT_EQ(dragonHit->transform()->LocalPosition().y, 110.0f);
    EXPECT_EQ(dragonHit->Damage->Gradient().top, engine::Color(1.0f, 0.0f, 0.0f));

    const float worldX = world->transform()->LocalPosition().x;
    const float storeX = store->transform()->LocalPosition().x;
    const float raidX = dragonHit->transform()->LocalPosition().x;
    Steps(1);
    // All three were shown with true as the third argument, yet the store's number drifts left and
    // the others right; the tower's also goes left for true. The direction belongs to each kind,
    // so a shared rule would break one of these lines.
    EXPECT_FLOAT_EQ(world->transform()->LocalPosition().x - worldX, 4.5f);
    EXPECT_FLOAT_EQ(store->transform()->LocalPosition().x - storeX, -4.5f);
    EXPECT_FLOAT_EQ(dragonHit->transform()->LocalPosition().x - raidX, 4.5f);
    // Together with the step above this makes 17 steps, by which all three must have left without
    // a DoUpdateParallel call from the test.
    Steps(16);
    EXPECT_TRUE(world->IsIdle());
    EXPECT_TRUE(store->IsIdle());
    EXPECT_TRUE(dragonHit->IsIdle());
}

TEST_F(DamageNumbersTest, TheRaidMissRisesOnItsTweenAndGoesBackAtItsEnd) {
    RaidMissEffect::EffectPanel() = panel;
    RaidMissEffect* miss = RaidMissEffect::Show(guide);
    ASSERT_NE(miss, nullptr);
    // The tween's target is the guide's position raised by 80: 50 + 80 = 130, with x unchanged.
    EXPECT_EQ(miss->Position->to, engine::Vector3(-100.0f, 130.0f, 0.0f));
    Steps(30);
    EXPECT_TRUE(miss->IsIdle());
    EXPECT_EQ(RaidMissEffect::IdleCount(), 1u);
}

}  // namespace
}  // namespace battleview
