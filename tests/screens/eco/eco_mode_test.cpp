// The eco screen: its clock follows the minute, its label first moves after five seconds and
// stays in the middle on an axis it fills, closing brings back 60 frames a second and stops both
// routines (as does leaving its scene while it shows), and it opens from the main menu and from the option
// popup and closes by a tap.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/text_manager.h"
#include "game/core/sound_manager.h"
#include "screens/eco/eco_mode.h"
#include "screens/menu/main_menu.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "tests/screens/screens_fixture.h"
#include "ui/popup/popup_manager.h"
#include "ui/popups/option_popup.h"

namespace {

using screens::ClockTime;
using screens::EcoMode;

// Drives the eco screen through simulated seconds and reads back its label, the engine's frame
// rate and the sound manager's eco flag. The first fixture builds the screen directly on the UI
// root and replaces its clock with one that reads a field, so a test moves time of day by
// assigning that field. Random numbers are scripted before a screen is shown, which makes the
// wandering label land on known spots. The second fixture starts the whole main scene and reaches
// the same screen through taps. Frame rate, eco sound and scripted numbers are shared beyond one
// screen, so the first fixture's teardown clears the script and closes a screen still showing.
class EcoModeTest : public screenstest::ScreensFixture {
protected:
    EcoModeTest() {
        eco = EcoMode::Build(uiRoot, uiRoot);
        eco->Clock = [this] { return now; };
        Frame();
    }
    ~EcoModeTest() override {
        engine::Random::ClearScript();
        if (eco->IsShowing()) {
            eco->DoClose();
        }
    }

    // The label holds the localized title, a line break, then the time, so a check on this string
    // covers the title as well as the digits.
    static std::string Shows(const char* time) {
        return framework::TextManager::Get("EcoMode") + "\n" + time;
    }
    engine::Vector3 Place() const { return eco->Label->transform()->LocalPosition(); }

    // Single digits on purpose: 9 and 5 must come out as "09:05", which proves the zero padding.
    ClockTime now{.hour = 9, .minute = 5};
    EcoMode* eco = nullptr;
};

TEST_F(EcoModeTest, TheClockFollowsTheMinuteWithinThreeSeconds) {
    eco->Show();
    EXPECT_EQ(eco->Label->Text(), Shows("09:05"));
    now = {.hour = 23, .minute = 0};
    // 2.9 s stays just short of the 3 s rewrite and the further 0.2 s makes 3.1 s, just past it.
    Seconds(2.9f);
    EXPECT_EQ(eco->Label->Text(), Shows("09:05")) << "rewritten every 3 s, not every frame";
    Seconds(0.2f);
    EXPECT_EQ(eco->Label->Text(), Shows("23:00"));
}

TEST_F(EcoModeTest, TheLabelFirstMovesAtFiveSecondsWithinTheAreaTheUpperBoundExcluded) {
    eco->Label->transform()->SetLocalPosition(engine::Vector3(12, -7, 0));
    // The area is 1000 x 560 and the label 320 x 120: x from -340, y up to 219.
    engine::Random::ScriptInts({-1000, 1000});
    // The bounds are half the free space: (1000 - 320) / 2 = 340 and (560 - 120) / 2 = 220. The
    // scripted -1000 is used for x and ends at -340, the lowest value allowed; 1000 is used for y
    // and ends at 219, because 220 itself is excluded.
    eco->Show();
    Seconds(4.9f);
    EXPECT_FLOAT_EQ(Place().x, 12.0f) << "stays where it was until the first move";
    EXPECT_FLOAT_EQ(Place().y, -7.0f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Place().x, -340.0f);
    EXPECT_FLOAT_EQ(Place().y, 219.0f);
}

TEST_F(EcoModeTest, ALabelAsWideAsItsAreaOrWiderStaysAtZeroOnThatAxis) {
    struct Case {
        int32_t area, label, bound;
    };
    // The halving is in whole numbers, so one spare unit, 321 against 320, gives 0. A label wider
    // than its area, 400 against 320, gives 0 too and not a negative bound.
    for (const Case& c : {Case{1000, 320, 340}, Case{320, 320, 0}, Case{321, 320, 0}, Case{320, 400, 0}}) {
        EXPECT_EQ(EcoMode::WanderBound(c.area, c.label), c.bound) << c.area << " / " << c.label;
    }
    for (int width : {1000, 1200}) {
        eco->Label->SetWidth(width);
        // Starting off centre shows that x is actively set to 0 by the first move, not merely left
        // alone.
        eco->Label->transform()->SetLocalPosition(engine::Vector3(5, 5, 0));
        // Only y draws, so it takes the first scripted number.
        engine::Random::ScriptInts({1000, 1000});
        eco->Show();
        Seconds(5.1f);
        EXPECT_FLOAT_EQ(Place().x, 0.0f) << width;
        EXPECT_FLOAT_EQ(Place().y, 219.0f) << width;
        eco->DoClose();
        // Only one of the two numbers is drawn, so the leftover is dropped before the next width
        // scripts its own.
        engine::Random::ClearScript();
    }
}

TEST_F(EcoModeTest, ClosingGivesSixtyFramesFromFortyFiveAndStopsBothRoutines) {
    // A rate other than 60 before showing tells the two possible behaviours apart: closing sets 60
    // and does not return to the earlier 45.
    engine::Time::SetTargetFrameRate(45);
    eco->Show();
    EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kEcoFrameRate);
    EXPECT_TRUE(game::SoundManager::Instance().IsEcoMode());

