// The models' questions and notices reach the UI's dialogs through the ports the UI root installs,
// and the game built by its composition root under the UI root: the loaded models prepare the
// start-up views through the UI, and the back key takes the director's one route (one key-up
// closes the topmost popup, or, with none open, asks the exit question).
#include "ui/root/ui_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/routines/waits.h"
#include "framework/native/zr_util.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/game_root.h"
#include "tests/game/session/fresh_play.h"
#include "tests/support/expected_errors.h"
#include "tests/support/save_test_env.h"
#include "tests/ui/popup_fixture.h"
#include "tests/ui/quit_recorder.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/widgets/loading_notification.h"

namespace {

using game::DialogPort;
using game::PopupPort;
using uitest::PopupFixture;

constexpr int kEscape = 27;

class UiPortsTest : public PopupFixture {};

TEST_F(UiPortsTest, TheModelsDialogsShowAndARefusedOneAnswersAsHeadless) {
    testing_support::ExpectedErrors expected{"A network error occurred."};
    DialogPort::Current().Toast("Floor 12 cleared!");
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Floor 12 cleared!");

    DialogPort::Current().LoadingNotice(true);
    EXPECT_TRUE(ui::LoadingNotification::IsShown());
    DialogPort::Current().LoadingNotice(false);
    EXPECT_FALSE(ui::LoadingNotification::IsShown());

    std::optional<bool> overwrite;
    DialogPort::Current().AskOverwrite("Load the server save?", [&](bool yes) { overwrite = yes; });
    EXPECT_EQ(PopupPort::Current().OpenPopupCount(), 1);  // the toast does not count
    Seconds(0.4f);
    Tap(Child(Manager().Popups().back(), "Window/YesButton"));
    Frame();
    EXPECT_EQ(overwrite, std::optional<bool>(true));
    EXPECT_EQ(PopupPort::Current().OpenPopupCount(), 0);

    auto bridge = std::make_shared<uitest::QuitRecorder>();
    framework::ZrUtil::UseBridge(bridge);
    Manager().PopupUseTouchImpossible = true;  // every request is refused now
    int declined = 0;
    DialogPort::Current().AskYesOrNo("Buy?", nullptr, [&] { ++declined; });
    EXPECT_EQ(declined, 1);
    DialogPort::Current().ShowQuitNotice("A network error occurred.");
    EXPECT_EQ(bridge->quits, 1);
    Manager().PopupUseTouchImpossible = false;
    DialogPort::Current().ShowQuitNotice("A network error occurred.");
    ASSERT_EQ(PopupPort::Current().OpenPopupCount(), 1);
    auto* notice = Manager().Popups().back()->GetComponent<ui::ConfirmPopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Message->Text(), "[2A2424]A network error occurred.[-]");
    EXPECT_EQ(bridge->quits, 1);  // quits when its notice is closed
    EXPECT_TRUE(PopupPort::Current().CloseTopmostOnBackKey());
    EXPECT_EQ(bridge->quits, 2);
    framework::ZrUtil::UseBridge(nullptr);
}

// A fresh game built by the composition root, as the app starts it, under the UI root.
class GameUnderUi : public ::testing::Test {
protected:
    GameUnderUi() {
        game::fresh_play::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        framework::TextManager::Instance().Reset();
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        ui::StartupObject::ResetRegistry();
        ui::UIRoot::Build();
    }
    ~GameUnderUi() override {
        engine::Input::Reset();
        game.reset();
        game::fresh_play::Restore();
    }
    void Start() {
        game.emplace();
        ASSERT_TRUE(game::fresh_play::Start(*game, runtime));
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Tick(1.0f / 60.0f);
            engine::Input::EndFrame();
        }
    }
    void BackKey() {
        engine::Input::InjectKeyUp(kEscape);
        Frames(1);
    }
    static ui::PopupManager& Manager() { return *ui::PopupManager::Instance(); }

    testing_support::SaveTestEnv env;
    engine::Runtime runtime;
    std::optional<game::GameRoot> game;
};

// A main-scene view that takes a few frames to build itself.
class SlowView : public ui::StartupObject {
public:
    int prepared = 0;

protected:
    engine::Routine prepare() override {
        ++prepared;
        for (int i = 0; i < 3; ++i) {
            co_await engine::NextFrame{};
        }
        SetPrepared();
    }
};

TEST_F(GameUnderUi, TheLoadedModelsPrepareTheStartUpViewsThroughTheUi) {
    auto* view = engine::GameObject::Create("DungeonView")->AddComponent<SlowView>();
    EXPECT_FALSE(ui::StartupObject::AllPrepared());
    Start();
    Frames(3);
    EXPECT_EQ(view->prepared, 1);
    EXPECT_TRUE(view->IsPrepared());
    EXPECT_TRUE(ui::StartupObject::AllPrepared());
}

TEST_F(GameUnderUi, OneKeyUpClosesTheTopmostPopupOrElseAsksToExit) {
    Start();
    int no = 0;
    ui::YesOrNoPopup::Show("Leave the tower?", nullptr, [&] { ++no; });
    ui::ToastPopup::Show("NotEnoughGold");
    Frames(30);

    BackKey();
    EXPECT_EQ(no, 1);
    EXPECT_EQ(Manager().PopupOpenCount(), 0);

    BackKey();  // nothing open: the director asks the exit question through the dialogs
    ASSERT_EQ(Manager().PopupOpenCount(), 1);
    auto* question = Manager().Popups().back()->GetComponent<ui::YesOrNoPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Message->Text(), "[2A2424]Do you really want to quit the game?[-]");
    Frames(30);

    BackKey();  // and the next one declines it
    EXPECT_EQ(Manager().PopupOpenCount(), 0);
    EXPECT_EQ(no, 1);
}

}  // namespace
