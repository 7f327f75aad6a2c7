/*
 * Drives the position, scale, alpha and colour tweens through the fixture's Frame with hand-picked
 * deltas and checks the values they write to their objects. The first Frame after a play shows
 * only the start, so elapsed time counts from the Frame after it, and the arithmetic in these
 * tests leaves that first delta out. Finish callbacks are counted or logged to show that an end is
 * reported once, on the right frame. LatePlay lets a test begin a tween in the middle of a frame,
 * between its updates and its drawing.
 */
#include "engine/ui/tween.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using uitest::UiFixture;

class Tweens : public UiFixture {};

TEST_F(Tweens, RunOnUnscaledTimeSoTheyAnimateAtTimeScaleZero) {
    auto* box = AddSprite("Box", root, 0, 0, 10, 10);
    engine::Time::SetTimeScale(0.0f);
    auto* move = engine::TweenPosition::Begin(box->gameObject(), 0.5f, {100, 0, 0});
    int finished = 0;
    move->onFinished.Add([&] { ++finished; });
    Frame(0.1f);  // the first frame starts the tween
    for (int i = 0; i < 2; ++i) {
        Frame(0.1f);
    }
    // Two counted frames give 0.2 s of 0.5 s, so 40 of 100 units; counting the starting frame as
    // well would give 60.
    EXPECT_NEAR(box->transform()->LocalPosition().x, 40.0f, 1e-3);
    EXPECT_EQ(finished, 0);
    // Four more frames bring the time to 0.6 s, past the end: the position must stop at exactly
    // 100, with one callback, and the tween switches itself off.
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
    }
    EXPECT_FLOAT_EQ(box->transform()->LocalPosition().x, 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(move->Enabled());

    // On scaled time it stands still at time scale 0.
    move->ignoreTimeScale = false;
    move->from = {0, 0, 0};
    move->ResetToBeginning();
    move->PlayForward();
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(box->transform()->LocalPosition().x, 0.0f);
    // The scale is static state, so it is put back by hand for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// Runs its work from its late update, once: after the frame's updates, before the drawing.
class LatePlay : public engine::Behaviour {
public:
    std::function<void()> work;

protected:
    void LateUpdate() override {
        if (work) {
            // The exchange empties work before calling it, so a later frame finds nothing to run.
            // The second round adds another LatePlay to the same object, and the spent one must
            // stay idle beside it.
            std::exchange(work, nullptr)();
        }
    }
};

TEST_F(Tweens, APlayDuringAFrameCountsFromThatFrameSoTheTweenEndsItsDurationLater) {
    auto* box = AddSprite("Box", root, 0, 0, 10, 10);
    auto* move = box->gameObject()->AddComponent<engine::TweenPosition>();
    // Kept off so that the first frame's updates do not run it before LatePlay starts it.
    move->SetEnabled(false);
    move->to = {100, 0, 0};
    move->duration = 0.5f;
    int finished = 0;
    move->onFinished.Add([&] { ++finished; });
    // Begun anew, or reset and played forward as a scene's late update does.
    const std::vector<std::function<void()>> plays = {
        [box] {
            // The callback that counts finishes sits on move, so this play can only pass if Begin
            // reuses the TweenPosition already on the object and keeps its finish list. Setting
            // from overrides whatever start Begin chose.
            engine::TweenPosition::Begin(box->gameObject(), 0.5f, {100, 0, 0})->from = {0, 0, 0};
        },
        [move] {
            move->ResetToBeginning();
            move->PlayForward();
        },
    };
    for (size_t play = 0; play < plays.size(); ++play) {
        SCOPED_TRACE(play);
        // The round before left the box at 100, so both the position and the count start over.
        box->transform()->SetLocalPosition({0, 0, 0});
        finished = 0;
        box->gameObject()->AddComponent<LatePlay>()->work = plays[play];
        Frame(0.1f);  // played after this frame's updates: its picture shows the start
        EXPECT_FLOAT_EQ(box->transform()->LocalPosition().x, 0.0f);
        Frame(0.1f);
        EXPECT_NEAR(box->transform()->LocalPosition().x, 20.0f, 1e-3);
        // Together with the frame above these make 0.4 s, still one frame short of the end.
        for (int i = 0; i < 3; ++i) {
            Frame(0.1f);
        }
        EXPECT_EQ(finished, 0);
        Frame(0.1f);  // 0.5 s after the frame it was played in
        EXPECT_FLOAT_EQ(box->transform()->LocalPosition().x, 100.0f);
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Tweens, ARunOfWholeFramesEndsOnItsLastFrame) {
    // Sixty frames of 1/60 s summed in single precision fall a hair short of 1 s.
    for (const auto& [duration, frames] :
         std::vector<std::pair<float, int>>{{1.0f, 60}, {0.8f, 48}, {0.3f, 18}}) {
        SCOPED_TRACE(duration);
        auto* fade =
            engine::TweenAlpha::Begin(AddSprite("Box", root, 0, 0, 4, 4)->gameObject(), duration, 0.0f);
        // A fresh box for each duration keeps the runs apart. The end must tolerate the rounding
        // of the sum yet not come a whole frame early: for 0.3 s, 17 counted frames leave it
        // running and the 18th finishes it.
        int finished = 0;
        fade->onFinished.Add([&] { ++finished; });
        Frame();  // shows the start
        for (int i = 1; i < frames; ++i) {
            Frame();
        }
        EXPECT_EQ(finished, 0);
        Frame();
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(Tweens, PlaysInReverseResetsAndKeepsAFinishListThatCanBeReplacedOrExtended) {
    auto* box = AddSprite("Box", root, 0, 0, 10, 10);
    auto* scale = box->gameObject()->AddComponent<engine::TweenScale>();
    scale->SetEnabled(false);
    scale->from = {0.8f, 0.8f, 0.8f};
    scale->to = {1, 1, 1};
    scale->duration = 0.3f;
    std::vector<std::string> calls;
    scale->onFinished.Add([&] { calls.push_back("old"); });
    // Set replaces the whole list, so "old" must never appear in calls; Add, used further down,
    // appends to it.
    scale->onFinished.Set([&] { calls.push_back("finished"); }, "TweenFinished");
    scale->ResetToBeginning();
    // No Frame has run yet: the reset itself writes the start value to the transform.
    EXPECT_FLOAT_EQ(box->transform()->LocalScale().x, 0.8f);
    scale->PlayForward();
    // With the first frame uncounted this is 19 x 0.02 = 0.38 s, enough for the 0.3 s run and some
    // frames more, which must not report the end again.
    for (int i = 0; i < 20; ++i) {
        Frame(0.02f);
    }
    EXPECT_FLOAT_EQ(box->transform()->LocalScale().x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));

    scale->onFinished.Add([&] { calls.push_back("afterClose"); }, "afterClose");
    scale->PlayReverse();
    // Reversing spends a starting frame too: only the next 0.15 s counts, half of 0.3 s, which
    // lands midway at 0.9.
    Frame(0.02f);
    Frame(0.15f);
    EXPECT_NEAR(box->transform()->LocalScale().x, 0.9f, 1e-3);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(box->transform()->LocalScale().x, 0.8f);
    EXPECT_EQ(calls, (std::vector<std::string>{"finished", "finished", "afterClose"}));
    EXPECT_EQ(scale->onFinished.Names(), (std::vector<std::string>{"TweenFinished", "afterClose"}));
}

TEST_F(Tweens, DelayEasingAndAlphaOfAPanel) {
    auto* popup = engine::GameObject::Create("Popup", root);
    auto* panel = popup->AddComponent<engine::Panel>();
    auto* fade = engine::TweenAlpha::Begin(popup, 1.0f, 0.0f);
    // Set after Begin but before the first Frame, so the whole run uses the delay and the easing.
    fade->delay = 0.5f;
    fade->method = engine::Easing::EaseIn;
    Frame(0.1f);  // start
    Frame(0.25f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.0f);  // still waiting
    Frame(0.75f);                           // 0.5 s into the fade
    // 0.25 + 0.75 s less the 0.5 s delay is half of the fade; ease-in turns 0.5 into 0.25, where a
    // linear fade would already have lost 0.5.
    EXPECT_NEAR(panel->Alpha(), 1.0f - 0.25f, 1e-3);

    auto* tint = engine::TweenColor::Begin(AddSprite("Box", root, 0, 0, 4, 4)->gameObject(), 0.2f,
                                           engine::Color::Red());
    tint->style = engine::Tweener::Style::PingPong;
    Frame(0.0f);
    Frame(0.3f);  // past the end: on the way back
    // 0.3 s is one and a half times the duration. A ping-pong tween turns round at the end instead
    // of switching itself off.
    EXPECT_EQ(tint->Direction(), -1);
    EXPECT_TRUE(tint->Enabled());
}

}  // namespace
