/*
 * Runs both directions of the store-upgrade battle as a single entrance step without a follow-up,
 * so everything, including a failed start, is settled before the fade back. The starter has
 * already asked for the dungeon and stage switch by then, and the entry has to reverse it when no
 * battle comes up.
 */
#include "screens/changer/store_upgrade_transitions.h"

#include "game/battle/common/battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/ports/main_menu_port.h"
#include "screens/changer/transition_steps.h"

namespace screens {

using namespace transition_steps;

bool VillageToStoreUpgrade::Change(game::StoreUpgradeProgress& progress) {
    // The lambda keeps this address beyond the call, so the object must outlive the entrance step.
    game::StoreUpgradeProgress* entered = &progress;
    return StartChange(Once([entered] {
                           if (Screens().enterStoreUpgradeBattle(*entered)) {
                               Sound().StopMainBGM();
                               Sound().PlayHeroBattleBGM();
                               return;
                           }
                           // Reverses what EnterStoreUpgrade requested. The music was not touched
                           // yet, so it needs no restoring.
                           ScreenChanger::SetDungeonActive(true);
                           ScreenChanger::SetCurrentScreen(ScreenStage::Dungeon);
                           RefreshMainScreen();
                       }),
                       nullptr);
}

bool StoreUpgradeToVillage::Change() {
    return StartChange(Once([] {
                           Sound().StopHeroBattleBGM();
                           Sound().PlayMainBGM();
                           Screens().hideLobby(ModeView::StoreUpgrade);
                           game::MainMenuPort::Current().UpdateInfo();
                           game::BattleModel::StoreUpgrade().CleanUp();
                           ScreenChanger::RunDungeonReservation();
                           Screens().upgradeBattleFinished();
                           // The stage is named outright, since ExitStoreUpgrade has asked for
                           // Dungeon as the current one.
                           CleanBattleStage(ScreenStage::StoreUpgradeBattle);
                       }),
                       nullptr);
}

}  // namespace screens
