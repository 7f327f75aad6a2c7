/*
 * Puts the raid's lobby and battle screen under one holder object and answers the screen changer's
 * requests by acting on them. The hooks taking a ModeView are shared between modes, so each
 * handler first checks for WorldRaid and otherwise does nothing. The handlers hold their own
 * references to the two screens and test them before use, and the handles gathered in m_installed
 * take the hooks out again when the holder goes.
 */
#include "screens/raid/raid_screen_links.h"

#include <memory>
#include <utility>

#include "battleview/raid/world_raid_battle_layout.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "engine/render/color.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "screens/raid/world_raid_lobby_layout.h"
#include "screens/raid/world_raid_view_controller.h"

namespace screens {

RaidScreenLinks* RaidScreenLinks::Build(engine::GameObject* parent) {
    auto* holder = engine::GameObject::Create("WorldRaidViews", parent);
    auto* links = holder->AddComponent<RaidScreenLinks>();
    links->m_battle = battleview::BuildWorldRaidBattleScreen(holder);
    // The battle screen has to exist first, since the lobby's builder takes its object and hangs
    // it under the lobby's root.
    links->m_lobby = BuildWorldRaidLobby(holder, links->m_battle->gameObject());
    // Comes last because Install copies both screen pointers into the handlers; called earlier, it
    // would capture null and the handlers would do nothing.
    links->Install();
    return links;
}

void RaidScreenLinks::Install() {
    ModeScreens& modes = ModeScreens::Instance();
    engine::Ref<battleview::WorldRaidBattleViewController> battle(m_battle);
    engine::Ref<WorldRaidViewController> lobby(m_lobby);
    m_installed +=
        MainMenuModes::Instance().enterWorldRaidLobby.Install([] { ScreenChanger::EnterWorldRaidLoby(); });
    m_installed += modes.showRaidLobby.Install([lobby](std::shared_ptr<game::WorldRaidContext> context) {
        if (lobby) {
            // The village and the menu under the lobby neither draw nor take touches.
            ScreenChanger::SetMainPartVisible(false);
            lobby->Show(std::move(context));
        }
    });
    m_installed += modes.hideLobby.Install([lobby](ModeView view) {
        if (view == ModeView::WorldRaid && lobby) {
            lobby->CleanUp();
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    // Full brightness in battle, kDimmed in the lobby. The background is one sprite behind both,
    // so it is shaded and not swapped.
    m_installed += modes.setBattleBackground.Install([lobby](ModeView view, bool inBattle) {
        if (view == ModeView::WorldRaid && lobby && lobby->BG) {
            const float shade = inBattle ? 1.0f : WorldRaidViewController::kDimmed;
            lobby->BG->SetColor(engine::Color(shade, shade, shade, 1.0f));
        }
    });
    m_installed += modes.cleanUpBattleView.Install([battle](ModeView view) {
        if (view == ModeView::WorldRaid && battle) {
            battle->CleanUp();
        }
    });
    // Hides only the lobby's inner group. The battle screen is a child of the lobby's root, so
    // switching off the root would hide the battle with it.
    m_installed += modes.enterBattleView.Install([battle, lobby](ModeView view) {
        if (view != ModeView::WorldRaid) {
            return;
        }
        if (lobby && lobby->Loby) {
            lobby->Loby->SetActive(false);
        }
        if (battle) {
            battle->gameObject()->SetActive(true);
        }
    });
    m_installed += modes.leaveBattleView.Install([battle, lobby](ModeView view) {
        if (view != ModeView::WorldRaid) {
            return;
        }
        if (battle) {
            battle->gameObject()->SetActive(false);
        }
        if (lobby && lobby->Loby) {
            lobby->Loby->SetActive(true);
        }
    });
    // A battle screen that is gone counts as a failed preparation: the && yields false without
    // calling EnterBattle.
    m_installed += modes.prepareRaidBattle.Install(
        [battle](int32_t multiplier) { return battle && battle->EnterBattle(multiplier); });
    m_installed += modes.startRaidBattle.Install([battle] {
        if (battle) {
            battle->LetsStartBattle();
        }
    });
}

}  // namespace screens
