// The towers' HP gauge on a frame 200 wide whose bar hides under a tenth of a minimum of 50, and
// the war tower's scroller over a field twice as wide as its frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "battleview/formations/formation_guide.h"
#include "battleview/towers/training_tower_hp_guage.h"
#include "battleview/towers/war_tower_camera_work.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"

namespace {

using battleview::TrainingTowerHPGuage;

struct GaugeCase {
    const char* what;
    int64_t max;
    int64_t cur;
    bool shown;
    int width;
};

TEST(TrainingTowerHPGuageTest, ShowsTheRatioOrHidesABarTooNarrow) {
    engine::Runtime runtime;
    auto* root = engine::GameObject::Create("Gauge");
    auto* frame = root->AddComponent<engine::Sprite>();
    frame->SetDimensions(200, 20);
    auto* bar = engine::GameObject::Create("Progress", root)->AddComponent<engine::Sprite>();
    bar->SetDimensions(10, 16);
    auto* gauge = root->AddComponent<TrainingTowerHPGuage>();
    gauge->Frame = static_cast<engine::Widget*>(frame);
    gauge->Progress = static_cast<engine::Widget*>(bar);
    gauge->MinmumWidth = 50;
    const std::vector<GaugeCase> cases = {
        {"half", 100, 50, true, 100},
        {"over max", 100, 150, true, 200},
        {"at 0", 100, 0, false, 0},
        {"below 0", 100, -5, false, 0},
        {"max 0", 0, 10, true, 200},
        {"0 of 0", 0, 0, false, 0},
        {"under a tenth of the minimum", 1000, 24, false, 0},
        {"at a tenth of the minimum", 1000, 25, true, 5},
        {"a fraction of a unit is cut", 3, 1, true, 66},
    };
    for (const GaugeCase& c : cases) {
        bar->gameObject()->SetActive(true);
        bar->SetWidth(123);
        gauge->Set(c.max, c.cur);
        EXPECT_EQ(bar->gameObject()->ActiveSelf(), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(bar->Width(), c.width) << c.what;
        } else {
            EXPECT_EQ(bar->Width(), 123) << c.what << ": a hidden bar keeps its width";
        }
    }
    // SetMax widens a hidden bar but leaves it hidden until the next Set.
    gauge->Set(100, 0);
    gauge->SetMax();
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    EXPECT_EQ(bar->Width(), 200);
    gauge->Set(100, 100);
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
}

TEST(WarTowerBattleViewCameraWorkTest, FollowsTheFrontHeroLeftOnlyAndNeverPastMaxScroll) {
    engine::Runtime runtime;
    auto* frameObject = engine::GameObject::Create("Frame");
    auto* frame = frameObject->AddComponent<battleview::GuideWidget>();
    frame->SetDimensions(1280, 500);
    auto* scroller = engine::GameObject::Create("Scroller", frameObject);
    auto* field = engine::GameObject::Create("BGArea", scroller)->AddComponent<battleview::GuideWidget>();
    field->SetDimensions(2560, 500);
    auto* camera = scroller->AddComponent<battleview::WarTowerBattleViewCameraWork>();
    camera->Frame = static_cast<engine::Widget*>(frame);
    camera->BGArea = static_cast<engine::Widget*>(field);
    runtime.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(camera->MaxScroll, -1280.0f);
    // The hero's x in the field; the scroller's x after each step.
    const std::vector<std::tuple<float, float>> steps = {
        {100.0f, 0.0f},       // a third of the frame is 426: no need to move
        {1000.0f, -574.0f},   // leftward to keep the hero at a third
        {900.0f, -574.0f},    // a hero walking back does not scroll back
        {1200.0f, -774.0f},   // on again
        {3000.0f, -1280.0f},  // never past the end of the field
    };
    for (const auto& [heroX, expected] : steps) {
        camera->SetNewPos(field->transform()->TransformPoint({heroX, 0.0f, 0.0f}));
        EXPECT_FLOAT_EQ(scroller->transform()->LocalPosition().x, expected) << "hero at " << heroX;
    }
}

}  // namespace
