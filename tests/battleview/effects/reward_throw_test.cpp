// The rewards thrown over a map: the icon by resource type, the random wait and fling, the flight
// to the counter and the burst there.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/reward_throw.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/particle_system.h"
#include "tests/battleview/effects/effects_fixture.h"

namespace battleview {
namespace {

// Throws rewards over the panel with scripted random draws and follows them from the wait through
// the fling and the flight to the burst at the counter. Throw returns nothing to hold on to, so
// the tests find the rewards by searching the panel's children, where each turns up once its wait
// is over. Progress is read from the reward's own parts: ThrowTween, then EarnTween, then Glow.
class RewardThrowTest : public testing::EffectsFixture {
protected:
    // The script is static state of the random source, so draws left over here would reach the
    // next test.
    ~RewardThrowTest() override { engine::Random::ClearScript(); }

    std::vector<RewardThrow*> Thrown() const {
        return panel->gameObject()->GetComponentsInChildren<RewardThrow>();
    }
};

TEST_F(RewardThrowTest, TheIconFollowsTheResourceTypeAndOtherTypesKeepTheTemplates) {
    struct Case {
        int32_t type;
        const char* sprite;
        float turn;
    };
    // 1 a gem and 84 past the hero pieces: the template's icon, untouched.
    const Case cases[] = {{1, RewardThrow::kTemplateIcon, 0.0f}, {3, "ui_main_icon_Fame", 0.0f},
                          {4, "ui_tower_key", -35.0f},           {5, "ui_worldraid_ticket", -125.0f},
                          {18, "ui_shop_piece ", 0.0f},          {83, "ui_shop_piece ", 0.0f},
                          {84, RewardThrow::kTemplateIcon, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GemThrow::Throw(c.type, panel, {}, root);
        // 8 frames are 0.27 s, longer than the longest wait of 0.2 s, so the reward is there
        // whatever wait was drawn.
        Steps(8);
        const std::vector<RewardThrow*> thrown = Thrown();
        ASSERT_EQ(thrown.size(), 1u);
        const engine::Sprite& icon = *thrown.front()->Icon;
        // The space at the end of the piece sprite's name counts in this comparison.
        EXPECT_EQ(icon.SpriteName(), c.sprite);
        EXPECT_EQ(icon.transform()->LocalEulerAngles().z, c.turn);
        engine::Destroy(thrown.front()->gameObject());
        // Lets the destruction take effect, so that the next case again finds exactly one reward.
        Steps(1);
    }
}

TEST_F(RewardThrowTest, ThrowsLeaveAtTheirOwnMomentsFlingNearbyFlyHomeAndBurstThere) {
    engine::GameObject* counter = engine::GameObject::Create("Counter", panel);
    counter->transform()->SetLocalPosition({300.0f, -100.0f, 0.0f});
    // One wait for each of the four throws, in the order of the calls.
    engine::Random::ScriptFloats({0.0f, 0.07f, 0.14f, 0.2f});
    // Pairs of x and y for the fling. The first pair moves the first reward from (20, 40) to (20 -
    // 200, 40 + 199) = (-180, 239).
    engine::Random::ScriptInts({-200, 199, 10, -5, 0, 0, 0, 0});
    int dressed = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == 0) {
            VariousThrow::Throw(panel, {20.0f, 40.0f, 0.0f}, counter,
                                [&dressed](engine::Sprite&) { ++dressed; });
        } else {
            GemThrow::Throw(4, panel, {20.0f, 40.0f, 0.0f}, counter);
        }
    }
    std::vector<size_t> made;
    for (int step = 0; step < 8; ++step) {
        Steps(1);
        made.push_back(Thrown().size());
    }
    // One leaves at once, the others in the frames their waits end, all within 0.2 s.
    EXPECT_EQ(made.front(), 1u);
    // Two frames are 0.067 s, still short of the second throw's 0.07 s.
    EXPECT_LT(made[1], 4u);
    EXPECT_EQ(made.back(), 4u);
    // One of the four throws was a VariousThrow, and its dressing callback ran once.
    EXPECT_EQ(dressed, 1);

    RewardThrow& first = *Thrown().front();
    EXPECT_EQ(first.ThrowTween->from, engine::Vector3(20.0f, 40.0f, 0.0f));
    EXPECT_EQ(first.ThrowTween->to, engine::Vector3(-180.0f, 239.0f, 0.0f));
    EXPECT_EQ(first.TargetObject.Get(), counter);
    const engine::Ref<engine::GameObject> kept(first.gameObject());
    const engine::Ref<RewardThrow> firstRef(&first);
    // Bounded to 60 frames, 2 s, so a tween that never starts ends in the assertion below and not
    // in an endless loop.
    for (int step = 0; step < 60 && !first.EarnTween->Enabled(); ++step) {
        Steps(1);
    }
    ASSERT_TRUE(first.EarnTween->Enabled());
    EXPECT_EQ(first.EarnTween->to, engine::Vector3(300.0f, -100.0f, 0.0f));
    for (int step = 0; step < 60 && !first.Glow->ActiveSelf(); ++step) {
        Steps(1);
    }
    ASSERT_TRUE(first.Glow->ActiveSelf());
    EXPECT_FALSE(first.Icon->Enabled());
    EXPECT_NEAR(first.transform()->LocalPosition().x, 300.0f, 0.01f);
    bool burst = false;
    for (engine::ParticleSystem* system :
         panel->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
        // The burst has to hang directly under the panel; particle systems inside a reward have
        // another parent and do not count.
        burst = burst || (system->transform()->Parent() == panel &&
                          engine::Vector3::Distance(system->transform()->LocalPosition(),
                                                    {300.0f, -100.0f, 0.0f}) < 0.01f);
    }
    EXPECT_TRUE(burst) << "the reward-increase effect bursts at the counter";
    Steps(static_cast<int>(RewardThrow::kGoneAfter / testing::kJobFrame) + 2);
    EXPECT_FALSE(kept) << "gone a second after arriving";
}

}  // namespace
}  // namespace battleview
