/*
 * Drives the screens of the two tower modes from their battle models. Each screen puts itself in a
 * two-slot table by mode, where Of finds it for code that knows only the mode. HP and phase are
 * read from the model on each update, while the switch callbacks write the player's choice back
 * and keep repeat and auto from being on together. Leaving goes through AskExitBattle, which
 * freezes time until the question is answered.
 */
#include "battleview/towers/tower_battle_view.h"

#include <array>
#include <utility>

#include "battleview/effects/pet_effect.h"
#include "battleview/effects/phase_banners.h"
#include "battleview/effects/tower_damage_effect.h"
#include "battleview/towers/tower_battle_result.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kAskExitKey = "AskWillExitTowerBattle";
constexpr const char* kQuestionLayer = "ScreenChanger";

std::array<engine::Ref<TowerBattleViewController>, 2>& Views() {
    static std::array<engine::Ref<TowerBattleViewController>, 2> views;
    return views;
}

// Any mode other than Hard lands in slot 0, so a third mode would need its own slot here and a
// larger table in Views.
size_t SlotOf(game::TowerMode mode) {
    return mode == game::TowerMode::Hard ? 1 : 0;
}

// Plain functions, because TowerViewRules holds a function pointer; the model is fetched anew at
// each use and no screen keeps a reference to it.
game::TowerBattleBase& ChallengeModel() {
    return game::BattleModel::Tower();
}
game::TowerBattleBase& HardModel() {
    return game::BattleModel::HardTower();
}

// Switches the box's parent, so whatever else sits under that parent shows and hides with it. A
// box without a parent is left as it is.
void SetShown(const engine::Ref<ui::ZrCheckBox>& box, bool shown) {
    if (box && box->transform()->Parent()) {
        box->transform()->Parent()->gameObject()->SetActive(shown);
    }
}

}  // namespace

bool AskExitBattle(const char* textKey, const std::shared_ptr<bool>& asking, std::function<void()> leave) {
    if (*asking) {
        return false;
    }
    *asking = true;
    // Time stops before the popup is made, so every way out from here on has to start it again.
    engine::Time::SetTimeScale(0.0f);
    ui::YesOrNoPopup* popup = ui::YesOrNoPopup::Show(
        framework::TextManager::Get(textKey),
        [asking, leave = std::move(leave)] {
            *asking = false;
            // The flag and the time scale are restored before leave runs, so leave works with time
            // moving and may itself ask again.
            engine::Time::SetTimeScale(1.0f);
            leave();
        },
        [asking] {
            *asking = false;
            engine::Time::SetTimeScale(1.0f);
        });
    // Without a popup no answer would ever come: the game would stay frozen and the set flag would
    // turn down every later question.
    if (popup == nullptr) {
        *asking = false;
        engine::Time::SetTimeScale(1.0f);
        return false;
    }
    if (auto* panel = popup->GetComponent<engine::Panel>()) {
        panel->sortingLayerName = kQuestionLayer;
    }
    return true;
}

TowerBattleViewController* TowerBattleViewController::Of(game::TowerMode mode) {
    return Views()[SlotOf(mode)].Get();
}

void TowerBattleViewController::Awake() {
    Views()[SlotOf(m_rules.mode)] = this;
}

void TowerBattleViewController::OnDestroy() {
    // Another screen of the same mode may have taken the slot since; only the one still in it may
    // empty it.
    if (Views()[SlotOf(m_rules.mode)].Get() == this) {
        Views()[SlotOf(m_rules.mode)] = nullptr;
    }
}

void TowerBattleViewController::Start() {
    UpdateHeroHP();
    UpdateEnemyHP();
    if (RepeatMode) {
        RepeatMode->SetCallBack([this](bool on) { OnRepeatChanged(on); });
    }
    if (AutoMode) {
        // The explicit function type hands OnAutoChanged's answer back to the box, which is false
        // when auto is refused.
        AutoMode->SetCallBack(std::function<bool(bool)>([this](bool on) { return OnAutoChanged(on); }));
    }
}

void TowerBattleViewController::ShowSwitches(bool shown) {
    SetShown(RepeatMode, shown);
    SetShown(AutoMode, shown);
}

