// The tutorial's opening message over the captain: its balloon stands over the captain's head on
// screen while he walks in from the dungeon's entrance to his place in the fight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_camera.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/ports/startup_port.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace {

// Screen pixels the balloon's centre may stand beside the captain's, and at most above his feet
// (a figure's height and half a balloon's).
constexpr float kBeside = 4.0f;
constexpr float kHighest = 180.0f;

engine::PointF OnScreen(const engine::Transform& transform) {
    const engine::UICamera* camera = engine::UICamera::FindFor(&transform);
    const engine::Vector3 at = transform.Position();
    return camera != nullptr ? camera->WorldToScreenPoint({at.x, at.y}) : engine::PointF{};
}

class TutorialBalloonTest : public screenstest::MainScreenFixture {};

TEST_F(TutorialBalloonTest, TheOpeningBalloonFollowsTheCaptainAsHeWalksIn) {
    ASSERT_NO_FATAL_FAILURE(Start(false));
    // The loading cover (taken away by the fixture) hands over to the tutorial.
    game::StartupPort::Current().TutorialLoadFinished();
    ASSERT_TRUE(Until([] { return !game::BattleModel::Dungeon().InDungeon().empty(); }, 30.0f));
    const std::shared_ptr<game::UnitViewPort> view = game::BattleModel::Dungeon().InDungeon().front()->View();
    ASSERT_TRUE(view && view->ViewTransform());
    auto* tutorial = screens::TutorialViewController::Instance();
    ASSERT_TRUE(tutorial != nullptr && tutorial->MessageBalloon);
    const engine::PointF start = OnScreen(*view->ViewTransform());
    for (int look = 0; look < 3; ++look) {
        Seconds(0.3f);
        ASSERT_TRUE(tutorial->MessageBalloon->ActiveInHierarchy());
        const engine::PointF captain = OnScreen(*view->ViewTransform());
        const engine::PointF balloon = OnScreen(*tutorial->MessageBalloon->transform());
        EXPECT_NEAR(balloon.x, captain.x, kBeside) << "look " << look;
        EXPECT_LT(balloon.y, captain.y) << "over his head, look " << look;
        EXPECT_LT(captain.y - balloon.y, kHighest) << "just over his head, look " << look;
    }
    EXPECT_GT(std::abs(OnScreen(*view->ViewTransform()).x - start.x), 10.0f) << "the captain walked";
}

}  // namespace
