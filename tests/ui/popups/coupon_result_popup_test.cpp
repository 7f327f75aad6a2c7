// The coupon result: the dialog port's coupon result (the director's automatic rewards) opens it
// with the message as given; an empty message opens nothing.
#include "ui/popups/coupon_result_popup.h"

#include <gtest/gtest.h>

#include "game/ports/dialog_port.h"
#include "tests/ui/popup_fixture.h"

namespace {

class CouponResult : public uitest::PopupFixture {};

TEST_F(CouponResult, TheDialogPortShowsTheMessageAndAnEmptyOneOpensNothing) {
    game::DialogPort::Current().ShowCouponResult("");
    Seconds(0.4f);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);

    const std::string message = "[000000]100 gems[-]\n[2A2424]Hero[-]";
    game::DialogPort::Current().ShowCouponResult(message);
    Seconds(0.4f);
    ASSERT_EQ(Manager().PopupOpenCount(), 1);
    auto* popup = Manager().Popups().back()->GetComponent<ui::CouponResultPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Message->Text(), message);
    Tap(Child(popup->gameObject(), "Window/OkButton"));
    Seconds(0.5f);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

}  // namespace
