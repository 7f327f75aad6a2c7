// A yes/no question over a toast over a confirmation, clicked through by injected mouse clicks
// at the buttons' places on the screen, as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/popup_fixture.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"

namespace {

using uitest::PopupFixture;

class ClickThrough : public PopupFixture {
protected:
    // A click at a screen point: the mouse goes down, a frame, up, a frame.
    void ClickAt(engine::PointF point) {
        engine::Input::InjectTouch(0, point, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, point, engine::TouchPhase::Ended);
        Frame();
    }
    engine::PointF PlaceOf(engine::GameObject* popup, const std::string& path) {
        auto point = engine::UICamera::ScreenPointOf(Child(popup, path));
        EXPECT_TRUE(point.has_value());
        return point.value_or(engine::PointF{});
    }
};

TEST_F(ClickThrough, AQuestionOverAToastOverAConfirmationIsAnsweredFromTheTopDown) {
    std::vector<std::string> heard;
    ui::ConfirmPopup* confirm =
        ui::ConfirmPopup::ShowRaw("The dungeon boss was defeated!", [&] { heard.push_back("ok"); });
    Seconds(0.4f);
    ui::ToastPopup::Show("VOCResult");
    Frame();
    ui::YesOrNoPopup* question = ui::YesOrNoPopup::Show(
        "Do you really want to quit the game?", [&] { heard.push_back("yes"); },
        [&] { heard.push_back("no"); });
    Seconds(0.4f);
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(question, nullptr);

    // The confirmation's OK lies under the question's window: a click there reaches the question.
    const engine::PointF ok = PlaceOf(confirm->gameObject(), "Window/OkButton");
    EXPECT_TRUE(engine::UICamera::RaycastAll(ok)->transform()->IsChildOf(question->transform()));
    ClickAt(ok);
    EXPECT_TRUE(heard.empty());

    ClickAt(PlaceOf(question->gameObject(), "Window/NoButton"));
    EXPECT_EQ(heard, (std::vector<std::string>{"no"}));
    EXPECT_EQ(Manager().PopupOpenCount(), 1);
    Seconds(0.4f);

    // The toast takes no clicks: the one on its place goes through to what lies below.
    ASSERT_NE(ui::ToastPopup::LastToast(), nullptr);
    auto toastPlace =
        engine::UICamera::ScreenPointOf(Child(ui::ToastPopup::LastToast()->gameObject(), "Content"));
    ASSERT_TRUE(toastPlace.has_value());
    engine::GameObject* underToast = engine::UICamera::RaycastAll(*toastPlace);
    ASSERT_NE(underToast, nullptr);
    EXPECT_TRUE(underToast->transform()->IsChildOf(confirm->transform()));

    ClickAt(ok);
    EXPECT_EQ(heard, (std::vector<std::string>{"no", "ok"}));
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
    EXPECT_FALSE(Manager().TouchBlocked());
    Seconds(0.4f);
    EXPECT_EQ(engine::UICamera::RaycastAll(ok), nullptr);  // nothing is left to take a click
}

}  // namespace
