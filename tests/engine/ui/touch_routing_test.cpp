/*
 * Checks which object a touch goes to and what that object hears of it. RaycastAll only asks what
 * would be hit; ProcessTouch, TapObject and TapPath deliver touches at once, while those injected
 * into Input wait for the next frame. A Recorder on an object turns its callbacks into a list of
 * words, and the button and toggle tests watch real controls react to the same routing.
 */
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::UICamera;
using uitest::UiFixture;

// Records the touch events an object gets.
class Recorder : public engine::Behaviour, public engine::TouchListener {
public:
    // Kept in order of arrival. Tests compare the whole list, so an extra or misplaced callback
    // fails as well.
    std::vector<std::string> events;
    void OnPress(bool pressed) override { events.push_back(pressed ? "press" : "release"); }
    void OnClick() override { events.push_back("click"); }
    void OnDragStart() override { events.push_back("dragstart"); }
    void OnDrag(const engine::DragInfo&) override {
        // Drags in a row count as one, so the expected lists do not depend on how many moves a
        // touch makes. A drag after any other event is recorded anew.
        if (events.empty() || events.back() != "drag") {
            events.push_back("drag");
        }
    }
    void OnDragEnd() override { events.push_back("dragend"); }
    void OnDragOut() override { events.push_back("out"); }
    void OnDragOver() override { events.push_back("over"); }
};

class TouchRouting : public UiFixture {};

TEST_F(TouchRouting, TheTopmostColliderInDrawOrderTakesTheTouch) {
    auto* low = AddSprite("Low", root, 0, 0, 200, 200, 1, true);
    auto* high = AddSprite("High", root, 50, 0, 200, 200, 5, true);
    // At x 60 both sprites lie under the point, Low covering -100 to 100 and High -50 to 150, and
    // depth 5 beats 1. At -80 there is only Low.
    EXPECT_EQ(UICamera::RaycastAll(Screen(60, 0)), high->gameObject());
    EXPECT_EQ(UICamera::RaycastAll(Screen(-80, 0)), low->gameObject());
    EXPECT_EQ(UICamera::RaycastAll(Screen(400, 0)), nullptr);

    // A panel of a higher depth draws, and so takes touches, over the root's widgets whatever
    // their depth; a higher sorting layer wins over any depth.
    auto* popup = engine::GameObject::Create("Popup", root);
    popup->AddComponent<engine::Panel>()->SetDepth(10);
    auto* inPopup = AddSprite("InPopup", popup, -50, 0, 100, 100, 0, true);
    EXPECT_EQ(UICamera::RaycastAll(Screen(-50, 0)), inPopup->gameObject());
    high->SetDepth(100);
    // x 0 is the right edge of InPopup and still counts as a hit. High's depth of 100 does not
    // help it, because the panels' depths are compared before the widgets'.
    EXPECT_EQ(UICamera::RaycastAll(Screen(0, 0)), inPopup->gameObject());

    // Inactive objects and disabled colliders take nothing.
    inPopup->gameObject()->SetActive(false);
    // High starts at x -50, so with the popup's sprite inactive this point belongs to Low.
    EXPECT_EQ(UICamera::RaycastAll(Screen(-80, 0)), low->gameObject());
    low->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(UICamera::RaycastAll(Screen(-80, 0)), nullptr);
}

