// The small display widgets: the sweeping number, the busy indicator's counted shows and its
// 5 s limit, and the aspect fitter.
#include <gtest/gtest.h>

#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "tests/ui/popup_fixture.h"
#include "ui/widgets/loading_notification.h"
#include "ui/widgets/number_sweaper.h"
#include "ui/widgets/ratio_scaler.h"

namespace {

using uitest::PopupFixture;

class DisplayWidgets : public PopupFixture {};

TEST_F(DisplayWidgets, TheNumberSweepsToItsTargetOverASecond) {
    auto* object = engine::GameObject::Create("Gold", root);
    auto* label = object->AddComponent<engine::Label>();
    auto* sweeper = object->AddComponent<ui::NumberSweaper>();
    sweeper->Number = label;
    int64_t now = 5000;
    // The sweep reads its time from this variable, in milliseconds, so it advances by exactly what
    // the test adds, whatever a frame takes. The lambda holds a reference, so the variable must
    // outlive the sweeper's last frame.
    sweeper->Clock = [&] { return now; };

    sweeper->SetPrefix("x");
    // The return value is the old number minus the new one: 0 - 1234567 here, and 100 - 200 = -100
    // below.
    EXPECT_EQ(sweeper->SetNumber(1234567, false), -1234567);
    EXPECT_EQ(label->Text(), "x1,234,567");

    sweeper->SetPrefix("");
    sweeper->SetNumber(100, false);
    EXPECT_EQ(sweeper->SetNumber(200, true), -100);
    // Half of the second: 100 + (200 - 100) * 0.5 = 150 on the label. CurrentValue stays at the
    // starting 100 until the sweep is over.
    now += 500;
    Frame();
    EXPECT_EQ(label->Text(), "150");
    EXPECT_EQ(sweeper->CurrentValue(), 100);
    EXPECT_TRUE(sweeper->IsAnimating());
    // 500 + 501 = 1001 ms, just past the end.
    now += 501;
    Frame();
    EXPECT_EQ(label->Text(), "200");
    EXPECT_FALSE(sweeper->IsAnimating());
    EXPECT_EQ(sweeper->CurrentValue(), 200);
}

TEST_F(DisplayWidgets, TheBusyIndicatorCountsItsShowsAndNeverStaysMoreThanFiveSeconds) {
    ASSERT_NE(ui::LoadingNotification::Instance(), nullptr);
    EXPECT_FALSE(ui::LoadingNotification::IsShown());
    // Two shows and one close leave a count of 1, so the indicator must still be up.
    ui::LoadingNotification::Show();
    ui::LoadingNotification::Show();
    ui::LoadingNotification::Close();
    Frame();
    EXPECT_TRUE(ui::LoadingNotification::IsShown());
    ui::LoadingNotification::Close();
    EXPECT_FALSE(ui::LoadingNotification::IsShown());

    ui::LoadingNotification::Show();
    Seconds(4.5f, 0.25f);
    ui::LoadingNotification::Show();  // a second show does not extend the 5 s
    // 4.5 + 0.75 = 5.25 s since the first show, but only 0.75 s since the second.
    Seconds(0.75f, 0.25f);
    EXPECT_FALSE(ui::LoadingNotification::IsShown());
    // The limit clears the whole count, not just one show; otherwise the two unclosed shows would
    // upset the next pair of show and close.
    EXPECT_EQ(ui::LoadingNotification::ShowingStack(), 0);

    ui::LoadingNotification::Show();  // a new show starts a new 5 s
    Seconds(4.5f, 0.25f);
    EXPECT_TRUE(ui::LoadingNotification::IsShown());
    ui::LoadingNotification::Close();
}

TEST_F(DisplayWidgets, TheRatioScalerFitsItsWidgetInsideThePanel) {
    auto* area = engine::GameObject::Create("Area", root);
    auto* panel = area->AddComponent<engine::Panel>();
    panel->clipping = engine::Clipping::SoftClip;
    // The width decides: 400 * 9 / 16 = 225 fits into 300, while filling the height of 300 would
    // need a width of about 533.
    panel->baseClipRegion = {0, 0, 400, 300};
    auto* picture = engine::GameObject::Create("Picture", area);
    auto* widget = picture->AddComponent<engine::Sprite>();
    auto* scaler = picture->AddComponent<ui::RatioScaler>();
    scaler->ParentPanel = panel;
    scaler->Widget = widget;
    scaler->MakeFit();
    EXPECT_EQ(widget->Width(), 400);
    EXPECT_EQ(widget->Height(), 225);  // 16:9 in a 4:3 panel
}

}  // namespace
