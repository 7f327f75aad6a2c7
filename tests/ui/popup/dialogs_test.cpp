// The standard dialogs as the player meets them: toasts replacing each other, questions answered
// by buttons or the back key, the price question, the blocking notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "framework/native/zr_util.h"
#include "game/core/zr_resource.h"
#include "game/ports/dialog_port.h"
#include "game/ports/screen_port.h"
#include "game/ports/second_world_repeat_port.h"
#include "tests/ui/popup_fixture.h"
#include "tests/ui/quit_recorder.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/notice_popup.h"
#include "ui/popup/overwrite_ask_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/voc_popup.h"
#include "ui/popup/world2_battle_ask_popup.h"
#include "ui/popup/yes_or_no_popup.h"

namespace {

using game::ZrResourceTypes;
using uitest::PopupFixture;

class Dialogs : public PopupFixture {
protected:
    // Runs the awaited question on the UI root and gives where its answer lands.
    std::shared_ptr<std::optional<bool>> Await(engine::Task<bool> question) {
        // Shared, because the routine goes on after this call returns. The outer optional stays
        // empty until an answer lands, which keeps "not answered yet" apart from an answer of
        // false.
        auto answer = std::make_shared<std::optional<bool>>();
        // The question and the target are parameters, not captures: a coroutine keeps its
        // parameters in its own frame, while captures would die with this local lambda when Await
        // returns.
        auto wait = [](engine::Task<bool> asked,
                       std::shared_ptr<std::optional<bool>> into) -> engine::Routine {
            *into = co_await std::move(asked);
        };
        root->GetComponent<engine::UICamera>()->StartRoutine(wait(std::move(question), answer));
        return answer;
    }
};

// Stands in for the screen and counts the requests to block the game, so a test can tell one
// request from none or two.
class BlackOut : public game::ScreenPort {
public:
    void BlockGame() override { ++blocked; }
    int blocked = 0;
};

// Starts switched on, so the first tap on the question's toggle must turn it off.
class RepeatSwitch : public game::SecondWorldRepeatPort {
public:
    bool RepeatMode() override { return repeat; }
    void SetRepeatMode(bool value) override { repeat = value; }
    bool repeat = true;
};

TEST_F(Dialogs, ANewToastClosesTheOneShowingSoOfThreeOnlyTheLastStays) {
    // Scene references, not raw pointers: they turn false once their object is destroyed, which is
    // how the test sees a toast go.
    std::vector<engine::Ref<engine::GameObject>> toasts;
    for (const char* key : {"NotEnoughGold", "NotEnoughGem", "VOCResult"}) {
        toasts.emplace_back(ui::ToastPopup::Show(key)->gameObject());
        Frame();
    }
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Thank you! Your message has been sent.");
    EXPECT_EQ(Manager().PopupOpenCount(), 0);  // toasts are not stacked
    EXPECT_FALSE(Manager().TouchBlocked());
    Seconds(0.4f);
    EXPECT_FALSE(toasts[0]);
    EXPECT_FALSE(toasts[1]);
    ASSERT_TRUE(toasts[2]);
    Seconds(ui::ToastPopup::kDriftTime);  // it closes itself when its drift ends
    EXPECT_EQ(ui::ToastPopup::LastToast(), nullptr);
    // LastToast is already empty, but the object gets this extra time to finish disappearing
    // before it must be gone.
    Seconds(0.4f);
    EXPECT_FALSE(toasts[2]);
}

TEST_F(Dialogs, ShortageToastsCoverFourResources) {
    // A null text marks a resource for which no toast may appear.
    const std::pair<ZrResourceTypes, const char*> cases[] = {
        {ZrResourceTypes::Gold, "Not enough gold."},
        {ZrResourceTypes::Gem, "Not enough gems."},
        {ZrResourceTypes::SoulStone, "Not enough soul stones."},
        {ZrResourceTypes::BlackGold, "Not enough black gold."},
        {ZrResourceTypes::TowerKey, nullptr},
    };
    for (const auto& [type, text] : cases) {
        // Clears the previous case's toast; otherwise LastToast would still return it and the
        // TowerKey case could not expect none.
        ui::ToastPopup::ForceClose();
        Seconds(0.4f);
        ui::ToastPopup::ShowNotEnough(type);
        ui::ToastPopup* toast = ui::ToastPopup::LastToast();
        if (text == nullptr) {
            EXPECT_EQ(toast, nullptr);
        } else {
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->Message->Text(), text);
        }
    }
}

