// The option popup: the music switch stops and restarts the main music at once; signed out of
// the game services, cloud save and load only sign in; the language and coupon buttons open their
// popups; the cloud's answers toast (or, for a load, leave only quitting) with no popup open.
#include "ui/popups/option_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "game/core/sound_manager.h"
#include "tests/ui/popup_fixture.h"
#include "tests/ui/quit_recorder.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/change_language_popup.h"
#include "ui/popups/coupon_input_popup.h"

namespace {

using framework::CloudSaveResult;

// A game-services client that counts the sign-ins asked of it and never answers.
class SilentServices : public framework::GameServicesClient {
public:
    // The callback is dropped without being called, so a sign-in stays open and the session
    // remains signed out for the whole test.
    void Authenticate(std::function<void(bool)>) override { ++asked; }
    std::string LocalUserId() const override { return {}; }
    int asked = 0;
};

class Options : public uitest::PopupFixture {
protected:
    // The sign-in flag and the client are static, so each test sets them itself. `services` is a
    // member with an initialiser and exists before this body runs.
    Options() {
        framework::SocialManager::SignedIn = false;
        framework::SocialManager::UseClient(services);
    }
    // Takes back the static client and the save warning, which would otherwise reach the tests
    // that follow.
    ~Options() override {
        framework::SocialManager::UseClient(nullptr);
        framework::SubServer::SaveDataWarning = false;
    }

    ui::OptionPopup* Open() {
        ui::OptionPopup* popup = ui::OptionPopup::Show();
        Seconds(0.5f);
        return popup;
    }
    template <typename T>
    static T* Topmost() {
        // Looks at the last popup in the list, the one on top. The result is null when none is
        // open or when the top one is of another type.
        const auto popups = Manager().Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<T>();
    }