    eco->DoClose();
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(game::SoundManager::Instance().IsEcoMode());
    EXPECT_FALSE(eco->IsShowing());
    const engine::Vector3 place = Place();
    now = {.hour = 10, .minute = 30};
    // Six seconds is longer than both the 3 s clock rewrite and the 5 s wait before a move, so
    // either routine would have shown itself if still running.
    Seconds(6.0f);
    EXPECT_EQ(eco->Label->Text(), Shows("09:05")) << "the clock stopped";
    EXPECT_FLOAT_EQ(Place().x, place.x) << "the wander stopped";
    EXPECT_FLOAT_EQ(Place().y, place.y);
}

TEST_F(EcoModeTest, LeavingItsSceneWhileItShowsGivesBackSixtyFramesAndTheMusic) {
    engine::GameObject* scene = engine::GameObject::Create("Scene", uiRoot);
    // This screen belongs to its own scene object while the fixture's stays on the UI root, so
    // destroying the scene takes only this one.
    EcoMode* shown = EcoMode::Build(uiRoot, scene);
    Frame();
    shown->Show();
    ASSERT_EQ(engine::Time::TargetFrameRate(), EcoMode::kEcoFrameRate);
    ASSERT_TRUE(game::SoundManager::Instance().IsEcoMode());
    // The reference turns false once the screen is destroyed, so it can be tested afterwards, when
    // the plain pointer must no longer be used.
    engine::Ref<EcoMode> screen(shown);
    engine::Destroy(scene);
    Frames(2);
    EXPECT_FALSE(screen) << "the eco screen went with its scene";
    EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kNormalFrameRate);
    EXPECT_FALSE(game::SoundManager::Instance().IsEcoMode());
}

// In $HEROTOWN_PICTURES when set; else in the temporary folder, named for this process.
std::filesystem::path PicturePath() {
    if (const char* folder = std::getenv("HEROTOWN_PICTURES")) {
        return std::filesystem::path(folder) / "eco_mode.png";
    }
    // The process id keeps test processes running side by side from overwriting each other's
    // picture.
    return std::filesystem::path(::testing::TempDir()) / ("eco_mode_" + std::to_string(getpid()) + ".png");
}

class EcoModeScreen : public screenstest::MainScreenFixture {
protected:
    // A missing path fails the test but still returns null, so the caller carries on with that
    // null.
    engine::GameObject* Child(engine::GameObject* parent, const char* path) {
        engine::Transform* found = parent->transform()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? found->gameObject() : nullptr;
    }
    static EcoMode* Eco() {
        engine::GameObject* object = engine::GameObject::Find("EcoMode");
        return object != nullptr ? object->GetComponent<EcoMode>() : nullptr;
    }
};

TEST_F(EcoModeScreen, OpensFromTheMenuAndTheOptionPopupTakesEveryTouchAndClosesByATap) {
    Start();
    EcoMode* eco = Eco();
    ASSERT_NE(eco, nullptr);
    EXPECT_FALSE(eco->IsShowing());

    Tap(Child(Menu()->gameObject(), "Eco"));
    ASSERT_TRUE(eco->IsShowing());
    Tap(eco->BG.Get());
    EXPECT_FALSE(eco->IsShowing());
    EXPECT_EQ(engine::Time::TargetFrameRate(), EcoMode::kNormalFrameRate);

    Tap(Child(Menu()->gameObject(), "Option"));
    // Gives the popup time to open before it is counted and its button is tapped.
    Seconds(0.5f);
    ASSERT_EQ(ui::PopupManager::CurrentPopups(), 1);
    engine::GameObject* popup = ui::PopupManager::Instance()->Popups().back();
    Tap(Child(popup, "Window/AOSArea/EcoButton"));
    ASSERT_TRUE(eco->IsShowing());
    auto renderer = engine::SdlRenderer::CreateOffscreen(1280, 720);
    ASSERT_TRUE(renderer);
    // Drawn while the eco screen lies over the option popup. Only the saving of the picture is
    // checked, not its pixels.
    engine::UICamera::RenderAll(*renderer);
    EXPECT_TRUE(renderer->SaveScreenshot(PicturePath().string())) << PicturePath();
    // A tap on the popup's close button lands on the eco screen.
    Tap(Child(popup, "Window/CloseButton"));
    EXPECT_FALSE(eco->IsShowing());
    // A popup that had taken the tap would have this long to close, so a count still at 1 means
    // the tap did not reach it.
    Seconds(0.5f);
    EXPECT_EQ(ui::PopupManager::CurrentPopups(), 1) << "the option popup stays open";
}

}  // namespace
