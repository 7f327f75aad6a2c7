// The check box: a tap flips it, a refusing callback flips it straight back, disabling shows it
// unchecked and keeps it false.
#include "ui/widgets/zr_check_box.h"

#include <gtest/gtest.h>

#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "tests/ui/popup_fixture.h"

namespace {

using uitest::PopupFixture;

class ZrCheckBoxTest : public PopupFixture {
protected:
    ZrCheckBoxTest() {
        auto* object = engine::GameObject::Create("RepeatMode", root);
        auto* face = object->AddComponent<engine::Sprite>();
        face->SetDimensions(60, 60);
        object->AddComponent<engine::BoxCollider>();
        face->autoResizeBoxCollider = true;
        // The taps go through the UI camera, which needs a collider with an area, so it takes the
        // face's 60 x 60 here, before the first frame.
        face->ResizeCollider();
        box = object->AddComponent<ui::ZrCheckBox>();
        box->On = engine::GameObject::Create("On", object);
        box->Off = engine::GameObject::Create("Off", object);
        Frame();
    }
    // Both objects are checked, so a box that shows both faces or neither does not pass as
    // checked.
    bool Shows() const { return box->On->ActiveSelf() && !box->Off->ActiveSelf(); }

    ui::ZrCheckBox* box = nullptr;
};

TEST_F(ZrCheckBoxTest, ACallbackThatRefusesTheChangeFlipsTheBoxBackWithinTheSameTap) {
    std::vector<bool> told;
    // Wrapping the lambda in std::function names the overload meant: this one returns an answer,
    // the one further down returns nothing.
    box->SetCallBack(std::function<bool(bool)>([&](bool value) {
        told.push_back(value);
        return false;  // checked is refused, unchecked accepted
    }));
    engine::UICamera::TapObject(box->gameObject());
    // A single entry shows that flipping back does not call the callback a second time.
    EXPECT_EQ(told, (std::vector<bool>{true}));
    EXPECT_FALSE(box->Value());
    EXPECT_FALSE(Shows());

    std::vector<bool> heard;
    box->SetCallBack(std::function<void(bool)>([&](bool value) { heard.push_back(value); }));
    engine::UICamera::TapObject(box->gameObject());
    engine::UICamera::TapObject(box->gameObject());
    // The new callback replaces the refusing one, so the first tap now stays checked and the
    // second has something to uncheck.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    box->SetValue(true);
    // The earlier taps have already raised the counter, so the test compares it with itself and
    // not with a fixed number.
    const int updates = box->StateUpdates();
    box->SetValue(true);
    EXPECT_EQ(box->StateUpdates(), updates);  // the same value changes nothing
}

TEST_F(ZrCheckBoxTest, ADisabledBoxShowsUncheckedTakesNoTapsAndStaysFalse) {
    box->SetValue(true);
    box->SetEnabled(false);
    EXPECT_FALSE(box->Value());
    EXPECT_FALSE(Shows());
    EXPECT_FALSE(box->GetComponent<engine::BoxCollider>()->Enabled());
    // A null result means the tap hit nothing, since the collider is off.
    EXPECT_EQ(engine::UICamera::TapObject(box->gameObject()), nullptr);
    box->SetEnabled(true);
    // The true set before disabling is dropped and not remembered for the time the box is enabled
    // again.
    EXPECT_FALSE(box->Value());
}

}  // namespace
