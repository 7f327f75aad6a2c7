// The animation types that close without a tween, and the single-instance popup base, on popups
// of a test kind.
#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/singleton_popup_base.h"

namespace {

using uitest::PopupFixture;

class Plain : public ui::PopupBase {
public:
    static inline ui::PopupAnimationType type = ui::PopupAnimationType::Scale2;

    void InitializePopup() override {
        PopupBase::InitializePopup();
        SetAppearAnimationType(type);
    }
};

class Single : public ui::SingletonPopupBase<Single> {};

// The test kinds take the template places of two kinds built elsewhere (templates belong to
// the runtime, so they go with the test's).
constexpr ui::ZrPopupType kPlain = ui::ZrPopupType::CheatPopup;
constexpr ui::ZrPopupType kSingle = ui::ZrPopupType::GotchaResultPopup;

class AnimationTypes : public PopupFixture {
protected:
    AnimationTypes() {
        engine::Templates::Register(ui::PopupPath(kPlain), [](engine::GameObject& root) {
            root.AddComponent<Plain>();
            ui::dialog::PopupRoot(root);
        });
        engine::Templates::Register(ui::PopupPath(kSingle), [](engine::GameObject& root) {
            root.AddComponent<Single>();
            ui::dialog::PopupRoot(root);
        });
    }
    ~AnimationTypes() override { Plain::type = ui::PopupAnimationType::Scale2; }
};

TEST_F(AnimationTypes, NoneClosesAtOnceAndRightOnlyLeavesTheStack) {
    Plain::type = ui::PopupAnimationType::None;
    auto* none = ui::PopupManager::Create<Plain>(kPlain);
    ASSERT_NE(none, nullptr);
    Frames(2);
    int late = 0;
    none->ClosePopupWithCallBack([&] { ++late; });  // destroyed inside the close: never runs
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(none->IsDeletePossible());
    engine::Ref<engine::GameObject> gone = none->gameObject();
    Frame();
    EXPECT_FALSE(gone);

    Plain::type = ui::PopupAnimationType::Right;
    engine::Ref<Plain> right = ui::PopupManager::Create<Plain>(kPlain);
    Frames(2);
    right->ClosePopup();
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
    Seconds(0.5f);
    EXPECT_TRUE(right);  // left in the scene
}

TEST_F(AnimationTypes, TheSingleInstanceIsSetFromTheFirstFrameAndClearedByClose) {
    Single* popup = ui::PopupManager::Create<Single>(kSingle);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Single::Instance(), nullptr);  // not in the frame of its creation
    Frame();
    EXPECT_EQ(Single::Instance(), popup);
    popup->CloseBlock = true;
    popup->ClosePopup();
    EXPECT_EQ(Single::Instance(), nullptr);
    EXPECT_EQ(Manager().PopupOpenCount(), 1);  // CloseBlock kept it open
}

}  // namespace
