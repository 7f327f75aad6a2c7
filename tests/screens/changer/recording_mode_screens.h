#pragma once
// Stands in for the modes' screens behind ModeScreens: every step a change asks of them is
// written down in order ("show ChallengeTower", "battle view WarTower", ...), and the steps that
// prepare a battle prepare it on the real models as the views will (the world maps, the raid
// battle view, the store-upgrade battle view), answering whether they did. Installed while it
// lives; a test whose main scene brings real screens installs it again over them.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/hooks/hook_handle.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "screens/changer/mode_screens.h"
#include "tests/game/battle/raid/raid_play.h"
#include "tests/game/battle/storeupgrade/store_upgrade_play.h"

namespace screenstest {

inline const char* ViewName(screens::ModeView view) {
    constexpr const char* kNames[] = {"ChallengeTower", "HardTower",  "WarTower",   "WorldRaid",
                                      "StoreUpgrade",   "FirstWorld", "SecondWorld"};
    return kNames[static_cast<int>(view)];
}

class RecordingModeScreens {
public:
    using View = screens::ModeView;

    RecordingModeScreens() { Install(); }

    // Installs the stand-ins again, over the screens a main scene built since brought: the steps
    // that answer are asked of the entry installed last.
    void Install() {
        m_installed.RemoveAll();
        screens::ModeScreens& s = screens::ModeScreens::Instance();
        m_installed += s.showLobby.Install([this](View v) { Note("show", v); });
        m_installed += s.hideLobby.Install([this](View v) { Note("hide", v); });
        m_installed += s.showRaidLobby.Install([this](std::shared_ptr<game::WorldRaidContext> context) {
            steps.push_back(context ? "show raid lobby" : "show raid lobby without a raid");
        });
        m_installed += s.cleanUpBattleView.Install([this](View v) { Note("clean view", v); });
        m_installed += s.enterBattleView.Install([this](View v) { Note("battle view", v); });
        m_installed += s.leaveBattleView.Install([this](View v) { Note("lobby view", v); });
        m_installed += s.setBattleBackground.Install(
            [this](View v, bool battle) { Note(battle ? "white" : "grey", v); });
        m_installed += s.upgradeBattleFinished.Install([this] { steps.push_back("upgrade finished"); });
        m_installed += s.exitSecondWorldBattle.Install([this] { steps.push_back("second map again"); });
        m_installed += s.hideSecondWorldBossEffect.Install([this] { steps.push_back("boss effect off"); });
        m_installed += s.takeScheduledJob.Install([this](game::WorldMap map) -> std::function<void()> {
            std::function<void()> job = std::move(jobs[static_cast<int>(map)]);
            jobs[static_cast<int>(map)] = nullptr;
            return job;
        });
        m_installed += s.enterWorldBattle.Install([this](game::WorldMap map, int32_t stage) {
            const bool first = map == game::WorldMap::First;
            steps.push_back(std::string(first ? "first" : "second") + " map battle " + std::to_string(stage));
            game::WorldBattleCore& battle =
                first ? static_cast<game::WorldBattleCore&>(game::BattleModel::World())
                      : game::BattleModel::SecondWorld();
            const bool prepared = first ? game::BattleModel::World().PrepareBattle(stage) != nullptr
                                        : game::BattleModel::SecondWorld().PrepareBattle(stage) != nullptr;
            if (prepared) {
                battle.PlaceHeros();
                battle.PlaceEnemies();
            }
            return prepared;
        });
        m_installed += s.prepareRaidBattle.Install([this](int32_t multiplier) {
            steps.push_back("raid battle x" + std::to_string(multiplier));
            return game::raid_play::Prepare(game::WorldRaidModel::CurrentRaidType(), multiplier);
        });
        m_installed += s.startRaidBattle.Install([this] {
            steps.push_back("raid starts");
            game::BattleModel::Raid().StartBattle();
        });
        m_installed += s.enterStoreUpgradeBattle.Install([this](game::StoreUpgradeProgress& progress) {
            steps.push_back("store battle " + std::to_string(progress.Type));
            game::StoreUpgradeBattleModel& battle = game::BattleModel::StoreUpgrade();
            if (!battle.PrepareStage(progress)) {
                return false;
            }
            game::store_upgrade_play::RowPlaces places;
            battle.PlaceEnemy(nullptr);
            battle.PlaceHeros(places);
            battle.StartBattle();
            return true;
        });
    }

    // The steps written down since the last call.
    std::vector<std::string> Take() { return std::exchange(steps, {}); }

    std::vector<std::string> steps;
    // The maps' one-shot jobs, as the world models leave them.
    std::function<void()> jobs[2];

private:
    void Note(const char* what, View view) { steps.push_back(std::string(what) + " " + ViewName(view)); }

    framework::HookHandles m_installed;
};

}  // namespace screenstest
