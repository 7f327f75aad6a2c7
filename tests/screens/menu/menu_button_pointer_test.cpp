// The main menu's buttons under a real mouse: the SDL events a window delivers (presses,
// releases, motion with its button mask, the pointer leaving and entering the window, the window
// losing focus) in the order a player makes them. Whatever the order, once the mouse button is
// up again every menu button is back at its own size and colour and no touch is held.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

// One step of the pointer: an SDL event at a place (window pixels), or a frame.
struct Step {
    enum class Kind { Down, Up, Motion, Leave, Enter, FocusLost, FocusGained, Frame } kind;
    float x = 0;
    float y = 0;
    // Motion only: whether the left button is still held.
    bool held = false;
};

SDL_Event EventOf(const Step& step) {
    SDL_Event event{};
    switch (step.kind) {
        case Step::Kind::Down:
        case Step::Kind::Up:
            event.type = step.kind == Step::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = step.kind == Step::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(step.x);
            event.button.y = static_cast<Sint32>(step.y);
            break;
        case Step::Kind::Motion:
            event.type = SDL_MOUSEMOTION;
            event.motion.state = step.held ? SDL_BUTTON_LMASK : 0;
            event.motion.x = static_cast<Sint32>(step.x);
            event.motion.y = static_cast<Sint32>(step.y);
            break;
        default:
            event.type = SDL_WINDOWEVENT;
            event.window.event = step.kind == Step::Kind::Leave       ? SDL_WINDOWEVENT_LEAVE
                                 : step.kind == Step::Kind::Enter     ? SDL_WINDOWEVENT_ENTER
                                 : step.kind == Step::Kind::FocusLost ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                      : SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
    }
    return event;
}

class MenuButtonPointer : public screenstest::MainScreenFixture {
protected:
    engine::GameObject* MenuButton(const char* path) {
        engine::Transform* found = Menu()->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Plays the steps, then half a second; true when the pressed button showed its press on the way.
    bool Play(const std::vector<Step>& steps, engine::GameObject* pressed) {
        bool shown = false;
        for (const Step& step : steps) {
            if (step.kind == Step::Kind::Frame) {
                Frames(4);
                shown = shown ||
                        pressed->GetComponent<engine::Button>()->GetState() == engine::Button::State::Pressed;
                continue;
            }
            engine::Input::HandleEvent(EventOf(step));
        }
        Seconds(0.5f);
        return shown;
    }
};

TEST_F(MenuButtonPointer, EveryButtonIsBackAtItsSizeAndColourOnceTheMouseIsUpWhateverTheWindowSaw) {
    Start();
    engine::GameObject* deco = MenuButton("Buttons/Deco");
    engine::GameObject* lab = MenuButton("Buttons/Laboratory");
    ASSERT_NE(deco, nullptr);
    ASSERT_NE(lab, nullptr);
    const auto at = [](engine::GameObject* object) { return *engine::UICamera::ScreenPointOf(object); };
    const engine::PointF a = at(deco);
    const engine::PointF b = at(lab);
    // A free spot of the village, away from every button.
    const engine::PointF away{640, 330};
    using K = Step::Kind;
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"pressed, slid off onto the village and released there",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::Motion, away.x, away.y, true},
          {K::Up, away.x, away.y},
          {K::Frame}}},
        {"pressed, dragged out of the window, released outside (the window keeps the mouse)",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::Motion, a.x, a.y - 200, true},
          {K::Frame},
          {K::Motion, a.x, -40, true},
          {K::Frame},
          {K::Up, a.x, -40},
          {K::Leave},
          {K::Frame}}},
        // SDL ignores a press of a button it holds down already, so after a release it never
        // heard the next press is not delivered, and that press's release is.
        {"pressed, left the window, released where the window never heard it, back in",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::Motion, a.x, -40, true},
          {K::Leave},
          {K::Frame},
          {K::Enter},
          {K::Motion, away.x, away.y, true},
          {K::Frame},
          {K::Up, away.x, away.y},
          {K::Frame}}},
        {"pressed, the window lost its focus and the release, then clicked on the village",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::FocusLost},
          {K::Frame},
          {K::FocusGained},
          {K::Motion, away.x, away.y, true},
          {K::Frame},
          {K::Up, away.x, away.y},
          {K::Frame}}},
        {"pressed, dragged out, left, the release lost, back over it, released on the village",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::Motion, a.x, -40, true},
          {K::Leave},
          {K::Frame},
          {K::Enter},
          {K::Motion, a.x, a.y, true},
          {K::Frame},
          {K::Up, away.x, away.y},
          {K::Frame}}},
        {"pressed on one button, dragged over another, released there",
         {{K::Down, a.x, a.y},
          {K::Frame},
          {K::Motion, (a.x + b.x) / 2, a.y, true},
          {K::Frame},
          {K::Motion, b.x, b.y, true},
          {K::Frame},
          {K::Up, b.x, b.y},
          {K::Frame},
          {K::Motion, away.x, away.y}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Play(c.steps, deco)) << c.what << ": the press reached the button";
        for (engine::GameObject* button : {deco, lab}) {
            EXPECT_FLOAT_EQ(button->transform()->LocalScale().x, 1.0f) << c.what << ": " << button->Name();
            auto* look = button->GetComponent<engine::Button>();
            auto* widget = button->GetComponent<engine::Widget>();
            ASSERT_NE(look, nullptr);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(look->GetState(), engine::Button::State::Normal) << c.what << ": " << button->Name();
            EXPECT_TRUE(widget->GetColor() == look->DefaultColor()) << c.what << ": " << button->Name();
        }
        EXPECT_TRUE(engine::Input::Touches().empty()) << c.what << ": no touch held";
        EXPECT_EQ(ui::PopupManager::CurrentPopups(), 0) << c.what << ": no button clicked";
    }
}

}  // namespace
