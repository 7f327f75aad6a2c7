#pragma once
// The battery-saving eco screen: a dark cover over the main screen and every popup that shows
// only "Eco Mode" and the device's clock, at a place that moves every few seconds. While it
// shows, the game runs on at half the frame rate and the music is silent; it takes every touch,
// and a tap closes it. It opens from the main menu's eco button and, through the eco port, from
// the option popup.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "framework/hooks/hook.h"
#include "framework/text/language_free_text.h"
#include "game/ports/eco_mode_port.h"

namespace screens {

// An hour (0 to 23) and a minute of the device's local clock.
struct ClockTime {
    int32_t hour = 0;
    int32_t minute = 0;
};

class EcoMode : public engine::Behaviour, public game::EcoModePort {
public:
    static constexpr int kEcoFrameRate = 30;
    static constexpr int kNormalFrameRate = 60;
    // Scaled seconds between the clock's rewrites and between the label's moves.
    static constexpr float kClockInterval = 3.0f;
    static constexpr float kWanderInterval = 5.0f;

    // Set in the scene: the box the label wanders in, the label, the dark cover and the screen
    // that shows and hides.
    engine::Ref<engine::Widget> UIArea;
    engine::Ref<engine::Label> Label;
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> Screen;
    // The scene it belongs to: it goes when that goes.
    engine::Ref<engine::GameObject> Scene;

    // The local clock the label reads; the device's unless replaced.
    std::function<ClockTime()> Clock = &DeviceClock;
    static ClockTime DeviceClock();

    // How far the label may go from the middle on one axis: half the area less half the label,
    // each halved in whole numbers; never below 0.
    static int32_t WanderBound(int32_t area, int32_t label);
    // A place drawn from -bound up to bound (excluded); 0 when the bound is 0.
    static int32_t WanderPlace(int32_t bound);

    void Show() override;
    void DoClose();
    bool IsShowing() const;

    // The eco screen under parent (the popup area, so it lies over every popup), covering it,
    // for as long as scene lives.
    static EcoMode* Build(engine::GameObject* parent, engine::GameObject* scene);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    // Going with its scene while it shows, it gives the frame rate and the music back.
    void OnDestroy() override;

private:
    engine::Routine ClockRoutine();
    engine::Routine WanderRoutine();
    void WriteLabel();
    void Hide();
    // The normal frame rate and the music again.
    void Restore();

    framework::LanguageFreeText m_title{"EcoMode"};
    framework::HookHandles m_installed;
    bool m_slowed = false;
};

}  // namespace screens
