/*
 * Connects each screen-change entry of the UI layer to the matching static starter of
 * ScreenChanger, so that code in that layer can ask for a change without including the changer.
 * All the work happens once, in Awake: each Install returns a handle, and the handles gather in
 * m_installed, which OnDestroy uses to take the entries out again.
 */
#include "screens/changer/screen_change_links.h"

#include "screens/changer/screen_changer.h"
#include "ui/root/screen_changes.h"

namespace screens {

void ScreenChangeLinks::Awake() {
    using C = ScreenChanger;
    ui::ScreenChanges& changes = ui::ScreenChanges::Instance();
    // The handle has to be kept: an entry installed without adding its handle to m_installed would
    // not be covered by RemoveAll. The starters are static, so no entry holds a pointer to this
    // component or to a changer.
    m_installed += changes.enterTower.Install(C::EnterTower);
    m_installed += changes.exitTower.Install(C::ExitTower);
    m_installed += changes.normalToHardTower.Install(C::NormalToHardTower);
    m_installed += changes.hardToNormalTower.Install(C::HardToNormalTower);
    m_installed += changes.hardTowerToVillage.Install(C::HardTowerToVillage);
    m_installed += changes.enterTowerBattle.Install(C::EnterTowerBattle);
    m_installed += changes.exitTowerBattle.Install(C::ExitTowerBattle);
    m_installed += changes.hardTowerBattleEnter.Install(C::HardTowerBattleEnter);
    m_installed += changes.hardTowerBattleExit.Install(C::HardTowerBattleExit);
    // The entry is spelled Lobby and the starter Loby, here and in some lines below, so a search
    // for one spelling misses the other.
    m_installed += changes.enterWorldRaidLobby.Install(C::EnterWorldRaidLoby);
    m_installed += changes.exitWorldRaidToLobby.Install(C::ExitWorldRaidToLoby);
    m_installed += changes.enterWorldRaidBattle.Install(C::EnterWorldRaidBattle);
    m_installed += changes.exitWorldRaidBattle.Install(C::ExitWorldRaidBattle);
    m_installed += changes.enterStoreUpgrade.Install(C::EnterStoreUpgrade);
    m_installed += changes.exitStoreUpgrade.Install(C::ExitStoreUpgrade);
    m_installed += changes.enterWorldSubjugationLobby.Install(C::EnterWorldSubjugationLoby);
    m_installed += changes.exitWorldSubjugationLobby.Install(C::ExitWorldSubjugationLobby);
    m_installed += changes.enterWorldBattle.Install(C::EnterWorldBattle);
    m_installed += changes.exitWorldBattle.Install(C::ExitWorldBattle);
    m_installed += changes.firstToSecondWorld.Install(C::FirstToSecondWorld);
    m_installed += changes.secondToFirstWorld.Install(C::SecondToFirstWorld);
    m_installed += changes.secondWorldToLobby.Install(C::SecondWorldToLobby);
    m_installed += changes.secondWorldBattleEnter.Install(C::SecondWorldBattleEnter);
    m_installed += changes.secondWorldBattleExit.Install(C::SecondWorldBattleExit);
    m_installed += changes.secondWorldBattleRetry.Install(C::SecondWorldBattleRetry);
    m_installed += changes.enterWarTowerLobby.Install(C::EnterWarTowerLobby);
    m_installed += changes.exitWarTowerLobby.Install(C::ExitWarTowerLobby);
    m_installed += changes.enterWarTowerBattle.Install(C::EnterWarTowerBattle);
    m_installed += changes.exitWarTowerBattle.Install(C::ExitWarTowerBattle);
}

}  // namespace screens
