#include "screens/storeupgrade/store_upgrade_screen_links.h"

#include "screens/changer/mode_screens.h"
#include "ui/popups/store_upgrade_battle_popup.h"

namespace screens {

void StoreUpgradeScreenLinks::Awake() {
    ModeScreens& screens = ModeScreens::Instance();
    m_installed += screens.upgradeBattleFinished.Install(&ui::StoreUpgradeBattlePopup::UpgradeBattleFinished);
}

}  // namespace screens
