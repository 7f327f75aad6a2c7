/*
 * Ties the tower lobbies to the screen changes: Awake installs one handler per change, and the
 * lobby handlers turn the given view into a lobby through Lobby, doing nothing when it gives none.
 * The handles gather in m_installed, and OnDestroy removes them, which is needed because the lobby
 * handlers capture this. Showing and hiding a lobby are a pair around the main part's visibility,
 * while the battle view changes switch just the lobby's Group.
 */
#include "screens/towers/tower_screen_links.h"

#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "screens/towers/tower_lobby.h"

namespace screens {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// Null stands both for a view that is no tower and for a lobby whose reference is empty, so the
// callers' single null check covers both.
TowerLobbyBase* TowerScreenLinks::Lobby(ModeView view) const {
    switch (view) {
        case ModeView::ChallengeTower:
            return Training.Get();
        case ModeView::HardTower:
            return Hard.Get();
        default:
            return nullptr;
    }
}

void TowerScreenLinks::Awake() {
    m_installed += MainMenuModes::Instance().enterTower.Install([] { ScreenChanger::EnterTower(); });
    ModeScreens& screens = ModeScreens::Instance();
    m_installed += screens.showLobby.Install([this](ModeView view) {
        if (TowerLobbyBase* lobby = Lobby(view)) {
            // The village and the menu under the lobby neither draw nor take touches.
            ScreenChanger::SetMainPartVisible(false);
            // A battle view may have left Group inactive, so it is switched on again before Show
            // runs.
            SetShown(lobby->Group, true);
            lobby->Show();
        }
    });
    m_installed += screens.hideLobby.Install([this](ModeView view) {
        if (TowerLobbyBase* lobby = Lobby(view)) {
            // A banner still running is put away, not resumed at the next visit.
            if (LobbyRankBanner* banner = lobby->RankingUpdate.Get()) {
                banner->Hide();
            }
            lobby->gameObject()->SetActive(false);
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    m_installed += screens.enterBattleView.Install([this](ModeView view) {
        if (TowerLobbyBase* lobby = Lobby(view)) {
            SetShown(lobby->Group, false);
        }
    });
    m_installed += screens.leaveBattleView.Install([this](ModeView view) {
        if (TowerLobbyBase* lobby = Lobby(view)) {
            SetShown(lobby->Group, true);
        }
    });
    m_installed += screens.setBattleBackground.Install([this](ModeView view, bool battle) {
        TowerLobbyBase* lobby = Lobby(view);
        if (lobby != nullptr && lobby->BG) {
            // Only the colour changes with the shade: a battle gives full brightness, otherwise
            // red, green and blue all take kDimmed. Alpha stays 1, so the background never turns
            // see-through.
            const float shade = battle ? 1.0f : TowerLobbyBase::kDimmed;
            lobby->BG->SetColor(engine::Color(shade, shade, shade, 1.0f));
        }
    });
}

}  // namespace screens
