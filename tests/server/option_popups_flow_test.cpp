// The option popup and what it opens, played over the main screen by clicks and typed text
// against the real server on loopback, as a player does: the music off and on; every language
// chosen in turn, each picture of the options and of the eco screen over them saved; the eco
// screen from the option popup and from the menu, each closed by a tap; a new nickname typed in;
// a coupon made with "herotown-server coupon add" typed in lower case, redeemed, then refused the
// second time; a cloud save. Then a second installation of the same game-services account (its
// own data folder, the same settings folder) loads that copy, quits on the question, and its
// next start plays the downloaded page. The pictures go to the folder HEROTOWN_OPTION_SHOTS names
// (by default "option_shots" in the working folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/time.h"
#include "engine/http/http_client.h"
#include "engine/platform/preferences.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_camera.h"
#include "framework/native/zr_util.h"
#include "framework/session/social_manager.h"
#include "framework/session/sub_server.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "game/core/zr_resource.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "screens/eco/eco_mode.h"
#include "screens/menu/main_menu.h"
#include "server/commands/coupon_command.h"
#include "tests/server/harness/clicks.h"
#include "tests/server/harness/client_under_ui.h"
#include "tests/server/harness/frames.h"
#include "tests/server/harness/test_server.h"
#include "tests/support/play_fixture.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_env.h"
#include "ui/popup/loading_notification_popup.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/change_language_popup.h"
#include "ui/popups/change_nick_name_popup.h"
#include "ui/popups/coupon_input_popup.h"
#include "ui/popups/coupon_result_popup.h"
#include "ui/popups/option_popup.h"

namespace {

using framework::SubServer;
using framework::SupportedLanguages;
using screens::EcoMode;

constexpr float kFrame = 1.0f / 30.0f;
constexpr int64_t kCouponGems = 100;

class OptionPopupsFlow : public ::testing::Test {
protected:
    OptionPopupsFlow() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        testing_support::ForgetTheRun();
        framework::Util::SetUUID("unknown");
        const char* named = std::getenv("HEROTOWN_OPTION_SHOTS");
        shots = named != nullptr && *named != '\0' ? named : "option_shots";
        std::filesystem::create_directories(shots);
    }
    ~OptionPopupsFlow() override {
        framework::ZrUtil::UseBridge(nullptr);
        framework::SocialManager::SignedIn = false;
        framework::SocialManager::SignInRequestFinished = false;
        SubServer::SaveDataWarning = false;
        SubServer::SaveDataWarningDate.clear();
        framework::Util::SetUUID("unknown");
        game::Director::Server = game::Director::DefaultServer();
        SubServer::ServerURL = SubServer::DefaultServerURL();
        framework::LocaleManager::ForgetRunLanguage();
        testing_support::ForgetTheRun();
        engine::Time::SetTimeScale(1.0f);
    }