    std::shared_ptr<SilentServices> services = std::make_shared<SilentServices>();
};

TEST_F(Options, MusicOffStopsTheMainMusicAtOnceAndOnStartsItAgain) {
    // The log is shared between the test and the backend, which is given away to the audio scope,
    // so the test can still read what was played.
    auto log = std::make_shared<engine::RecordingAudioBackend::Log>();
    engine::ScopedAudio audio(std::make_unique<engine::RecordingAudioBackend>(log));
    game::CommonStatus::SetBGM(true);
    // The music has to be running before the switch is touched, or there would be nothing to stop.
    game::SoundManager::Instance().PlayMainBGM();
    ui::OptionPopup* popup = Open();
    ASSERT_TRUE(popup->BGM->Value());

    // Drops the start made above, so the single play counted later is the restart. The stops are
    // not cleared: the one expected is the first since the backend was made.
    log->plays.clear();
    Tap(popup->BGM->gameObject());
    EXPECT_FALSE(game::CommonStatus::BGM());
    EXPECT_EQ(log->stops.size(), 1u) << "stopped at once";

    Tap(popup->BGM->gameObject());
    EXPECT_TRUE(game::CommonStatus::BGM());
    ASSERT_EQ(log->plays.size(), 1u);
    EXPECT_EQ(game::SoundManager::Instance().CurrentBGM(), game::SoundType::GameBGM1);
    // Ends the music while the recording backend is still in place; the audio scope closes after
    // this.
    game::SoundManager::Instance().StopMainBGM();
}

TEST_F(Options, SignedOutSaveAndLoadOnlySignIn) {
    // With the warning set, a save could ask about overwriting. No such question may appear here,
    // so the sign-in check has to come before it.
    framework::SubServer::SaveDataWarning = true;
    ui::OptionPopup* popup = Open();
    Tap(Child(popup->gameObject(), "Window/AOSArea/SaveButton"));
    Tap(Child(popup->gameObject(), "Window/AOSArea/LoadButton"));
    // One request for each of the two taps. The single open popup counted next is the option popup
    // itself.
    EXPECT_EQ(services->asked, 2);
    EXPECT_EQ(Manager().PopupOpenCount(), 1) << "no overwrite question";
    EXPECT_EQ(ui::ToastPopup::LastToast(), nullptr) << "nothing started";
}

TEST_F(Options, TheLanguageAndCouponButtonsOpenTheirPopups) {
    ui::OptionPopup* popup = Open();
    Tap(Child(popup->gameObject(), "Window/AOSArea/LanguageButton"));
    Seconds(0.5f);
    EXPECT_NE(Topmost<ui::ChangeLanguagePopup>(), nullptr);
    // The back key closes the language popup on top, which uncovers the coupon button again.
    Manager().AndroidBackKeyPopupCheck();
    Seconds(0.5f);
    Tap(Child(popup->gameObject(), "Window/AOSArea/CouponButton"));
    Seconds(0.5f);
    EXPECT_NE(Topmost<ui::CouponInputPopup>(), nullptr);
}

TEST_F(Options, EachCloudAnswerIsToldWithNoPopupOpen) {
    struct Case {
        bool save;
        CloudSaveResult result;
        const char* toast;  // none: the toast on screen is closed and nothing shows
    };
    // A save answered with LoadSuccess, or a load with SaveSuccess, is a mismatched pair: it
    // closes the starting toast and says nothing. The two real successes are tested apart, since
    // they do more than show a toast.
    const Case cases[] = {
        {true, CloudSaveResult::SaveFailed, "The cloud save failed."},
        {true, CloudSaveResult::StillWorking, "The last request is still running."},
        {true, CloudSaveResult::ACMissMatch, "The account did not match; nothing was saved."},
        {true, CloudSaveResult::TokenMissMatch, "The account did not match; nothing was saved."},
        {true, CloudSaveResult::LoadSuccess, nullptr},
        {false, CloudSaveResult::StillWorking, "The last request is still running."},
        {false, CloudSaveResult::TokenMissMatch, "The account did not match; nothing was loaded."},
        {false, CloudSaveResult::LoadFailed, "The cloud load failed."},
        {false, CloudSaveResult::LessPlayTime, "The cloud save has less play time."},
        {false, CloudSaveResult::NotCompatible, "This version cannot read that save."},
        {false, CloudSaveResult::SaveSuccess, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Stands for the toast shown when a request starts. It may already be destroyed when it is
        // checked, so an empty reference counts as closed.
        engine::Ref<ui::ToastPopup> starting = ui::ToastPopup::Show("CloudSavingStart");
        Frame();
        (c.save ? ui::OptionPopup::SaveAnswered : ui::OptionPopup::LoadAnswered)(c.result);
        EXPECT_TRUE(!starting || starting->IsClosing()) << "the starting toast closes first";
        if (c.toast != nullptr) {
            ASSERT_NE(ui::ToastPopup::LastToast(), nullptr);
            EXPECT_EQ(ui::ToastPopup::LastMessage(), c.toast);
        } else {
            EXPECT_EQ(ui::ToastPopup::LastToast(), nullptr);
        }
        // Lets the toasts of this case run on before the next answer, so that one case's message
        // is not taken for another's.
        Seconds(0.5f);
    }

    // The warning is raised first so that the successful save can be seen to clear it.
    framework::SubServer::SaveDataWarning = true;
    ui::OptionPopup::SaveAnswered(CloudSaveResult::SaveSuccess);
    EXPECT_EQ(ui::ToastPopup::LastMessage(), "Saved to the cloud.");
    EXPECT_FALSE(framework::SubServer::SaveDataWarning) << "the next save asks nothing";
}

TEST_F(Options, ALoadedCloudCopyLeavesOnlyQuitting) {
    auto bridge = std::make_shared<uitest::QuitRecorder>();
    framework::ZrUtil::UseBridge(bridge);
    // Both buttons must quit: once the cloud copy is loaded, answering no does not lead back into
    // the running game.
    for (const char* answer : {"Window/YesButton", "Window/NoButton"}) {
        SCOPED_TRACE(answer);
        // The recorder is shared by both rounds, so each compares with the count before it and
        // expects exactly one quit more.
        const int before = bridge->quits;
        ui::OptionPopup::LoadAnswered(CloudSaveResult::LoadSuccess);
        Seconds(0.5f);
        ui::YesOrNoPopup* question = Topmost<ui::YesOrNoPopup>();
        ASSERT_NE(question, nullptr);
        Tap(Child(question->gameObject(), answer));
        Seconds(0.5f);
        EXPECT_EQ(bridge->quits, before + 1);
    }
    // The bridge is set through a static call, so it is removed again for the tests that follow.
    framework::ZrUtil::UseBridge(nullptr);
}

}  // namespace
