#pragma once
// A fresh engine with the game's UI root over a 1280 x 720 screen, the packed text table in
// English, a player record, private preferences and a screen changer in its first state. Helpers
// step frames and tap objects as a player would.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/locale_manager.h"
#include "framework/text/text_manager.h"
#include "game/core/common_status.h"
#include "screens/changer/screen_changer.h"
#include "tests/support/temp_folder.h"
#include "ui/popup/toast_popup.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/startup_object.h"

namespace screenstest {

class ScreensFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScreensFixture() {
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
        screens::ScreenChanger::ResetClassState();
        uiRoot = ui::UIRoot::Build();
        Frame();
    }
    ~ScreensFixture() override {
        engine::Input::Reset();
        engine::UICamera::ResetTouches();
        engine::Time::SetTimeScale(1.0f);
        screens::ScreenChanger::ResetClassState();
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
    void Seconds(float seconds, float delta = kFrame) {
        for (float t = 0; t < seconds - 1e-4f; t += delta) {
            Frame(delta);
        }
    }
    // Frames until the condition holds, at most the given seconds; false when it never did.
    template <typename Condition>
    bool Until(Condition condition, float seconds = 10.0f, float delta = kFrame) {
        for (float t = 0; t < seconds; t += delta) {
            if (condition()) {
                return true;
            }
            Frame(delta);
        }
        return condition();
    }
    // A press and a release on the object, then a frame.
    void Tap(engine::GameObject* object) {
        auto point = engine::UICamera::ScreenPointOf(object);
        ASSERT_TRUE(point.has_value());
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, *point, engine::TouchPhase::Ended);
        Frame();
    }

    testing_support::TempFolder folder;
    engine::Runtime runtime;
    engine::GameObject* uiRoot = nullptr;
};

}  // namespace screenstest
