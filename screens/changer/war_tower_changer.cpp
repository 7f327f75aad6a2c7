/*
 * Handles the war tower's lobby and battle changes in one component, with its own model call
 * because a floor here is chosen by tier and number. EnterBattle hands the changer an entrance
 * that prepares and places the battle and a follow-up that starts it, with m_prepared linking the
 * two.
 */
#include "screens/changer/war_tower_changer.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/towers/war_tower_battle_model.h"
#include "screens/changer/transition_steps.h"

namespace screens {

using namespace transition_steps;

bool WarTowerChanger::Enter() {
    return StartChange(Once([] { Screens().showLobby(ModeView::WarTower); }), nullptr);
}

bool WarTowerChanger::Exit() {
    return StartChange(Once([] { ReturnToMainScreen(ModeView::WarTower); }), nullptr);
}

bool WarTowerChanger::EnterBattle(int32_t tier, int32_t floor) {
    // The tier and floor are copied into the lambda, as it runs after this call may have returned.
    return StartChange(Once([this, tier, floor] { DoEnterBattle(tier, floor); }), [this] {
        if (m_prepared) {
            game::BattleModel::WarTower().StartBattle();
        }
    });
}

void WarTowerChanger::DoEnterBattle(int32_t tier, int32_t floor) {
    game::WarTowerBattleModel& battle = game::BattleModel::WarTower();
    battle.CleanUp();
    Screens().cleanUpBattleView(ModeView::WarTower);
    // Overwritten on each entry, so a refused floor also clears the true left by an earlier battle
    // and the follow-up starts nothing.
    m_prepared = battle.PrepareStage(tier, floor);
    if (!m_prepared) {
        return;
    }
    Screens().enterBattleView(ModeView::WarTower);
    Sound().StopMainBGM();
    Sound().PlayTowerBGM();
    Screens().setBattleBackground(ModeView::WarTower, true);
    game::ZombieFormation* enemies = Screens().zombieFormation();
    // Enemies use a zombie formation and heroes a tower formation; each falls back separately to
    // the plain one when the view offers none.
    battle.PlaceEnemies(enemies != nullptr ? *enemies : m_plainEnemies);
    game::TowerFormation* heroes = Screens().towerFormation(ModeView::WarTower, false);
    battle.PlaceHeros(heroes != nullptr ? *heroes : m_plainHeroes);
}

bool WarTowerChanger::ExitBattle() {
    return StartChange(Once([this] { DoExitBattle(); }), nullptr);
}

void WarTowerChanger::DoExitBattle() {
    // The lobby is shown first and the battle cleaned after it, all within the same entrance step.
    Screens().showLobby(ModeView::WarTower);
    Sound().StopTowerBGM();
    Sound().PlayMainBGM();
    game::BattleModel::WarTower().CleanUp();
    Screens().cleanUpBattleView(ModeView::WarTower);
    // Else its missiles would fly on into the pooled units and its effects pile up.
    CleanBattleStage(ScreenStage::WarTower);
    Screens().leaveBattleView(ModeView::WarTower);
}

}  // namespace screens
