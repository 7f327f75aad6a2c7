#pragma once
// ScreenChanger: the one component of the main scene through which every change of screen
// passes. A change is a fade cycle: the black overlay fades in, the toast is closed, the
// transition's entrance step runs to its end behind the black, the overlay fades out and the
// transition's follow-up step runs. A change asked for while one runs, its entrance step
// included, is refused and changes nothing.
//
// Beside the fade it keeps what the rest of the game consults: the current screen (models ask it
// through game::ScreenPort, which the changer fills while it lives), whether the dungeon is
// switched off behind another screen, the dungeon reservation (actions run on the return to the
// main screen) and per-screen lists of short-lived battle objects.
//
// Menus, lobbies, result panels and popups change the screen only through its starters
// (EnterTower, EnterTowerBattle, ...), each of which starts one of the transitions on the
// changer's object (village, lobbies, maps, battles); a transition starts its cycle through
// StartScreen and StartInAndOut.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/ui/tween.h"
#include "framework/hooks/hook.h"
#include "framework/hooks/hook_handle.h"
#include "game/ports/screen_port.h"

namespace game {
class StoreUpgradeProgress;
}

namespace screens {

using game::ScreenStage;

class VillageToTowerLoby;
class TowerLobyToVIllage;
class TowerBattleEnter;
class BattleTowerExit;
class VillageToWorldRaidLoby;
class WorldRaidLobyToVillage;
class WorldRaidEnter;
class WorldRaidExit;
class VillageToStoreUpgrade;
class StoreUpgradeToVillage;
class WorldEnter;
class WorldExit;
class WorldLobbyToBattle;
class WorldBattleToLobby;
class FirstWorldToSecondWorld;
class SecondWorldToFirstWorld;
class SecondWorldBattleScreenChanger;
class SecondWorldToLobby;
class TowerModeChange;
class HardTowerBattleEnter;
class HardTowerBattleExit;
class HardTowerToVillage;
class WarTowerChanger;

class ScreenChanger : public engine::Behaviour, public game::ScreenPort {
public:
    // A fresh entrance routine each call; it may run over several frames.
    using Entrance = std::function<engine::Routine()>;
    using FollowUp = std::function<void()>;

    static constexpr int kStageCount = static_cast<int>(ScreenStage::NumberOfStage);
    static constexpr float kFadeSeconds = 0.3f;

    // What switching the dungeon drives in the views that come with their own screens: the
    // village heroes, the missiles, the hidden-time banner and the soul drops. An entry not
    // installed does nothing.
    struct DungeonViews {
        framework::Hook<void(bool)> villageHerosActive;
        framework::Hook<void(bool)> missilesActive;
        framework::Hook<void()> showHiddenReward;
        framework::Hook<void()> takeAllSoulDrops;
    };
    static DungeonViews& Views();

    // The transitions, on the changer's object.
    struct Transitions {
        engine::Ref<screens::VillageToTowerLoby> villageToTowerLoby;
        engine::Ref<screens::TowerLobyToVIllage> towerLobyToVillage;
        engine::Ref<screens::TowerBattleEnter> towerBattleStart;
        engine::Ref<screens::BattleTowerExit> towerBattleExit;
        engine::Ref<screens::VillageToWorldRaidLoby> villageToRaid;
        engine::Ref<screens::WorldRaidLobyToVillage> raidToVillage;
        engine::Ref<screens::WorldRaidEnter> raidEnter;
        engine::Ref<screens::WorldRaidExit> raidExit;
        engine::Ref<screens::VillageToStoreUpgrade> storeUpgradeEnter;
        engine::Ref<screens::StoreUpgradeToVillage> storeUpgradeExit;
        engine::Ref<screens::WorldEnter> worldEnter;
        engine::Ref<screens::WorldExit> worldExit;
        engine::Ref<screens::WorldLobbyToBattle> worldBattleEnter;
        engine::Ref<screens::WorldBattleToLobby> worldBattleExit;
        engine::Ref<screens::FirstWorldToSecondWorld> worldFirstToSecond;
        engine::Ref<screens::SecondWorldToFirstWorld> worldSecondToFirst;
        engine::Ref<screens::SecondWorldBattleScreenChanger> secondWorldBattle;
        engine::Ref<screens::SecondWorldToLobby> world2Exit;
        engine::Ref<screens::TowerModeChange> towerModeChanger;
        engine::Ref<screens::HardTowerBattleEnter> hardTowerBattleEnter;
        engine::Ref<screens::HardTowerBattleExit> hardTowerBattleExit;
        engine::Ref<screens::HardTowerToVillage> hardTowerToVillage;
        engine::Ref<screens::WarTowerChanger> warTower;
    };
    Transitions transitions;

