// The game's button: its press and click animation on unscaled time, the click sound, drags out
// and back in, and a click handler that throws.
#include "ui/widgets/zr_button.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/log.h"
#include "engine/ui/sprite.h"
#include "game/core/sound_manager.h"
#include "tests/ui/popup_fixture.h"

namespace {

using ui::ZrButton;
using uitest::PopupFixture;

// Each test gets its own 200 x 80 button with one handler that counts clicks, and a recording
// audio backend whose log the test reads back.
class ZrButtonTest : public PopupFixture {
protected:
    ZrButtonTest() : audio(std::make_unique<engine::RecordingAudioBackend>(log)) {
        game::CommonStatus::SetSFX(true);
        auto* object = engine::GameObject::Create("Buy", root);
        object->AddComponent<engine::Sprite>()->SetDimensions(200, 80);
        button = object->AddComponent<ZrButton>();
        // The second argument is the key a handler is later removed by, as the throwing handler's
        // test does with its own.
        button->onClick.Add([this] { ++clicks; }, "OnTouchBuy");
        Frame();
    }
    // The sound manager is a singleton that outlives the fixture, so the click is stopped here and
    // not carried into the next test.
    ~ZrButtonTest() override { game::SoundManager::Instance().StopSound(game::SoundType::ButtonClick); }

    float Scale() const { return button->transform()->LocalScale().x; }
    // The log holds whatever was played, so the plays are filtered by the click's file name and
    // other sounds do not disturb the count.
    int ClickSounds() const {
        int count = 0;
        for (const auto& play : log->plays) {
            count += play.sound == game::SoundManager::getFileName(game::SoundType::ButtonClick) ? 1 : 0;
        }
        return count;
    }

    // Declared before audio because members are built in declaration order: the constructor hands
    // log to the backend, and in the other order it would pass on a pointer not yet set.
    std::shared_ptr<engine::RecordingAudioBackend::Log> log =
        std::make_shared<engine::RecordingAudioBackend::Log>();
    engine::ScopedAudio audio;
    ZrButton* button = nullptr;
    int clicks = 0;
};

TEST_F(ZrButtonTest, ATapAtTimeScaleZeroStillAnimatesAndSounds) {
    engine::Time::SetTimeScale(0.0f);
    button->OnPress(true);
    // The shrink takes 0.05 s, as the drag test's single frame shows, so after 0.1 s the button
    // has long settled at 0.93.
    Seconds(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(Scale(), 0.93f);  // held down
    EXPECT_EQ(button->State(), ZrButton::eButtonState::Press);

    // The release alone puts the scale back to 1; the growth checked below belongs to the click.
    button->OnPress(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ClickSounds(), 1);
    // Counted from the click, the three checks fall at 0.04, 0.09 and 0.16 s: still growing,
    // already fading out, then back at full size with no state left.
    Seconds(0.04f, 0.01f);
    EXPECT_GT(Scale(), 1.0f);  // growing towards 1.05
    Seconds(0.05f, 0.01f);
    EXPECT_EQ(button->FadeState(), ZrButton::eFade::FadeOut);
    Seconds(0.07f, 0.01f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(button->State(), ZrButton::eButtonState::None);
    EXPECT_EQ(button->RoutineCount(), 0);  // the routine ended and reset itself
}

TEST_F(ZrButtonTest, DraggingOutAndBackInRestartsTheShrinkFromFullSize) {
    button->OnPress(true);
    Seconds(0.1f, 0.01f);
    button->OnDragOut();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(button->State(), ZrButton::eButtonState::DragOut);
    Seconds(0.05f, 0.01f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);  // nothing moves while the finger is outside
    button->OnDragOver();
    EXPECT_EQ(button->State(), ZrButton::eButtonState::Press);
    Frame(0.01f);
    // One frame of 0.01 s is 0.2 of the shrink by 0.07, so the scale is 1 - 0.014 = 0.986. Had the
    // shrink gone on from where the drag left it, the value would be lower.
    EXPECT_NEAR(Scale(), 1.0f - 0.07f * 0.2f, 1e-4);
}

TEST_F(ZrButtonTest, AHandlerThatThrowsIsLoggedAndTheButtonStaysUsable) {
    button->onClick.Add([] { throw std::runtime_error("the shop is closed"); }, "OnTouchShop");
    engine::LogCapture captured;
    engine::UICamera::TapObject(button->gameObject());
    EXPECT_EQ(captured.Count(engine::LogLevel::Error), 1u);
    // The sound and the Click state are expected only when the handlers ran through, so a throw
    // leaves neither behind.
    EXPECT_EQ(ClickSounds(), 0);
    EXPECT_EQ(button->State(), ZrButton::eButtonState::None);

    button->onClick.Remove("OnTouchShop");
    engine::UICamera::TapObject(button->gameObject());
    // One click from each tap: the counting handler also ran in the tap whose other handler threw.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(button->State(), ZrButton::eButtonState::Click);
}

TEST_F(ZrButtonTest, ADisabledButtonIgnoresTaps) {
    button->SetEnable(false);
    engine::UICamera::TapObject(button->gameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
