// A popup's life through the manager: its appear and disappear animation, the fixed-step count
// of its opening, the draw order of stacked popups, closing, and refusals.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/panel.h"
#include "tests/support/starting_state.h"
#include "tests/ui/popup_fixture.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/popup_base.h"
#include "ui/popup/yes_or_no_popup.h"

namespace {

using uitest::PopupFixture;

class PopupLife : public PopupFixture {};

float ScaleOf(ui::PopupBase* popup) {
    return popup->transform()->LocalScale().x;
}
float AlphaOf(ui::PopupBase* popup) {
    return popup->GetPanel()->Alpha();
}

TEST_F(PopupLife, TheDefaultPopupAppearsInAThirdOfASecondAndLeavesTheStackAsItStartsToClose) {
    int closed = 0;
    ui::ConfirmPopup* popup = ui::ConfirmPopup::ShowRaw("Saved.", [&] { ++closed; });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ePopupAniType, ui::PopupAnimationType::Scale2);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 0.8f);  // placed, showing the animation's start
    EXPECT_FLOAT_EQ(AlphaOf(popup), 0.0f);

    Frame(0.05f);  // the popup starts and plays its animation: this frame shows its start
    Seconds(0.15f, 0.05f);
    EXPECT_NEAR(ScaleOf(popup), 0.9f, 1e-3);
    EXPECT_NEAR(AlphaOf(popup), 0.5f, 1e-3);
    Seconds(0.15f, 0.05f);
    EXPECT_FLOAT_EQ(ScaleOf(popup), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(popup), 1.0f);
    EXPECT_EQ(Manager().PopupOpenCount(), 1);

    engine::Ref<engine::GameObject> object = popup->gameObject();
    popup->ClosePopup();
    EXPECT_EQ(Manager().PopupOpenCount(), 0);  // off the stack while it still shows
    EXPECT_EQ(ui::PopupManager::CurrentPopups(), 0);
    EXPECT_FALSE(Manager().TouchBlocked());
    EXPECT_EQ(closed, 1);
    Frame(0.05f);  // the reverse tweens start
    Seconds(0.15f, 0.05f);
    ASSERT_TRUE(object);
    EXPECT_NEAR(ScaleOf(popup), 0.9f, 1e-3);
    Seconds(0.2f, 0.05f);
    EXPECT_FALSE(object);  // destroyed when the reverse animation ended
}

TEST_F(PopupLife, TheOpeningIsCountedInFixedStepsWhateverTheFrameRate) {
    for (float delta : {1.0f / 60.0f, 0.1f}) {
        ui::ConfirmPopup* popup = ui::ConfirmPopup::ShowRaw("Counting", nullptr);
        ASSERT_NE(popup, nullptr);
        Manager().PopupUseTouchImpossible = true;  // the opening clears it when it has been counted
        Frame(delta);                              // started, animation playing, first step counted
        int frames = 0;
        while (Manager().PopupUseTouchImpossible && frames < 100) {
            Frame(delta);
            ++frames;
        }
        // Fifteen steps of 0.02 s sum to just under 0.3 s in single precision: a sixteenth is needed.
        EXPECT_EQ(frames, 16) << delta;
        popup->ClosePopup();
        Seconds(0.5f);
    }
}

TEST_F(PopupLife, StackedPopupsStepTheirDrawOrderAndALaterPopupNeverSharesTheTopOnesPlace) {
    std::vector<engine::GameObject*> popups;
    for (int i = 0; i < 3; ++i) {
        popups.push_back(ui::PopupManager::CreatePopup(ui::ZrPopupType::NoticePopup));
        ASSERT_NE(popups.back(), nullptr);
    }
    const std::pair<int, int> expected[] = {{3501, 10}, {3551, 30}, {3601, 50}};
    for (size_t i = 0; i < 3; ++i) {
        engine::Panel* panel = popups[i]->GetComponent<engine::Panel>();
        EXPECT_EQ(panel->startingRenderQueue, expected[i].first);
        EXPECT_EQ(panel->Depth(), expected[i].second);
        EXPECT_EQ(popups[i]->GetComponent<ui::PopupBase>()->PopupCreateNumber, static_cast<int>(i));
    }
    Seconds(0.5f);

    popups[1]->GetComponent<ui::PopupBase>()->ClosePopup();
    engine::GameObject* later = ui::PopupManager::CreatePopup(ui::ZrPopupType::NoticePopup);
    ASSERT_NE(later, nullptr);
    engine::Panel* laterPanel = later->GetComponent<engine::Panel>();
    EXPECT_EQ(laterPanel->startingRenderQueue, 3601);  // the same place as the open top popup
    EXPECT_EQ(laterPanel->Depth(), 50);
    Seconds(0.5f);

    // The later one draws over the earlier top popup and takes the taps there.
    engine::GameObject* top = engine::UICamera::RaycastAll({640, 360});
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->transform()->IsChildOf(later->transform()));
    EXPECT_EQ(Manager().PopupOpenCount(), 3);
    EXPECT_EQ(Manager().Popups().back(), later);
}