    // Set in the scene.
    engine::Ref<engine::GameObject> m_Black;
    engine::Ref<engine::TweenAlpha> m_blackTween;
    engine::Ref<engine::GameObject> MainUIPanel;
    engine::Ref<engine::GameObject> VillageView;
    bool NeedActiveFunction = true;

    // The changer of the main scene; none before its component started.
    static ScreenChanger* Instance() { return s_instance.Get(); }
    static ScreenStage Current() { return m_currentScreen; }
    static bool IsDungeonHiding() { return s_isDungeonHiding; }
    // A fade cycle runs (from the start of its fade-in to the end of its fade-out).
    bool IsChanging() const { return m_bIsWorking || m_bIsEntrance; }
    bool IsWorking() const { return m_bIsWorking; }
    bool IsEntrance() const { return m_bIsEntrance; }

    // Starts a fade cycle; false, and nothing stored, while one runs.
    bool StartInAndOut(Entrance entrance, FollowUp exit);
    // Fades to black for good: every later change is refused.
    void BlockGame() override;
    // The overlay tween's finish handler.
    void BlackTweenFinished();

    // A starter: refused (false, nothing changed) while a cycle runs; otherwise the dungeon is
    // switched on or off when asked, the current screen set when given, and then the transition
    // starts its cycle (what it answers is the starter's answer).
    static bool StartScreen(std::optional<bool> dungeonActive, std::optional<ScreenStage> stage,
                            const std::function<bool()>& startTransition);
    // The screen shown from now on, set by a transition that ends elsewhere than it began.
    static void SetCurrentScreen(ScreenStage stage) { m_currentScreen = stage; }

    // The starters, the only ways menus, lobbies, result panels and popups change the screen.
    // Each answers whether it took the change; without a changer, or while a change runs, none
    // changes anything.
    static bool EnterTower();
    static bool ExitTower();
    static bool NormalToHardTower();
    static bool HardToNormalTower();
    static bool HardTowerToVillage();
    static bool EnterTowerBattle(int32_t floor);
    static bool ExitTowerBattle();
    static bool HardTowerBattleEnter(int32_t floor);
    static bool HardTowerBattleExit();
    static bool EnterWorldRaidLoby();
    static bool ExitWorldRaidToLoby();
    static bool EnterWorldRaidBattle(int32_t multiplier);
    static bool ExitWorldRaidBattle();
    static bool EnterStoreUpgrade(game::StoreUpgradeProgress& progress);
    static bool ExitStoreUpgrade();
    static bool EnterWorldSubjugationLoby();
    static bool ExitWorldSubjugationLobby();
    static bool EnterWorldBattle(int32_t stage);
    static bool ExitWorldBattle();
    static bool FirstToSecondWorld();
    static bool SecondToFirstWorld();
    static bool SecondWorldToLobby();
    static bool SecondWorldBattleEnter(int32_t stage);
    static bool SecondWorldBattleExit();
    // Cleans the second world's battle at once, then enters the stage again.
    static bool SecondWorldBattleRetry(int32_t stage);
    static bool EnterWarTowerLobby();
    static bool ExitWarTowerLobby();
    static bool EnterWarTowerBattle(int32_t tier, int32_t floor);
    static bool ExitWarTowerBattle();

    // Switches the dungeon's simulation on or off (nothing while NeedActiveFunction is off).
    static void SetDungeonActive(bool active);
    static void AddInstantObject(ScreenStage stage, engine::GameObject* object);
    static void CleanUpInstantObjects(ScreenStage stage);
    static size_t InstantObjectCount(ScreenStage stage);
    static void SetMainPartVisible(bool visible);

    // The dungeon reservation: appended to by the parts that wait for the main screen, run once
    // (all actions in the order they were added) and emptied by the returns to it.
    static void Reserve(std::function<void()> action);
    static void RunDungeonReservation();
    static size_t ReservationCount() { return s_dungeonReservation.size(); }

    // Back to the state of a fresh start (main screen, nothing reserved, dungeon on); for tests.
    static void ResetClassState();

    // game::ScreenPort
    ScreenStage CurrentScreen() override { return m_currentScreen; }
    void AddDungeonReservation(std::function<void()> action) override { Reserve(std::move(action)); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void startBlackTween(bool show);
    engine::Routine EntranceRunner();

    Entrance m_entranceCallback;
    FollowUp m_exitCallback;
    bool m_bIsWorking = false;
    bool m_bIsEntrance = false;
    framework::HookHandles m_installed;

    static inline engine::Ref<ScreenChanger> s_instance;
    static inline std::array<std::vector<engine::Ref<engine::GameObject>>, kStageCount> s_instantObjects;
    static inline ScreenStage m_currentScreen = ScreenStage::Dungeon;
    static inline std::vector<std::function<void()>> s_dungeonReservation;
    static inline bool s_isDungeonHiding = false;
};

}  // namespace screens
