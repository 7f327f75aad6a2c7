#pragma once
// The battle screens of the challenge and the hard tower: the heroes' and the enemies' HP gauges,
// the battle area the units stand in (its space is the battle's), the effect panel, the exit
// button, the phase panel and the repeat and auto switches. Passive: the battle model pushes HP,
// phase, win and loss through the towers' view port; the view only takes the player's switches
// and exit question back to the model. The two members differ only in their mode's rules.

#include <cstdint>
#include <functional>
#include <memory>

#include "battleview/towers/training_tower_hp_guage.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "framework/hooks/hook.h"
#include "game/ports/tower_battle_view_port.h"
#include "ui/widgets/zr_check_box.h"

namespace game {
class TowerBattleBase;
}

namespace battleview {

class TowerBattleResult;

// What tells the two towers' screens apart.
struct TowerViewRules {
    game::TowerMode mode;
    game::TowerBattleBase& (*model)();
    int32_t (*maxFloor)();
    // The hard tower sets its boxes before showing them.
    bool boxesBeforeParents;
};

class TowerBattleViewController : public engine::Behaviour {
public:
    engine::Ref<TowerBattleResult> Result;
    engine::Ref<TrainingTowerHPGuage> CatsHP;
    engine::Ref<TrainingTowerHPGuage> FishesHP;
    engine::Ref<engine::Transform> BattleArea;
    engine::Ref<engine::Transform> TowerUnitZone;
    engine::Ref<engine::Transform> EffectPanel;
    engine::Ref<engine::GameObject> ExitButton;
    engine::Ref<engine::GameObject> PhasePanel;
    engine::Ref<engine::Label> PhaseLabel;
    engine::Ref<ui::ZrCheckBox> RepeatMode;
    engine::Ref<ui::ZrCheckBox> AutoMode;

    // The screen of a mode's battle, when one was made.
    static TowerBattleViewController* Of(game::TowerMode mode);

    // Before the model prepares a floor: this screen shows with its switches, full gauges and no
    // numbers left from the last battle.
    void EnterBattle();
    // The pet effects still flying finish at once.
    void CleanUp();
    // The exit button: the battle stands still under the question; one question at a time.
    void ExitBattle();
    bool IsAskingExit() const { return *m_askingExit; }

    void UpdateHeroHP();
    void UpdateEnemyHP();
    void UpdatePhasePanel();
    // The battle has ended: the switches go.
    void HideRepeatAndAuto();
    // The result panel takes the outcome; the exit button goes.
    void ShowResult();

    game::TowerBattleBase& Model() const { return m_rules.model(); }
    const TowerViewRules& Rules() const { return m_rules; }

protected:
    explicit TowerBattleViewController(const TowerViewRules& rules) : m_rules(rules) {}
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRepeatChanged(bool on);
    bool OnAutoChanged(bool on);
    void ShowSwitches(bool shown);

    TowerViewRules m_rules;
    // Shared with the question's answers, which may come after this view is gone.
    std::shared_ptr<bool> m_askingExit = std::make_shared<bool>(false);
};

class TrainingTowerBattleViewController : public TowerBattleViewController {
public:
    TrainingTowerBattleViewController();
};

class HardTowerBattleViewController : public TowerBattleViewController {
public:
    HardTowerBattleViewController();
};

// The screens' exit question: time stands still while it is open; yes restores it and runs
// leave, no restores it. While asking is set a question is open and a second one is not asked
// (false).
bool AskExitBattle(const char* textKey, const std::shared_ptr<bool>& asking, std::function<void()> leave);

}  // namespace battleview