void TowerBattleViewController::EnterBattle() {
    // Takes the slot again, so Of returns the screen entered last even if another of this mode
    // awoke after it.
    Views()[SlotOf(m_rules.mode)] = this;
    game::TowerBattleBase& model = Model();
    const auto setBoxes = [&] {
        if (RepeatMode) {
            RepeatMode->SetValue(model.RepeatMode);
        }
        if (AutoMode) {
            AutoMode->SetValue(model.AutoMode);
        }
    };
    // Both orders end in the same values and visibility; only the hard tower's rules ask for the
    // values first.
    if (m_rules.boxesBeforeParents) {
        setBoxes();
        ShowSwitches(true);
    } else {
        ShowSwitches(true);
        setBoxes();
    }
    gameObject()->SetActive(true);
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    if (ExitButton) {
        ExitButton->SetActive(true);
    }
    TowerDamageEffect::ReturnAllUnder(EffectPanel.Get());
    // Fills the gauges without reading the model, whose HP may still be the last battle's at this
    // point.
    for (const engine::Ref<TrainingTowerHPGuage>& gauge : {CatsHP, FishesHP}) {
        if (gauge) {
            gauge->SetMax();
        }
    }
}

void TowerBattleViewController::CleanUp() {
    if (!EffectPanel) {
        return;
    }
    for (PetEffect* effect : EffectPanel->gameObject()->GetComponentsInChildren<PetEffect>()) {
        effect->TweenFinished();
    }
}

void TowerBattleViewController::ExitBattle() {
    const game::TowerMode mode = m_rules.mode;
    game::TowerBattleBase& (*model)() = m_rules.model;
    // Captures the mode and the model function by value instead of this, so a yes still works
    // after the screen is destroyed.
    AskExitBattle(kAskExitKey, m_askingExit, [mode, model] {
        game::TowerBattleBase& battle = model();
        // Repeat goes off before the stop, so whatever StopBattle runs already sees it off.
        battle.RepeatMode = false;
        battle.StopBattle();
        ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
        (mode == game::TowerMode::Hard ? changes.hardTowerBattleExit : changes.exitTowerBattle)();
    });
}

void TowerBattleViewController::UpdateHeroHP() {
    if (CatsHP) {
        CatsHP->Set(Model().HeroHPMax, Model().HeroHP);
    }
}

void TowerBattleViewController::UpdateEnemyHP() {
    if (FishesHP) {
        FishesHP->Set(Model().EnemyHPMax, Model().EnemyHP);
    }
}

void TowerBattleViewController::UpdatePhasePanel() {
    game::TowerBattleBase& model = Model();
    // Without a panel the banner at the end is skipped as well, not just the label.
    if (!PhasePanel) {
        return;
    }
    // Phase 0 means no phase effect: the panel hides and no banner plays.
    if (model.CurrentPhase == 0) {
        PhasePanel->SetActive(false);
        return;
    }
    PhasePanel->SetActive(true);
    const std::string text =
        framework::TextManager::Get("ATT") + " x" + std::to_string(model.CurrentPhaseEffectMult());
    if (PhaseLabel) {
        PhaseLabel->SetText(text);
    }
    TowerPhaseEffect::Show(text, EffectPanel.Get());
}

void TowerBattleViewController::HideRepeatAndAuto() {
    ShowSwitches(false);
}

void TowerBattleViewController::ShowResult() {
    if (ExitButton) {
        ExitButton->SetActive(false);
    }
}

void TowerBattleViewController::OnRepeatChanged(bool on) {
    game::TowerBattleBase& model = Model();
    model.RepeatMode = on;
    // The model's flag is cleared before the box. Should SetValue call back, OnAutoChanged(false)
    // only writes false again, so the two handlers cannot chase each other.
    if (on && model.AutoMode) {
        model.AutoMode = false;
        if (AutoMode) {
            AutoMode->SetValue(false);
        }
    }
}

// Returns whether auto is on after the change. A refusal leaves repeat as it was; only an accepted
// auto turns it off.
bool TowerBattleViewController::OnAutoChanged(bool on) {
    game::TowerBattleBase& model = Model();
    if (!on) {
        model.AutoMode = false;
        return false;
    }
    // With a maxFloor of 100, a CurrentFloor of 99 gives 100 and auto is refused, while 98 gives
    // 99 and passes.
    if (model.CurrentFloor() + 1 == m_rules.maxFloor()) {
        model.AutoMode = false;
        return false;
    }
    model.AutoMode = true;
    if (model.RepeatMode) {
        model.RepeatMode = false;
        if (RepeatMode) {
            RepeatMode->SetValue(false);
        }
    }
    return true;
}

// MaxFloor is passed as a function, so the limit is read at each press of the auto switch and not
// fixed at construction.
TrainingTowerBattleViewController::TrainingTowerBattleViewController()
    : TowerBattleViewController(
          {game::TowerMode::Challenge, ChallengeModel, game::ChallengeTowerModel::MaxFloor, false}) {}

HardTowerBattleViewController::HardTowerBattleViewController()
    : TowerBattleViewController({game::TowerMode::Hard, HardModel, game::HardTowerModel::MaxFloor, true}) {}

}  // namespace battleview
