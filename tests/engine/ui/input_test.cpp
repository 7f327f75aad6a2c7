/*
 * Feeds hand-made SDL events into the static Input state and checks what a frame sees of them. The
 * same touch can be read as a current touch, as queued events or as a touch begun this frame, and
 * EndFrame ages or drops all of these. The state outlives a test, so each test resets it at both
 * ends.
 */
#include "engine/ui/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(Input, MouseButtonIsTouchZeroWithPhasesAndKeysLastOneFrame) {
    engine::Input::Reset();
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 10;
    down.button.y = 20;
    EXPECT_TRUE(engine::Input::HandleEvent(down));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 15;
    move.motion.y = 25;
    engine::Input::HandleEvent(move);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    // The touch list has one entry per touch with its latest phase, so the move hides the press
    // here; the queue still holds both.
    EXPECT_EQ(engine::Input::Touches()[0].phase, engine::TouchPhase::Moved);
    auto events = engine::Input::TakeTouchEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(events[1].position, (engine::PointF{15, 25}));
    EXPECT_TRUE(engine::Input::TakeTouchEvents().empty());

    engine::Input::EndFrame();
    EXPECT_EQ(engine::Input::Touches()[0].phase, engine::TouchPhase::Stationary);

    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    engine::Input::HandleEvent(key);
    EXPECT_TRUE(engine::Input::BackKeyReleased());
    // The left mouse button is touch 0, so this ends the press made above through SDL; EndFrame
    // then removes the touch and clears the back key.
    engine::Input::InjectTouch(0, {15, 25}, engine::TouchPhase::Ended);
    engine::Input::EndFrame();
    EXPECT_FALSE(engine::Input::BackKeyReleased());
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    EXPECT_TRUE(engine::Input::TakeTouchEvents().empty());  // nobody took them in that frame
    engine::Input::Reset();
}

}  // namespace

namespace {

TEST(Input, TouchesPressedAndReleasedWithinAFrameStillCountAsBegunThatFrame) {
    engine::Input::Reset();
    // Two quick clicks before one frame, the second at another point.
    for (int x : {10, 30}) {
        // Down and up at x 10, then the same at x 30: four events, two of them begins.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event click{};
            click.type = type;
            click.button.button = SDL_BUTTON_LEFT;
            click.button.x = x;
            click.button.y = 20;
            engine::Input::HandleEvent(click);
        }
    }
    EXPECT_EQ(engine::Input::TakeTouchEvents().size(), 4u) << "the camera still gets every event";
    const std::vector<engine::Touch>& began = engine::Input::TouchesBegan();
    ASSERT_EQ(began.size(), 2u);
    EXPECT_EQ(began[0].position, (engine::PointF{10, 20}));
    EXPECT_EQ(began[1].position, (engine::PointF{30, 20}));
    engine::Input::EndFrame();
    EXPECT_TRUE(engine::Input::TouchesBegan().empty()) << "a touch counts as begun in its first frame only";
    EXPECT_EQ(engine::Input::TouchCount(), 0);
    engine::Input::Reset();
}

}  // namespace