TEST_F(Dialogs, TheBackKeySkipsToastsAndRunsTheQuestionsNoOnce) {
    int yes = 0;
    int no = 0;
    int confirmed = 0;
    ui::ConfirmPopup::ShowRaw("Below", [&] { ++confirmed; });
    ui::YesOrNoPopup::Show(
        "Really?", [&] { ++yes; }, [&] { ++no; });
    // Shown last, after both stacked popups, so a back key that simply took the newest popup would
    // hit the toast.
    ui::ToastPopup::Show("NotEnoughGold");
    Seconds(0.4f);

    EXPECT_TRUE(Manager().AndroidBackKeyPopupCheck());  // the question, not the toast above it
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(Manager().AndroidBackKeyPopupCheck());  // then the confirmation, which runs its callback
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(Manager().AndroidBackKeyPopupCheck());  // only the toast is left
    EXPECT_NE(ui::ToastPopup::LastToast(), nullptr);
    // Gives both closings time to finish, so a callback run a second time at the end of a close
    // would show in the counts below.
    Seconds(0.4f);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Dialogs, AwaitedQuestionsAnswerTrueOnlyFromTheirYesButton) {
    auto yes = Await(ui::YesOrNoPopup::Show("Use the ticket?"));
    Seconds(0.4f);
    // The question was opened last, so it is the back of the stack.
    Tap(Child(Manager().Popups().back(), "Window/YesButton"));
    Frame();  // the answer reaches the waiting routine at the next drain
    ASSERT_TRUE(yes->has_value());
    EXPECT_TRUE(**yes);
    Seconds(0.4f);

    auto overwrite = Await(ui::OverwriteAskPopup::Show("Load the server save?"));
    Seconds(0.4f);
    // The question has a depth of its own: a first stacked NoticePopup gets 10 in the popup life
    // tests.
    EXPECT_EQ(Manager().Popups().back()->GetComponent<engine::Panel>()->Depth(), 90);
    EXPECT_TRUE(Manager().AndroidBackKeyPopupCheck());
    Frame();
    // The back key counts as an answer: the optional must be filled, and the value inside it must
    // be false.
    ASSERT_TRUE(overwrite->has_value());
    EXPECT_FALSE(**overwrite);
}

TEST_F(Dialogs, ThePriceQuestionBuysOnceForAnAffordablePriceAndTellsAShortage) {
    // The funds equal the price exactly, so this also checks the boundary: 100 gems are enough for
    // a price of 100.
    game::ZrResource::Earn(ZrResourceTypes::Gem, 100);
    int bought = 0;
    ui::AskWithPricePopup* ask = ui::AskWithPricePopup::Show(
        "Buy the costume?", game::ZrResource(ZrResourceTypes::Gem, 100), [&] { ++bought; }, false);
    Seconds(0.4f);
    EXPECT_TRUE(ask->Gem->ActiveSelf());
    EXPECT_FALSE(ask->Gold->ActiveSelf());
    EXPECT_EQ(ask->Price->Text(), "100");
    engine::GameObject* buy = Child(ask->gameObject(), "Window/BuyButton");
    Tap(buy);
    // A second tap and a direct call follow the first purchase while the popup is closing; neither
    // may run the callback again.
    Tap(buy);
    ask->Buy();
    EXPECT_EQ(bought, 1);  // the callback spends; the popup never does
    EXPECT_EQ(game::ZrResource::Value(ZrResourceTypes::Gem), 100);
    Seconds(0.4f);

    // The test has earned gems but no red stones, so a price of 5 is a shortage.
    ask = ui::AskWithPricePopup::Show(
        "Upgrade?", game::ZrResource(ZrResourceTypes::RedStone, 5), [&] { ++bought; }, false);
    Seconds(0.4f);
    ask->Buy();
    EXPECT_EQ(bought, 1);
    // A shortage leaves the question open behind its toast, so it has to be cancelled by hand
    // before the next one is shown.
    EXPECT_FALSE(ask->IsClosing());
    ASSERT_NE(ui::ToastPopup::LastToast(), nullptr);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Not enough red stones.");
    ask->Cancel();
    Seconds(0.4f);

    // The last argument makes this a sale. The amount is far above anything earned here, so a
    // funds check would refuse it.
    ask = ui::AskWithPricePopup::Show(
        "Sell it?", game::ZrResource(ZrResourceTypes::Gold, 999999), [&] { ++bought; }, true);
    Seconds(0.4f);
    ask->Buy();
    EXPECT_EQ(bought, 2);  // a sale needs no funds
}

