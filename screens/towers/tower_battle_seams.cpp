/*
 * Routes the screen changer's battle hooks to the view of the tower concerned. Build creates the
 * screens and then installs handlers that clean up, enter and leave a view or hand out its
 * formations. The challenge and hard towers share one controller type and are found by a lookup,
 * while the war tower has its own type and is handled in a separate branch. Modes that are not
 * towers fall through without effect.
 */
#include "screens/towers/tower_battle_seams.h"

#include "battleview/formations/tower_formations.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/war_tower_battle_view.h"
#include "engine/scene/game_object.h"

namespace screens {

namespace {

// Null for the war tower as well as for other modes, because its view is of another type; callers
// test for it separately.
battleview::TowerBattleViewController* TowerView(const battleview::TowerBattleScreens& screens,
                                                 ModeView view) {
    switch (view) {
        case ModeView::ChallengeTower:
            return screens.challenge;
        case ModeView::HardTower:
            return screens.hard;
        default:
            return nullptr;
    }
}

// Unlike TowerView this covers the war tower too, since all three keep their formations in the
// same struct. The pointers lead into the screens given, so they are valid only as long as those
// are.
const battleview::TowerScreenFormations* FormationsOf(const battleview::TowerBattleScreens& screens,
                                                      ModeView view) {
    switch (view) {
        case ModeView::ChallengeTower:
            return &screens.challengeFormations;
        case ModeView::HardTower:
            return &screens.hardFormations;
        case ModeView::WarTower:
            return &screens.warTowerFormations;
        default:
            return nullptr;
    }
}

}  // namespace

TowerBattleSeams* TowerBattleSeams::Build(engine::GameObject* parent) {
    auto* holder = engine::GameObject::Create("TowerBattleViews", parent);
    auto* seams = holder->AddComponent<TowerBattleSeams>();
    // Filled before Install, so a hook that fires right after installation finds the views in
    // place.
    seams->m_screens = battleview::BuildTowerBattleScreens(holder);
    seams->Install();
    return seams;
}

void TowerBattleSeams::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    // The handlers capture this reference to the component's own member, so they must be removed
    // before the component goes.
    const battleview::TowerBattleScreens& screens = m_screens;
    m_installed += modes.cleanUpBattleView.Install([&screens](ModeView view) {
        if (battleview::TowerBattleViewController* tower = TowerView(screens, view)) {
            tower->CleanUp();
        } else if (view == ModeView::WarTower && screens.warTower != nullptr) {
            screens.warTower->CleanUp();
        }
    });
    m_installed += modes.enterBattleView.Install([&screens](ModeView view) {
        if (battleview::TowerBattleViewController* tower = TowerView(screens, view)) {
            // The view enters the battle first, and the health and phase displays are then
            // refreshed on the entered view.
            tower->EnterBattle();
            tower->UpdateHeroHP();
            tower->UpdateEnemyHP();
            tower->UpdatePhasePanel();
        } else if (view == ModeView::WarTower && screens.warTower != nullptr) {
            screens.warTower->EnterBattle();
            screens.warTower->UpdateHeroHP();
            screens.warTower->UpdateEnemyHP();
        }
    });
    m_installed += modes.leaveBattleView.Install([&screens](ModeView view) {
        if (battleview::TowerBattleViewController* tower = TowerView(screens, view)) {
            // Leaving just hides the view; cleaning up is a hook of its own.
            tower->gameObject()->SetActive(false);
        } else if (view == ModeView::WarTower && screens.warTower != nullptr) {
            screens.warTower->gameObject()->SetActive(false);
        }
    });
    m_installed +=
        modes.towerFormation.Install([&screens](ModeView view, bool enemies) -> game::TowerFormation* {
            const battleview::TowerScreenFormations* formations = FormationsOf(screens, view);
            if (formations == nullptr) {
                return nullptr;
            }
            // The cast gives both branches of the conditional a common pointer type; the enemies
            // and heroes are declared with their own types.
            return enemies ? static_cast<game::TowerFormation*>(formations->enemies) : formations->heroes;
        });
    // Takes no mode, as it serves the war tower alone, and returns the enemies as a
    // ZombieFormation, which the general hook above can't offer.
    m_installed += modes.zombieFormation.Install(
        [&screens]() -> game::ZombieFormation* { return screens.warTowerFormations.enemies; });
}

}  // namespace screens
