/*
 * Supplies the hero stats with upgrade progress and the upgrade model with a server clock, and
 * passes pause changes to the battle. Both suppliers return an empty optional when they have
 * nothing to read.
 */
#include "game/session/store_upgrade_game_links.h"

#include "framework/session/sub_server.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/session/director.h"
#include "game/units/unit_model.h"

namespace game {

namespace {
std::optional<StoreUpgradeProgressView> ProgressView(int32_t type) {
    const StoreUpgradeProgress* progress = store_upgrade::Get(type);
    if (progress == nullptr) {
        return std::nullopt;
    }
    return StoreUpgradeProgressView{progress->Level.Value(), store_upgrade::CurrentIncreaseRatio(*progress)};
}

// The instance is tested for before it is fetched, and its clock may still be null after that.
// Second and day number are read together from the same clock.
std::optional<ServerDay> SessionClock() {
    if (!framework::SubServer::HasInstance()) {
        return std::nullopt;
    }
    framework::NetworkTime* time = framework::SubServer::Instance()->Time();
    if (time == nullptr) {
        return std::nullopt;
    }
    return ServerDay{time->CurrentSecond(), time->YearMonthDayToNumber()};
}
}  // namespace

StoreUpgradeGameLinks::StoreUpgradeGameLinks() {
    m_installed += UnitModel::Instance().Links().StoreUpgrade.Install(&ProgressView);
    m_installed += StoreUpgradeModel::Instance().Links().ServerClock.Install(&SessionClock);
    m_installed += Director::Hooks().storeUpgradeBattlePause.Install(
        [](bool pause) { BattleModel::StoreUpgrade().OnPause(pause); });
}

StoreUpgradeGameLinks::~StoreUpgradeGameLinks() {
    // Unhooked before the reset, so a pause arriving through the director cannot touch the battle
    // afterwards.
    m_installed.RemoveAll();
    BattleModel::StoreUpgrade().Reset();
}

}  // namespace game