TEST_F(TouchRouting, AFullScreenBlockerAbsorbsWhatLiesBelow) {
    auto* button = AddSprite("Button", root, 0, 0, 100, 50, 0, true);
    auto* recorder = button->gameObject()->AddComponent<Recorder>();
    auto* popups = engine::GameObject::Create("Popups", root);
    popups->AddComponent<engine::Panel>()->SetDepth(5);
    auto* blocker = AddSprite("Blocker", popups, 0, 0, 1280, 720, 0, true);
    blocker->SetColor(engine::Color::Clear());
    // The tap is aimed at the button but goes to whatever lies on top there, and the object
    // actually hit is returned. A fully clear colour does not stop the blocker from taking
    // touches.
    EXPECT_EQ(UICamera::TapObject(button->gameObject()), blocker->gameObject());
    EXPECT_TRUE(recorder->events.empty());
    blocker->gameObject()->SetActive(false);
    EXPECT_EQ(UICamera::TapPath("UIRoot/Button"), button->gameObject());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(TouchRouting, APressThatMovesBeyondTheThresholdDragsAndDoesNotClick) {
    auto* item = AddSprite("Item", root, 0, 0, 300, 100, 0, true);
    auto* recorder = item->gameObject()->AddComponent<Recorder>();
    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Began});
    UICamera::ProcessTouch({0, Screen(2, 0), engine::TouchPhase::Moved});  // within the threshold
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"press"}));
    UICamera::ProcessTouch({0, Screen(30, 0), engine::TouchPhase::Moved});
    UICamera::ProcessTouch({0, Screen(400, 0), engine::TouchPhase::Moved});  // off the object
    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Moved});    // back on it
    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Ended});
    // Leaving the item does not end the drag: the pressed object still gets a drag between out and
    // over, and its release comes before dragend. No click follows, although the touch ends on the
    // item.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"press", "dragstart", "drag", "out", "drag", "over",
                                                          "release", "dragend"}));
}

TEST_F(TouchRouting, TouchesQueuedInInputAreRoutedOnTheNextFrame) {
    auto* item = AddSprite("Item", root, 0, 0, 100, 100, 0, true);
    auto* recorder = item->gameObject()->AddComponent<Recorder>();
    engine::Input::InjectTouch(0, Screen(0, 0), engine::TouchPhase::Began);
    engine::Input::InjectTouch(0, Screen(0, 0), engine::TouchPhase::Ended);
    EXPECT_TRUE(recorder->events.empty());
    // Both halves of the tap are handled in this one frame, so a press and release between two
    // frames is not lost.
    Frame();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"press", "release", "click"}));
    // Released somewhere else: no click.
    recorder->events.clear();
    engine::Input::InjectTouch(0, Screen(0, 0), engine::TouchPhase::Began);
    engine::Input::InjectTouch(0, Screen(300, 300), engine::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"press", "release"}));
}

