/*
 * Carries out the tower changes as entrance steps run behind the black, some with a follow-up for
 * after the fade. Lobby changes only show and hide views, while battle changes share one base
 * class that is given a view and a model getter, so the challenge and the hard tower follow the
 * same path. The entrance records whether the floor was prepared, and the follow-up reads that to
 * decide whether to start the battle.
 */
#include "screens/changer/tower_transitions.h"

#include "engine/core/time.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "screens/changer/transition_steps.h"

namespace screens {

using namespace transition_steps;

namespace {

// Returns the base type so that both towers' getters fit the one function pointer
// TowerBattleChange holds.
game::TowerBattleBase& ChallengeTower() {
    return game::BattleModel::Tower();
}
game::TowerBattleBase& HardTower() {
    return game::BattleModel::HardTower();
}

}  // namespace

bool VillageToTowerLoby::Change() {
    return StartChange(Once([] { Screens().showLobby(ModeView::ChallengeTower); }), nullptr);
}

bool TowerLobyToVIllage::Change() {
    return StartChange(Once([] { ReturnToMainScreen(ModeView::ChallengeTower); }), nullptr);
}

bool TowerModeChange::ToHardTower() {
    return StartChange(Once([] {
                           Screens().hideLobby(ModeView::ChallengeTower);
                           Screens().showLobby(ModeView::HardTower);
                       }),
                       nullptr);
}

bool TowerModeChange::ToNormalTower() {
    return StartChange(Once([] {
                           Screens().hideLobby(ModeView::HardTower);
                           Screens().showLobby(ModeView::ChallengeTower);
                       }),
                       nullptr);
}

bool HardTowerToVillage::Change() {
    return StartChange(Once([] { ReturnToMainScreen(ModeView::HardTower); }), [] { Sound().PlayMainBGM(); });
}

// Two steps joined by m_prepared: the entrance writes it and the follow-up reads it. Both capture
// this, so the component must live until the cycle ends.
bool TowerBattleChange::Enter(int32_t floor) {
    return StartChange(Once([this, floor] { entrance(floor); }), [this] {
        if (m_prepared) {
            m_model().StartBattle();
        }
    });
}

void TowerBattleChange::entrance(int32_t floor) {
    game::TowerBattleBase& battle = m_model();
    // A repeat gives the last battle's units back before the same floor is prepared again.
    battle.CleanUp();
    Screens().cleanUpBattleView(m_view);
    // Assigned on every entry, so an old result cannot linger: if one floor was prepared and the
    // next is refused, the flag goes from true to false and the follow-up skips StartBattle.
    m_prepared = battle.PrepareStage(floor);
    if (!m_prepared) {
        return;
    }
    Screens().enterBattleView(m_view);
    Sound().StopMainBGM();
    Sound().PlayTowerBGM();
    Screens().setBattleBackground(m_view, true);
    battle.PlaceEnemies(formation(true));
    battle.PlaceHeros(formation(false));
}

// A formation installed for the view wins; otherwise the component's own plain one is used, so
// placing units works without an installed formation too.
game::TowerFormation& TowerBattleChange::formation(bool enemies) {
    if (game::TowerFormation* installed = Screens().towerFormation(m_view, enemies)) {
        return *installed;
    }
    return enemies ? m_plainEnemies : m_plainHeroes;
}

bool TowerBattleChange::Exit() {
    return StartChange(Once([this] {
                           m_model().CleanUp();
                           Screens().cleanUpBattleView(m_view);
                           // Both towers clean the ChallengeTower stage, because the hard tower's
                           // starters set no stage of their own.
                           CleanBattleStage(ScreenStage::ChallengeTower);
                           Screens().leaveBattleView(m_view);
                           Screens().setBattleBackground(m_view, false);
                           // Time scale is global, so a speed left over from the battle would
                           // carry on into the lobby.
                           engine::Time::SetTimeScale(1.0f);
                           Screens().showLobby(m_view);
                           Sound().StopTowerBGM();
                       }),
                       [] { Sound().PlayMainBGM(); });
}

// The getter is passed as a function and called at each use, so no model is fetched while the
// component is being built.
TowerBattleEnter::TowerBattleEnter() : TowerBattleChange(ModeView::ChallengeTower, ChallengeTower) {}
BattleTowerExit::BattleTowerExit() : TowerBattleChange(ModeView::ChallengeTower, ChallengeTower) {}
HardTowerBattleEnter::HardTowerBattleEnter() : TowerBattleChange(ModeView::HardTower, HardTower) {}
HardTowerBattleExit::HardTowerBattleExit() : TowerBattleChange(ModeView::HardTower, HardTower) {}

}  // namespace screens