TEST_F(Dialogs, TheBlockingNoticeQuitsOrCallsBackAndTheBlockedNoticeOpensTheFeedbackForm) {
    // Takes the place of the native bridge and counts quit requests, so that quitting can be
    // tested without ending the run.
    auto bridge = std::make_shared<uitest::QuitRecorder>();
    framework::ZrUtil::UseBridge(bridge);
    int called = 0;
    // With true as the second argument, OK quits through the bridge and the callback must stay
    // unused.
    ui::LoadingNotificationPopup* notice =
        ui::LoadingNotificationPopup::Show("NetworkError", true, [&] { ++called; });
    Seconds(0.4f);
    EXPECT_TRUE(ui::LoadingNotificationPopup::IsShowing());
    // The notice has its own place in the draw order: 3850 lies above the 3601 that a third
    // stacked popup gets in the popup life tests.
    EXPECT_EQ(notice->GetPanel()->startingRenderQueue, 3850);
    EXPECT_EQ(notice->GetPanel()->Depth(), 55);
    Tap(Child(notice->gameObject(), "Window/OkButton"));
    EXPECT_EQ(bridge->quits, 1);
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(ui::LoadingNotificationPopup::IsShowing());
    Seconds(0.4f);

    // With false instead, closing runs the callback, and the quit count checked further down must
    // still be 1.
    ui::LoadingNotificationPopup::Show("NetworkError", false, [&] { ++called; })->ClosePopup();
    EXPECT_EQ(called, 1);
    Seconds(0.4f);

    ui::LoadingNotificationPopup* blocked = ui::LoadingNotificationPopup::ShowBlocked();
    EXPECT_EQ(blocked->Message->Text(),
              "This account has been restricted.\nPlease contact us and we will look into it.");
    blocked->ClosePopup();
    // No frame passes between the close and this check, so the feedback form must open within the
    // close itself and be the one popup on the stack.
    ASSERT_EQ(Manager().PopupOpenCount(), 1);
    auto* form = Manager().Popups().back()->GetComponent<ui::VOCPopup>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ui::VOCPopup::IsBlocked());
    EXPECT_EQ(bridge->quits, 1);
    // Takes the recorder out again, so that the bridge set here does not carry over into later
    // tests.
    framework::ZrUtil::UseBridge(nullptr);

    // Closing the blocked player's form, sent or not, ends the game.
    BlackOut screen;
    // Installed before the form closes, because the close itself asks the port to block the game.
    framework::HookHandle installed = game::ScreenPort::Install(screen);
    form->ClosePopup();
    EXPECT_EQ(screen.blocked, 1);
    // A time scale of 0 stops the game's clock.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

// The blocking notice that quits, and the models' quit notice.
struct QuitNotice {
    // Becomes the last part of the test's name, as in
    // Dialogs/QuitWithoutPlugIn.ClosingTheNoticeEndsTheEngineRun/BlockingNotice, so it must be
    // unique and hold just letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*show)();
};

