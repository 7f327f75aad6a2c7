#pragma once
// One free reward generator as a reward box, shown after an interstitial ad: the reward, the
// wait and a take button. The box opens for 1.5 s with confetti before it can be taken or the
// popup closed; a generator that cannot pay yet counts its wait down and can be closed at once.
// No screen of the game opens it. Made bare it shows nothing and closes.

#include <optional>

#include "engine/routines/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "game/progression/economy/free_generate_model.h"
#include "ui/popup/popup_base.h"

namespace ui {

class FreeGeneratorShowPopup : public PopupBase {
public:
    static constexpr float kBoxSeconds = 1.5f;
    static constexpr float kCountdownStep = 0.5f;

    engine::Ref<engine::Label> RemainTime;
    engine::Ref<engine::Label> Amounts;
    engine::Ref<engine::GameObject> EnableButton;
    engine::Ref<engine::GameObject> DisableButton;
    engine::Ref<engine::TweenScale> BoxScale;

    // Nothing but the "TryABitLater" toast while no interstitial is loaded.
    static FreeGeneratorShowPopup* Show(const game::FreeGenerateModel& model);
    // The reward's text for its type: gold, gems, soul stones or the automatic touch's minutes.
    static std::optional<std::string> RewardText(const game::ZrResource& reward);

    void StartPopup() override;
    void ClosePopup() override;
    void TakeReward();
    bool CanClose() const { return m_canClose; }

    static void BuildTemplate(engine::GameObject& root);

private:
    void Redraw();
    engine::Routine BoxAnimation();
    engine::Routine Countdown();

    std::optional<game::FreeGenerateModel> m_model;
    bool m_canClose = true;
};

}  // namespace ui
