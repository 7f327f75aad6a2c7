/*
 * Runs the war tower's battle screen and fills its result panel. One screen at a time is
 * registered in a static reference, which the port reads for each push from the model. EnterBattle
 * readies the screen, and Win or Lose hides the exit button and passes the outcome to the panel,
 * whose button leads out. The exit question is shared with the other towers through AskExitBattle.
 */
#include "battleview/towers/war_tower_battle_view.h"

#include "battleview/effects/pet_effect.h"
#include "battleview/effects/tower_damage_effect.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/tower_result_reveal.h"
#include "engine/scene/game_object.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "game/battle/towers/war_tower_data.h"
#include "game/core/sound_manager.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kAskExitKey = "AskWillExitWarTowerBattle";

engine::Ref<WarTowerBattleViewController>& Current() {
    static engine::Ref<WarTowerBattleViewController> current;
    return current;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void WarTowerResultPanel::Win(const game::WarTowerDataRow& data, bool isFirstClear) {
    SetActive(WinTitle, true);
    SetActive(LoseTitle, false);
    gameObject()->SetActive(true);
    SetText(ButtonText, framework::TextManager::Get("TakeReward"));
    // The clear reward counts only the first time: a repeated win shows 0 here, while the try
    // reward below is shown for every win.
    SetText(ClearReward, isFirstClear ? framework::Util::ToAmountString(data.ClearReward.Value()) : "0");
    SetText(TryReward, framework::Util::ToAmountString(data.TryReward.Value()));
    // RevealResult only switches parts on, so parts left visible by an earlier result would spoil
    // the reveal unless hidden here.
    for (const engine::Ref<engine::GameObject>& part : {Top, Middle, Bottom}) {
        SetActive(part, false);
    }
    game::SoundManager::Instance().StopTowerBGM();
    // No hooks are needed between the steps, as all texts are already set.
    StartRoutine(RevealResult(Top, Middle, Bottom, nullptr, nullptr));
}

void WarTowerResultPanel::Lose() {
    SetActive(LoseTitle, true);
    SetActive(WinTitle, false);
    gameObject()->SetActive(true);
    SetText(ClearReward, "0");
    SetText(TryReward, "0");
    SetText(ButtonText, framework::TextManager::Get("Ok"));
    // A loss has no reveal, so all parts show at once. This also brings back parts that an earlier
    // Win had hidden.
    for (const engine::Ref<engine::GameObject>& part : {Top, Middle, Bottom}) {
        SetActive(part, true);
    }
    game::SoundManager::Instance().StopTowerBGM();
    // Played directly, since on this path no RevealResult runs to play it.
    PlayResultFinished();
}

void WarTowerResultPanel::OnTouchTake() {
    ui::ScreenChanges::Instance().exitWarTowerBattle();
}

WarTowerBattleViewController* WarTowerBattleViewController::Instance() {
    return Current().Get();
}

void WarTowerBattleViewController::Awake() {
    Current() = this;
}

void WarTowerBattleViewController::OnDestroy() {
    // A screen destroyed late must not remove a newer one that has already registered itself.
    if (Current().Get() == this) {
        Current() = nullptr;
    }
}

void WarTowerBattleViewController::Start() {
    UpdateHeroHP();
    UpdateEnemyHP();
}

void WarTowerBattleViewController::EnterBattle() {
    // Registers again, so the screen being entered is the one Instance returns.
    Current() = this;
    gameObject()->SetActive(true);
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    SetActive(ExitButton, true);
    TowerDamageEffect::ReturnAllUnder(EffectPanel.Get());
    for (const engine::Ref<TrainingTowerHPGuage>& gauge : {HerosHP, EnemiesHP}) {
        if (gauge) {
            gauge->SetMax();
        }
    }
}

void WarTowerBattleViewController::CleanUp() {
    if (!EffectPanel) {
        return;
    }
    for (PetEffect* effect : EffectPanel->gameObject()->GetComponentsInChildren<PetEffect>()) {
        effect->TweenFinished();
    }
}

void WarTowerBattleViewController::ExitBattle() {
    // The answer captures nothing of the screen and reaches the model and the screen change
    // through global access, so it still works after the screen is gone. The battle stops before
    // the screen changes.
    AskExitBattle(kAskExitKey, m_askingExit, [] {
        game::BattleModel::WarTower().StopBattle();
        ui::ScreenChanges::Instance().exitWarTowerBattle();
    });
}

void WarTowerBattleViewController::UpdateHeroHP() {
    if (HerosHP) {
        const game::WarTowerBattleModel& model = game::BattleModel::WarTower();
        HerosHP->Set(model.HeroHPMax, model.HeroHP);
    }
}

void WarTowerBattleViewController::UpdateEnemyHP() {
    if (EnemiesHP) {
        const game::WarTowerBattleModel& model = game::BattleModel::WarTower();
        EnemiesHP->Set(model.EnemyHPMax, model.EnemyHP);
    }
}

void WarTowerBattleViewController::Win(const game::WarTowerDataRow& data, bool isFirstClear) {
    // Hidden even without a Result panel, so the exit question is not offered for a battle already
    // decided.
    SetActive(ExitButton, false);
    if (Result) {
        Result->Win(data, isFirstClear);
    }
}

void WarTowerBattleViewController::Lose() {
    SetActive(ExitButton, false);
    if (Result) {
        Result->Lose();
    }
}

}  // namespace battleview