TEST_F(PopupLife, AClosingPopupTakesNoMoreTapsSoOkRunsItsCallbackOnce) {
    int confirmed = 0;
    ui::ConfirmPopup* popup = ui::ConfirmPopup::ShowRaw("Reward received!", [&] { ++confirmed; });
    Seconds(0.4f);
    engine::GameObject* ok = Child(popup->gameObject(), "Window/OkButton");
    Tap(ok);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(popup->IsClosing());
    Tap(ok);  // still showing as it shrinks away
    popup->ClosePopup();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PopupLife, AKindWithoutATemplateIsRefusedWithAnErrorAndCallersGetNone) {
    engine::LogCapture log;
    // A kind no popup is built for yet (the kinds fill up as popups land).
    int32_t unbuilt = 0;
    while (unbuilt < ui::kNumberOfPopups &&
           engine::Templates::Has(ui::PopupPath(static_cast<ui::ZrPopupType>(unbuilt)))) {
        ++unbuilt;
    }
    ASSERT_LT(unbuilt, ui::kNumberOfPopups);
    for (int32_t kind : {unbuilt, ui::kNumberOfPopups, -1}) {
        EXPECT_EQ(ui::PopupManager::CreatePopup(static_cast<ui::ZrPopupType>(kind)), nullptr) << kind;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_FALSE(Manager().PopupUseTouchImpossible);  // the next request goes through
    EXPECT_FALSE(Manager().TouchBlocked());
    EXPECT_NE(ui::YesOrNoPopup::Show("Still asks?", nullptr, nullptr), nullptr);
}

TEST_F(PopupLife, ARequestWhileAnotherPopupIsBeingPlacedIsDropped) {
    Manager().PopupUseTouchImpossible = true;
    EXPECT_EQ(ui::ConfirmPopup::ShowRaw("Dropped", nullptr), nullptr);
    bool answered = false;
    bool answer = true;
    auto question = [&]() -> engine::Routine {
        answer = co_await ui::YesOrNoPopup::Show("Dropped too");
        answered = true;
    };
    root->GetComponent<engine::UICamera>()->StartRoutine(question());
    Frame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answer);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

// Every kind's template that is registered makes a popup of its kind through the manager.
TEST_F(PopupLife, EveryRegisteredTemplateMakesAPopup) {
    // The town's popups close only once the tutorial has finished.
    testing_support::FinishTutorial();
    int made = 0;
    for (int32_t kind = 0; kind < ui::kNumberOfPopups; ++kind) {
        const auto type = static_cast<ui::ZrPopupType>(kind);
        if (!engine::Templates::Has(ui::PopupPath(type))) {
            continue;
        }
        engine::GameObject* popup = type == ui::ZrPopupType::ToastPopup
                                        ? ui::PopupManager::CreatePopupIndependently(type)
                                        : ui::PopupManager::CreatePopup(type);
        ASSERT_NE(popup, nullptr) << ui::PopupTypeName(type);
        EXPECT_NE(popup->GetComponent<ui::PopupBase>(), nullptr) << ui::PopupTypeName(type);
        EXPECT_NE(popup->GetComponent<engine::Panel>(), nullptr) << ui::PopupTypeName(type);
        Seconds(0.4f);
        popup->GetComponent<ui::PopupBase>()->ClosePopup();
        Seconds(0.4f);
        ++made;
    }
    EXPECT_GE(made, 8);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

}  // namespace