class QuitWithoutPlugIn : public PopupFixture, public ::testing::WithParamInterface<QuitNotice> {};

TEST_P(QuitWithoutPlugIn, ClosingTheNoticeEndsTheEngineRun) {
    // With no bridge set, the quit has to arrive as a request to the engine's runtime, which is
    // what the test reads.
    framework::ZrUtil::UseBridge(nullptr);
    GetParam().show();
    Seconds(0.4f);
    ASSERT_EQ(Manager().PopupOpenCount(), 1);
    // Checked before the tap, so the request seen afterwards must come from closing the notice.
    EXPECT_FALSE(runtime.QuitRequested());
    Tap(Child(Manager().Popups().back(), "Window/OkButton"));
    EXPECT_TRUE(runtime.QuitRequested());
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, QuitWithoutPlugIn,
    ::testing::Values(QuitNotice{"BlockingNotice",
                                 [] { ui::LoadingNotificationPopup::Show("NetworkError", true, nullptr); }},
                      QuitNotice{
                          "ModelsQuitNotice",
                          [] { game::DialogPort::Current().ShowQuitNotice("A network error occurred."); }}),
    [](const ::testing::TestParamInfo<QuitNotice>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, NoticesOpenOnePopupEachTheLastOnTopUntilOneWithoutText) {
    // A null text or a size of 0 leaves the field out altogether, so the popup meets a missing
    // field and not an empty one.
    auto notice = [](int32_t id, const char* text, int32_t size) {
        framework::ZrJson::Map fields;
        fields.emplace_back("msgId", framework::ZrJson::Value{id});
        if (text != nullptr) {
            fields.emplace_back("text", framework::ZrJson::Value{std::string(text)});
        }
        if (size > 0) {
            fields.emplace_back("size", framework::ZrJson::Value{size});
        }
        return framework::ZrJson::Value{std::make_shared<const framework::ZrJson>(std::move(fields))};
    };
    // Notice 4 has a text, yet it must not open: notice 3 before it has none and ends the pass,
    // which leaves notices 1 and 2.
    ui::NoticePopup::Show({notice(1, "Maintenance at 4:00", 0), notice(2, "New heroes!", 30),
                           notice(3, nullptr, 0), notice(4, "Never", 0)});
    ASSERT_EQ(Manager().PopupOpenCount(), 2);  // the pass ends at the notice without text
    auto* top = Manager().Popups().back()->GetComponent<ui::NoticePopup>();
    EXPECT_EQ(top->Message->Text(), "New heroes!");
    EXPECT_EQ(top->Message->FontSize(), 30);
    auto* below = Manager().Popups().front()->GetComponent<ui::NoticePopup>();
    EXPECT_EQ(below->Message->FontSize(), 26);  // the template's size
    top->ClosePopup();
    // Closing the upper notice uncovers the earlier one, the same popup as before and not a new
    // one.
    EXPECT_EQ(Manager().Popups().back()->GetComponent<ui::NoticePopup>(), below);
}

TEST_F(Dialogs, TheSecondWorldQuestionShowsAndSetsTheRepeatSwitch) {
    RepeatSwitch second;
    // Installed before the question is shown, so its toggle starts from this switch's value.
    framework::HookHandle installed = game::SecondWorldRepeatPort::Install(second);
    int yes = 0;
    int no = 0;
    ui::World2BattleAskPopup* ask = ui::World2BattleAskPopup::Show(
        "Challenge stage 3?", [&] { ++yes; }, [&] { ++no; });
    Seconds(0.4f);
    EXPECT_TRUE(ask->RepeatMode->Value());
    Tap(ask->RepeatMode->gameObject());
    // The tap reaches the switch at once, before the question is answered, so the choice does not
    // depend on yes or no.
    EXPECT_FALSE(second.repeat);
    Tap(Child(ask->gameObject(), "Window/YesButton"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);  // answering yes leaves nothing to run on the close
}

}  // namespace