TEST_F(TouchRouting, ATouchThatBeginsAgainBeforeItsEndReleasesWhatItPressedWithoutAClick) {
    auto* first = AddSprite("First", root, -200, 0, 100, 100, 0, true);
    auto* second = AddSprite("Second", root, 200, 0, 100, 100, 0, true);
    auto* firstEvents = first->gameObject()->AddComponent<Recorder>();
    auto* secondEvents = second->gameObject()->AddComponent<Recorder>();
    auto* button = first->gameObject()->AddComponent<engine::Button>();
    button->duration = 0;
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    // Run once with the press merely held and once with a drag under way, since a drag has to be
    // closed with dragend as well.
    for (bool dragged : {false, true}) {
        firstEvents->events.clear();
        secondEvents->events.clear();
        UICamera::ProcessTouch({0, Screen(-200, 0), engine::TouchPhase::Began});
        if (dragged) {
            // A move of 10 is enough to start a drag and still stays on First, which spans x -250
            // to -150.
            UICamera::ProcessTouch({0, Screen(-190, 0), engine::TouchPhase::Moved});
        }
        // The release was lost; the same touch comes down again elsewhere.
        UICamera::ProcessTouch({0, Screen(200, 0), engine::TouchPhase::Began});
        UICamera::ProcessTouch({0, Screen(200, 0), engine::TouchPhase::Ended});
        const std::vector<std::string> expected =
            dragged ? std::vector<std::string>{"press", "dragstart", "drag", "release", "dragend"}
                    : std::vector<std::string>{"press", "release"};
        EXPECT_EQ(firstEvents->events, expected) << (dragged ? "dragged" : "held");
        // The new press is a full one of its own: Second gets its click even though First never
        // saw its touch end.
        EXPECT_EQ(secondEvents->events, (std::vector<std::string>{"press", "release", "click"}));
        // The button sits on First. The cut-off press must bring it back to Normal, or it would go
        // on looking pressed.
        EXPECT_EQ(button->GetState(), engine::Button::State::Normal);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchRouting, ButtonsRunTheirHandlersTintByStateAndIgnoreTouchesWhenDisabled) {
    auto* sprite = AddSprite("Ok", root, 0, 0, 100, 50, 0, true);
    sprite->SetColor(engine::Color(1, 0.5f, 0.5f));
    auto* button = sprite->gameObject()->AddComponent<engine::Button>();
    // With a duration of 0 the tint is applied at once, so colours can be compared without running
    // frames.
    button->duration = 0;
    std::vector<std::string> calls;
    button->onClick.Add([&] { calls.push_back("first"); }, "First");
    // A handler can ask Button::Current which button is calling it; a wrong answer would show up
    // as "?" in the list.
    button->onClick.Add([&] { calls.push_back(engine::Button::Current() == button ? "current" : "?"); });
    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Began});
    EXPECT_EQ(button->GetState(), engine::Button::State::Pressed);
    // State tints multiply the sprite's own colour instead of replacing it, so the release can
    // bring back exactly that colour.
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 0.5f, 0.5f) * button->pressed);
    UICamera::ProcessTouch({0, Screen(0, 0), engine::TouchPhase::Ended});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "current"}));
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 0.5f, 0.5f));

    button->onClick.Set([&] { calls.push_back("replaced"); });
    button->SetIsEnabled(false);
    UICamera::TapObject(sprite->gameObject());
    // Still the two calls from the first tap: a disabled button runs no handler.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 0.5f, 0.5f) * button->disabledColor);
    button->SetIsEnabled(true);
    UICamera::TapObject(sprite->gameObject());
    EXPECT_EQ(calls.back(), "replaced");
}

TEST_F(TouchRouting, TogglesOfAGroupActLikeTabs) {
    std::vector<engine::Toggle*> tabs;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* sprite = AddSprite("Tab" + std::to_string(i), root, -200.0f + 200 * i, 0, 150, 60, 0, true);
        auto* mark = AddSprite("Mark", sprite->gameObject(), 0, 0, 20, 20);
        auto* toggle = sprite->gameObject()->AddComponent<engine::Toggle>();
        toggle->group = 7;
        toggle->activeSprite = mark;
        // The value has already changed when the handler runs, so the new state is recorded.
        // toggle and i are copied because they end with each pass of the loop, while changes
        // outlives the taps.
        toggle->onChange.Add([&changes, toggle, i] {
            changes.push_back(std::to_string(i) + (toggle->Value() ? "on" : "off"));
        });
        tabs.push_back(toggle);
    }
    tabs[0]->Set(true);
    UICamera::TapPath("UIRoot/Tab2");
    EXPECT_FALSE(tabs[0]->Value());
    EXPECT_TRUE(tabs[2]->Value());
    EXPECT_EQ(engine::Toggle::GetActiveToggle(7), tabs[2]);
    EXPECT_FLOAT_EQ(tabs[0]->activeSprite->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(tabs[2]->activeSprite->Alpha(), 1.0f);
    UICamera::TapPath("UIRoot/Tab2");  // the active tab stays on
    EXPECT_TRUE(tabs[2]->Value());
    // Turning tab 2 on switches tab 0 off first, hence "0off" before "2on". Tab 1 never changes
    // and reports nothing, and neither does the second tap on tab 2.
    EXPECT_EQ(changes, (std::vector<std::string>{"0on", "0off", "2on"}));

    // A toggle outside any group flips.
    auto* check =
        AddSprite("Check", root, 0, -200, 50, 50, 0, true)->gameObject()->AddComponent<engine::Toggle>();
    UICamera::TapPath("UIRoot/Check");
    UICamera::TapPath("UIRoot/Check");
    // The second tap turns it off again, which a tap on the active tab of a group does not do.
    EXPECT_FALSE(check->Value());
}

}  // namespace
