// The store-upgrade battle's screen: the enemy's HP left in percent, the arena's fit on a narrow
// screen, and the give-up button, which asks nothing once no battle plays.

#include "battleview/storeupgrade/store_upgrade_battle_view.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"

namespace {

using battleview::StoreUpgradeBattleViewController;

// Reads the text for small, full and empty HP without a scene, as EnemyProgressText is called on
// the class itself.
TEST(StoreUpgradeBattleViewTest, TheEnemysHPLeftReadsInTenthsOfAPercent) {
    struct Case {
        int64_t hp, maxHP;
        const char* shown;
    };
    // 1 of 1,000 is 0.1 %, the smallest step shown. 1 of 100,000 is 0.001 % and reads 0.0% though
    // the enemy still lives. 0 of 0 must read 0.0% too, not the outcome of a division by zero.
    for (const Case& c : {Case{1, 1'000, "0.1%"}, Case{1, 100'000, "0.0%"}, Case{5'000, 5'000, "100.0%"},
                          Case{2'500, 10'000, "25.0%"}, Case{0, 0, "0.0%"}}) {
        EXPECT_EQ(StoreUpgradeBattleViewController::EnemyProgressText(c.hp, c.maxHP), c.shown)
            << c.hp << " of " << c.maxHP;
    }
}

class StoreUpgradeBackgroundTest : public ::testing::Test {
protected:
    StoreUpgradeBackgroundTest() {
        target = engine::GameObject::Create("Target");
        target->AddComponent<engine::Sprite>()->SetDimensions(1280, 720);
        auto* screen = engine::GameObject::Create("Screen");
        view = screen->AddComponent<StoreUpgradeBattleViewController>();
        bg = engine::GameObject::Create("BG", screen)->AddComponent<engine::Sprite>();
        bg->SetDimensions(1280, 720);
        view->BG = bg;
    }

    // As a member it exists before the constructor's body creates objects. The raw pointers below
    // are not deleted by the fixture.
    engine::Runtime runtime;
    engine::GameObject* target = nullptr;
    StoreUpgradeBattleViewController* view = nullptr;
    engine::Sprite* bg = nullptr;
};

TEST_F(StoreUpgradeBackgroundTest, ANarrowScreenOverhangsTheTargetAndAWideOneKeepsTheLayout) {
    // 16:9 is the background's own shape, 1280 by 720, so no anchor is set. This call comes first
    // because the next one anchors the sprite.
    view->FitBackground(target->transform(), 16.0f / 9.0f);
    EXPECT_FALSE(bg->IsAnchored());
    EXPECT_EQ(bg->keepAspectRatio, engine::KeepAspect::Free);

    view->FitBackground(target->transform(), 4.0f / 3.0f);
    EXPECT_EQ(bg->keepAspectRatio, engine::KeepAspect::BasedOnHeight);
    EXPECT_EQ(bg->bottomAnchor.target.Get(), target->transform());
    EXPECT_FLOAT_EQ(bg->bottomAnchor.relative, 0.0f);
    // 130 below the target's bottom edge and 330 above its top: over a target 720 high the
    // background becomes 1180 high. Its width follows from the height, so the left anchor stays
    // unset.
    EXPECT_FLOAT_EQ(bg->bottomAnchor.absolute, -130.0f);
    EXPECT_FLOAT_EQ(bg->topAnchor.relative, 1.0f);
    EXPECT_FLOAT_EQ(bg->topAnchor.absolute, 330.0f);
    EXPECT_FALSE(bg->leftAnchor.Active());
}

TEST_F(StoreUpgradeBackgroundTest, GivingUpAsksNothingOnceNoBattlePlays) {
    // The battle model is shared by the whole process, so a battle left running elsewhere stops
    // the test here.
    ASSERT_FALSE(game::BattleModel::StoreUpgrade().IsPlaying());
    view->OnTouchExitBattle();
    EXPECT_FALSE(view->IsAskingExit());
}

}  // namespace