    void Frame() {
        if (engine::HttpClient::Shared().Running() > 0) {
            engine::HttpClient::Shared().WaitForActivity(20);
        }
        testing_support::Frame(*runtime, kFrame);
        engine::Input::EndFrame();
    }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            Frame();
        }
    }
    template <typename Done>
    bool Until(Done done, int frames = 30 * 60) {
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }
    void Click(engine::GameObject* object) { testing_support::ClickOn(*runtime, object, kFrame); }
    // A click on the field, then the text as typed, a frame for each part.
    void Type(engine::GameObject* field, const std::vector<std::string>& parts) {
        ASSERT_NO_FATAL_FAILURE(Click(field));
        for (const std::string& part : parts) {
            engine::Input::InjectText(part);
            Frame();
        }
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* path) {
        engine::Transform* found = parent != nullptr ? parent->transform()->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static engine::GameObject* MenuButton(const char* name) {
        return Child(screens::MainMenu::Instance()->gameObject(), name);
    }
    // The popup on top when it is of this type, else none.
    template <typename T>
    static T* Top() {
        const auto popups = ui::PopupManager::Instance()->Popups();
        return popups.empty() ? nullptr : popups.back()->GetComponent<T>();
    }
    // Clicks the object, then frames until a popup of this type is on top (its opening played).
    template <typename T>
    T* Open(engine::GameObject* button) {
        Click(button);
        T* popup = nullptr;
        EXPECT_TRUE(Until([&] { return (popup = Top<T>()) != nullptr; })) << button->Name();
        Seconds(0.5f);
        return popup;
    }
    static EcoMode* Eco() {
        engine::GameObject* object = engine::GameObject::Find("EcoMode");
        return object != nullptr ? object->GetComponent<EcoMode>() : nullptr;
    }
    void Picture(const std::string& name) {
        engine::UICamera::RenderAll(*renderer);
        EXPECT_TRUE(renderer->ReadPixels().SavePng((std::filesystem::path(shots) / (name + ".png")).string()))
            << name;
    }
    // The voices of the main music played so far.
    std::vector<engine::VoiceId> MusicVoices() const {
        std::vector<engine::VoiceId> voices;
        for (const engine::RecordingAudioBackend::PlayRecord& play : audioLog->plays) {
            if (play.sound == game::SoundManager::getFileName(game::SoundType::GameBGM1)) {
                voices.push_back(play.voice);
            }
        }
        return voices;
    }
    bool Stopped(engine::VoiceId voice) const {
        return std::find(audioLog->stops.begin(), audioLog->stops.end(), voice) != audioLog->stops.end();
    }
    // Builds the signed-in main screen over a data folder and plays until its loading has gone;
    // a fresh page may count its tutorial as done first.
    void Enter(testing_support::SignedInMainScreen& screen, bool skipTutorial = false) {
        ASSERT_TRUE(screen.Build(*runtime));
        if (skipTutorial) {
            game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        }
        ASSERT_TRUE(testing_support::FramesUntil(
            *runtime, [&] { return !screen.loading || Top<ui::LoadingNotificationPopup>() != nullptr; },
            0.05f));
        if (auto* notice = Top<ui::LoadingNotificationPopup>()) {
            // A notice of the sign-in: the player reads it and closes it, and loading goes on.
            notices.push_back(notice->Message ? notice->Message->Text() : std::string());
            Seconds(0.5f);
            Click(Child(notice->gameObject(), "Window/OkButton"));
            ASSERT_TRUE(testing_support::FramesUntil(
                *runtime, [&] { return !screen.loading; }, 0.05f));
        }
        ASSERT_TRUE(
            Until([] { return SubServer::Instance() != nullptr && SubServer::Instance()->IsAuthorized(); }));
    }
    // The app goes to the background (the page is saved), then the run and the game end.
    void Leave(std::optional<testing_support::SignedInMainScreen>& screen) {
        runtime->SetApplicationPause(true);
        screen.reset();
        run.reset();
        runtime = nullptr;
        testing_support::ForgetTheRun();
        framework::Util::SetUUID("unknown");
    }
    void NewRun() {
        run.emplace();
        runtime = &*run;
    }

    std::shared_ptr<engine::RecordingAudioBackend::Log> audioLog =
        std::make_shared<engine::RecordingAudioBackend::Log>();
    engine::ScopedAudio audio{std::make_unique<engine::RecordingAudioBackend>(audioLog)};
    testing_support::SaveTestEnv env;
    testing_support::TestServer server;
    std::optional<engine::Runtime> run;
    engine::Runtime* runtime = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    std::string shots;
    // The sign-in notices the loading showed.
    std::vector<std::string> notices;
};

