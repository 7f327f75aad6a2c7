#pragma once
// The main scene built through the composition root over the UI root at 1280 x 720, in English,
// from a fresh save with the tutorial counted as done and every hero of every store opened (the
// captain and 65 heroes), against a check-in that answers at once, without the loading screen.
// The benches of the main screen's frames start from it.

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/input.h"
#include "framework/savepage/save_services.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/session/game_root.h"
#include "game/units/hero_store_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/main/main_scene.h"
#include "tests/game/session/fresh_play.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_device_id.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace benchstage {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int32_t kStoreCount = 13;
inline constexpr int32_t kTiers = 5;

// Private preferences without a save page (a first play), and a check-in that answers at once.
class FreshPreferences {
public:
    explicit FreshPreferences(const std::string& name) : m_folder(Folder(name)) {
        std::filesystem::create_directories(m_folder);
        engine::Preferences::Open(m_folder / "prefs.json");
        framework::SaveServices::InstallCheckIn(&m_checkIn);
    }
    ~FreshPreferences() {
        framework::SaveServices::InstallCheckIn(nullptr);
        engine::Preferences::Close();
        std::filesystem::remove_all(m_folder);
    }
    FreshPreferences(const FreshPreferences&) = delete;
    FreshPreferences& operator=(const FreshPreferences&) = delete;

private:
    static std::filesystem::path Folder(const std::string& name) {
        return std::filesystem::temp_directory_path() /
               ("herotown-" + name + "-" + std::to_string(::getpid()));
    }

    const std::filesystem::path m_folder;
    testing_support::ScriptedCheckIn m_checkIn;
};

class MainScreenStage {
public:
    explicit MainScreenStage(const std::string& name) : m_preferences(name), m_device(name) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        game::fresh_play::Reset();
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        ui::StartupObject::ResetRegistry();
        screens::ScreenChanger::ResetClassState();
        ui::UIRoot::Build();
        m_runtime.Tick(kFrame);
        m_game.emplace(game::GameRoot::Options{.session = false});
        m_scene = screens::BuildMainScene(*m_game);
        engine::Destroy(m_scene.loading->gameObject());
        for (int i = 0; i < 600 && !(m_game->Data() != nullptr && m_game->Data()->IsLoadCompleted()); ++i) {
            m_runtime.Tick(kFrame);
        }
        game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
        for (int32_t type = 0; type < kStoreCount; ++type) {
            for (int32_t tier = 0; tier < kTiers; ++tier) {
                if (auto* hero = game::HeroStoreStatus::Instance().Get(type, tier)) {
                    hero->Open();
                }
            }
        }
    }
    ~MainScreenStage() {
        m_game.reset();
        game::fresh_play::Restore();
    }
    MainScreenStage(const MainScreenStage&) = delete;
    MainScreenStage& operator=(const MainScreenStage&) = delete;

    engine::Runtime& Runtime() { return m_runtime; }
    screens::MainScene& Scene() { return m_scene; }
    // Frames while the screen changer changes, at most ten seconds of them.
    void SettleChanges() {
        for (int i = 0; i < 600 && m_scene.changer->IsChanging(); ++i) {
            m_runtime.Tick(kFrame);
        }
    }

private:
    FreshPreferences m_preferences;
    testing_support::ScopedDeviceId m_device;
    engine::Runtime m_runtime;
    std::optional<game::GameRoot> m_game;
    screens::MainScene m_scene;
};

}  // namespace benchstage
