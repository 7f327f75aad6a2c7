#pragma once
// The panel a war-tower floor opens: the floor, its first-clear reward ("0" once cleared) and
// every win's reward, the low-performance switch, the tier's tries left, how many of the tier's
// heroes are opened, and the challenge button, whose title counts the cool-down (or the wait for
// the next day) every 0.4 s while the panel is open. It grows in when shown and shrinks away on
// close; a Show while it closes keeps it open.

#include <cstdint>
#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/values/sec_value_int32.h"
#include "ui/widgets/zr_check_box.h"

namespace screens {

class WarTowerTowerEntrancePanel : public engine::Behaviour {
public:
    static constexpr float kCountdownStep = 0.4f;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> ClearReward;
    engine::Ref<engine::Label> TryReward;
    engine::Ref<engine::Label> ButtonTitle;
    engine::Ref<engine::Label> ButtonTryCount;
    engine::Ref<engine::Label> EntryHeros;
    // Grows the panel in forward, shrinks it away backwards.
    engine::Ref<engine::TweenScale> Tween;
    engine::Ref<ui::ZrCheckBox> LowPerformanceMode;

    // The panel last shown.
    static WarTowerTowerEntrancePanel* Instance() { return s_instance.Get(); }

    // Fills and opens the panel; a floor the tier's table has no row for opens nothing.
    void Show(int32_t tier, int32_t floor);
    void Close();
    void TweenFinished();
    void OnTouchChallenge();
    // "C", "B", "A", "S", "SS" for tiers 0 to 4, else empty.
    static std::string GetTier(int32_t tier);

    bool IsShowing() const { return m_bIsShowing; }
    int32_t Tier() const { return m_tier; }
    int32_t Floor() const { return m_floor; }
    int32_t HeroCount() const { return numHeros.Value(); }

protected:
    // Leaving the screen ends the countdown with the panel.
    void OnDisable() override { StopCountdown(); }
    void OnDestroy() override;

private:
    engine::Routine CountDown();
    void StopCountdown();
    void WriteButton();

    static inline engine::Ref<WarTowerTowerEntrancePanel> s_instance;

    int32_t m_tier = 0;
    bool m_bIsShowing = false;
    int32_t m_floor = 0;
    framework::SecValueInt32 numHeros;
    engine::RoutineHandle m_countdown;
};

}  // namespace screens
