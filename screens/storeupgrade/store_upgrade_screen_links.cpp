/*
 * Connects the store-upgrade battle screen to the screen changer by installing handlers on the
 * shared ModeScreens hooks. Build makes the screen first and then calls Install, whose handlers
 * show or hide it together with the main part. The handles are gathered in m_installed, which ties
 * the handlers to this component's life.
 */
#include "screens/storeupgrade/store_upgrade_screen_links.h"

#include "battleview/storeupgrade/store_upgrade_battle_layout.h"
#include "battleview/storeupgrade/store_upgrade_battle_view.h"
#include "engine/scene/game_object.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "ui/popups/store_upgrade_battle_popup.h"

namespace screens {

StoreUpgradeScreenLinks* StoreUpgradeScreenLinks::Build(engine::GameObject* parent) {
    auto* holder = engine::GameObject::Create("StoreUpgradeBattleViews", parent);
    auto* links = holder->AddComponent<StoreUpgradeScreenLinks>();
    links->m_screen = battleview::BuildStoreUpgradeBattleScreen(holder);
    links->Install();
    return links;
}

void StoreUpgradeScreenLinks::Install() {
    ModeScreens& screens = ModeScreens::Instance();
    // Copied into a local for the handlers to capture by value, so m_screen has to be set before
    // Install runs; a later change to it would not reach them.
    battleview::StoreUpgradeBattleViewController* screen = m_screen;
    m_installed += screens.enterStoreUpgradeBattle.Install([screen](game::StoreUpgradeProgress& progress) {
        // The popup that started the try waits hidden, the village and the menu under the
        // battle's screen neither draw nor take touches.
        ui::StoreUpgradeBattlePopup::SetVisible(false);
        ScreenChanger::SetMainPartVisible(false);
        screen->EnterBattle(progress);
        return true;
    });
    m_installed += screens.hideLobby.Install([screen](ModeView view) {
        // The hook reports other modes too; for those the screen and the main part must stay as
        // they are.
        if (view == ModeView::StoreUpgrade) {
            screen->gameObject()->SetActive(false);
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    m_installed += screens.upgradeBattleFinished.Install(&ui::StoreUpgradeBattlePopup::UpgradeBattleFinished);
}

}  // namespace screens