TEST_F(OptionPopupsFlow, EveryOptionByClicksAndTheCloudCopyPlayedOnASecondInstallation) {
    ASSERT_NE(renderer, nullptr);
    std::string output;
    server::ServerSettings coupons;
    coupons.databasePath = server.DatabasePath();
    ASSERT_EQ(server::RunCouponCommand({"add", "SPRING-7", R"({"gem_add": 100})"}, coupons, output), 0)
        << output;

    // The first installation.
    NewRun();
    std::optional<testing_support::SignedInMainScreen> screen;
    screen.emplace(env.folder.Path(), server.BaseUrl());
    ASSERT_NO_FATAL_FAILURE(Enter(*screen, true));
    game::CommonStatus::SetBGM(true);
    game::SoundManager::Instance().PlayMainBGM();
    Seconds(1.0f);

    ui::OptionPopup* options = Open<ui::OptionPopup>(MenuButton("Option"));
    ASSERT_NE(options, nullptr);
    engine::GameObject* window = Child(options->gameObject(), "Window");

    // The music off stops it at once; on plays it again.
    const std::vector<engine::VoiceId> before = MusicVoices();
    ASSERT_FALSE(before.empty());
    Click(Child(window, "BGM"));
    EXPECT_FALSE(game::CommonStatus::BGM());
    EXPECT_TRUE(Stopped(before.back())) << "the music stopped at once";
    Click(Child(window, "BGM"));
    EXPECT_TRUE(game::CommonStatus::BGM());
    EXPECT_GT(MusicVoices().size(), before.size()) << "the music plays again";
    EXPECT_FALSE(Stopped(MusicVoices().back()));

    // Every language, from the language popup; the options speak it at once. In each, the eco
    // screen over the options, closed by a tap that reaches nothing below it.
    struct Choice {
        const char* button;
        SupportedLanguages language;
        const char* picture;
    };
    const Choice choices[] = {
        {"Korean", SupportedLanguages::Korean, "korean"},
        {"Japanese", SupportedLanguages::Japanese, "japanese"},
        {"Taiwan", SupportedLanguages::CN_Traditional, "taiwan"},
        {"Chinese", SupportedLanguages::CN_Simplified, "chinese"},
        {"English", SupportedLanguages::English, "english"},
    };
    EcoMode* eco = Eco();
    ASSERT_NE(eco, nullptr);
    for (const Choice& choice : choices) {
        auto* languages = Open<ui::ChangeLanguagePopup>(Child(window, "AOSArea/LanguageButton"));
        ASSERT_NE(languages, nullptr) << choice.button;
        Click(Child(languages->gameObject(), (std::string("Window/") + choice.button).c_str()));
        Seconds(0.5f);
        EXPECT_EQ(framework::LocaleManager::CurrentLanguage(), choice.language) << choice.button;
        EXPECT_EQ(Top<ui::OptionPopup>(), options) << choice.button << ": the language popup closed";
        auto* title = Child(window, "Title")->GetComponent<engine::Label>();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->Text(), framework::TextManager::Get("MenuOption")) << choice.button;
        Picture(std::string("options_") + choice.picture);

        Click(Child(window, "AOSArea/EcoButton"));
        ASSERT_TRUE(eco->IsShowing()) << choice.button;
        EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kEcoFrameRate);
        EXPECT_TRUE(game::SoundManager::Instance().IsEcoMode());
        Picture(std::string("eco_") + choice.picture);
        Click(Child(window, "CloseButton"));
        EXPECT_FALSE(eco->IsShowing()) << choice.button;
        EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kNormalFrameRate);
        EXPECT_FALSE(game::SoundManager::Instance().IsEcoMode());
        EXPECT_EQ(Top<ui::OptionPopup>(), options) << choice.button << ": the tap closed only the eco screen";
    }
    EXPECT_FALSE(Stopped(MusicVoices().back())) << "the music plays on after the eco screen";

    // The eco screen from the menu, closed by a tap.
    Click(Child(window, "CloseButton"));
    EXPECT_TRUE(Until([] { return ui::PopupManager::CurrentPopups() == 0; }));
    Click(MenuButton("Eco"));
    ASSERT_TRUE(eco->IsShowing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kEcoFrameRate);
    Seconds(1.0f);
    Click(eco->BG.Get());
    EXPECT_FALSE(eco->IsShowing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kNormalFrameRate);

    // A new nickname, typed (the ranking popup and the raid lobby, which open this popup, are
    // not in the game yet).
    ui::ChangeNickNamePopup* nickname = ui::ChangeNickNamePopup::Show({});
    ASSERT_NE(nickname, nullptr);
    Seconds(0.5f);
    Type(Child(nickname->gameObject(), "Window/NickField"), {"Ada ", "[런]"});
    EXPECT_EQ(nickname->NickInput->Value(), "Ada [런]");
    Click(Child(nickname->gameObject(), "Window/SubmitButton"));
    EXPECT_TRUE(Until([] { return SubServer::Instance()->NickName() == "Ada [런]"; }));
    EXPECT_TRUE(Until([] { return ui::PopupManager::CurrentPopups() == 0; })) << "closed on success";

    // The coupon, typed in lower case: granted with its result, then refused.
    options = Open<ui::OptionPopup>(MenuButton("Option"));
    ASSERT_NE(options, nullptr);
    window = Child(options->gameObject(), "Window");
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto* form = Open<ui::CouponInputPopup>(Child(window, "AOSArea/CouponButton"));
        ASSERT_NE(form, nullptr);
        ui::ToastPopup::ForceClose();
        Type(Child(form->gameObject(), "Window/CouponField"), {"spring-7"});
        Click(Child(form->gameObject(), "Window/ConfirmButton"));
        if (attempt == 0) {
            auto* result = Top<ui::CouponResultPopup>();
            ASSERT_TRUE(Until([&] { return (result = Top<ui::CouponResultPopup>()) != nullptr; }));
            EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), kCouponGems);
            Seconds(0.5f);
            Picture("coupon_result");
            Click(Child(result->gameObject(), "Window/OkButton"));
            EXPECT_TRUE(Until([&] { return Top<ui::OptionPopup>() == options; })) << "the form closed";
            continue;
        }
        EXPECT_TRUE(
            Until([] { return ui::ToastPopup::LastMessage() == framework::TextManager::Get("NoCoupon"); }));
        EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), kCouponGems) << "nothing granted";
        EXPECT_EQ(Top<ui::CouponInputPopup>(), form) << "the form stays";
        Click(Child(form->gameObject(), "Window/CloseButton"));
        EXPECT_TRUE(Until([&] { return Top<ui::OptionPopup>() == options; }));
    }

    const std::string firstDevice = framework::Util::GetUniqueID();
    // Played on a while, then saved to the cloud.
    Seconds(20.0f);
    const int64_t playTime = game::CommonStatus::TotalPlayTimeInSecond();
    Click(Child(window, "AOSArea/SaveButton"));
    EXPECT_TRUE(Until(
        [] { return ui::ToastPopup::LastMessage() == framework::TextManager::Get("CloudSaveSuccess"); }));
    Leave(screen);

    // A second installation of the same account: its own data folder and device.
    const std::filesystem::path second = env.folder.Path() / "second";
    testing_support::ScopedEnv secondData("HEROTOWN_DATA_HOME", second.string());
    engine::Preferences::Open(second / "prefs.json");
    int quits = 0;
    NewRun();
    screen.emplace(second, server.BaseUrl(), [&quits] { ++quits; });
    ASSERT_NO_FATAL_FAILURE(Enter(*screen, true));
    EXPECT_NE(framework::Util::GetUniqueID(), firstDevice) << "a device of its own";
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), 0) << "a page of its own";
    ASSERT_LT(game::CommonStatus::TotalPlayTimeInSecond(), playTime);
    options = Open<ui::OptionPopup>(MenuButton("Option"));
    ASSERT_NE(options, nullptr);
    Click(Child(options->gameObject(), "Window/AOSArea/LoadButton"));
    ui::YesOrNoPopup* question = nullptr;
    ASSERT_TRUE(Until([&] { return (question = Top<ui::YesOrNoPopup>()) != nullptr; }));
    Seconds(0.5f);
    Click(Child(question->gameObject(), "Window/YesButton"));
    EXPECT_EQ(quits, 1) << "the answer quits";
    Leave(screen);

    // Its next start reads the downloaded page and plays it.
    engine::Preferences::Open(second / "prefs.json");
    NewRun();
    screen.emplace(second, server.BaseUrl());
    ASSERT_NO_FATAL_FAILURE(Enter(*screen));
    EXPECT_EQ(framework::Util::GetUniqueID(), firstDevice)
        << "the page goes on as the first installation's player";
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), kCouponGems)
        << "the first installation's page";
    EXPECT_GE(game::CommonStatus::TotalPlayTimeInSecond(), playTime);
    EXPECT_TRUE(game::TutorialModel::Finished());
    const int64_t resumed = game::CommonStatus::TotalPlayTimeInSecond();
    Seconds(5.0f);
    EXPECT_GE(game::CommonStatus::TotalPlayTimeInSecond(), resumed + 4) << "the page plays on";
    Picture("second_installation");
    std::printf("option popups: pictures in %s\n", shots.c_str());
    for (const std::string& notice : notices) {
        std::printf("option popups: the loading said \"%s\"\n", notice.c_str());
    }
    Leave(screen);
}

}  // namespace
