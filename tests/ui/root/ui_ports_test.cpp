// The models' questions and notices reach the UI's dialogs through the ports the UI root installs,
// and the back key takes the director's one route: one key-up closes the topmost popup, or, with
// none open, asks the exit question.
#include "ui/root/ui_ports.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/native/zr_util.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/save_test_env.h"
#include "tests/ui/popup_fixture.h"
#include "tests/ui/quit_recorder.h"
#include "ui/popup/loading_notification_popup.h"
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
    EXPECT_EQ(bridge->quits, 1);  // quits when its notice is closed
    EXPECT_TRUE(PopupPort::Current().CloseTopmostOnBackKey());
    EXPECT_EQ(bridge->quits, 2);
    framework::ZrUtil::UseBridge(nullptr);
}

// The director with a loaded save, under the UI root.
class BackKeyRoute : public ::testing::Test {
protected:
    BackKeyRoute() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
        game::Director::Server = "http://127.0.0.1:1";
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        framework::TextManager::Instance().Reset();
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        engine::GameObject::Create("Director")->AddComponent<game::Director>();
        ui::UIRoot::Build();
        Frames(3);
    }
    ~BackKeyRoute() override {
        engine::Input::Reset();
        game::Director::Server = game::Director::DefaultServer();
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
};

TEST_F(BackKeyRoute, OneKeyUpClosesTheTopmostPopupOrElseAsksToExit) {
    ASSERT_TRUE(framework::DataManagerCore::Current()->IsLoadCompleted());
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
