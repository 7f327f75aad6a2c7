#pragma once
// A fresh engine with the game's UI root over a 1280 x 720 screen (one UI unit a pixel), the
// packed text table in English, a player record, and private preferences. Helpers step frames
// and tap objects as a player would.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/render/recording_renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "tests/support/temp_folder.h"
#include "ui/popup/popup_manager.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace uitest {

class PopupFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PopupFixture() : renderer(1280, 720) {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        engine::Preferences::Open(folder.Path() / "prefs.json");
        framework::TextManager::Instance().Reset();
        framework::TextManager::LoadScript(1.0f);
        framework::LocaleManager::ForgetRunLanguage();
        framework::LocaleManager::ChangeLanguage(framework::SupportedLanguages::English);
        game::CommonStatus::Instance().Initialize();
        ui::StartupObject::ResetRegistry();
        root = ui::UIRoot::Build();
        Frame();
    }
    ~PopupFixture() override {
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        engine::Time::SetTimeScale(1.0f);
        engine::Preferences::Close();
    }

    void Frame(float delta = kFrame) {
        runtime.Tick(delta);
        engine::Input::EndFrame();
    }
    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) {
            Frame(delta);
        }
    }
    // Frames of the given length until at least the given time has passed.
    void Seconds(float seconds, float delta = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += delta) {
            Frame(delta);
        }
    }
    // A press and a release on the object, as the mouse or a finger would, then a frame.
    void Tap(engine::GameObject* object) {
        auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
        Frame();
    }
    // The child at the path below the popup ("Window/YesButton").
    static engine::GameObject* Child(engine::GameObject* popup, const std::string& path) {
        engine::Transform* found = popup->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static ui::PopupManager& Manager() { return *ui::PopupManager::Instance(); }

    testing_support::TempFolder folder;
    engine::Runtime runtime;
    engine::RecordingRenderer renderer;
    engine::GameObject* root = nullptr;
};

}  // namespace uitest
