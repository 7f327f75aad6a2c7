#pragma once
// The composition root: the one place that builds the whole game. It installs every link and hook
// the landed models declare (game_links.h, DungeonLinks, TowerLinks, RaidLinks, WorldLinks), the
// game's side of the server session (GameSession), the progression counters' links
// (ProgressionLinks) and, in the current engine run, the main scene's objects: the data manager,
// which reads the save page and loads every model, and the director. The app, the headless
// start-up and every flow test build the game through it; tests stand in only for views (the
// ports) and servers (their addresses, the game-services client), and a test that needs less asks
// for less.
//
// Everything it installed goes when it goes, and so does what its run kept in memory (each link's
// end clears its models' state of the run): a game built next in the same process plays as in a
// new process. The scene objects belong to the engine run.

#include <memory>

#include "engine/scene/object.h"
#include "framework/hooks/hook_handle.h"
#include "framework/native/ad_services.h"
#include "framework/native/purchase_store.h"
#include "framework/session/game_services.h"

namespace game {

class AdsSession;
class DataManager;
class Director;
class DungeonLinks;
class StoreUpgradeGameLinks;
class GameSession;
class MainSceneStart;
class PurchaseSession;
class HeadlessTutorialPlayer;
class TowerLinks;
class TutorialPlay;
class ProgressionLinks;
class RaidLinks;
class WorldLinks;

class GameRoot {
public:
    struct Options {
        // The server session's side (request defaults, check-in and cloud copy, reports, game
        // services). A test of the models alone leaves it out.
        bool session = true;
        // The game-services client; the desktop's when none is given.
        std::shared_ptr<framework::GameServicesClient> gameServices{};
        // Who plays the tutorial where no tutorial view is: nobody (a view or a test standing in
        // for the tutorial's port does), a headless player that a test drives action by action,
        // or one that plays on its own (the headless run).
        enum class TutorialPlayer { None, Driven, Auto };
        TutorialPlayer tutorialPlayer = TutorialPlayer::None;
        // The real-money store; the desktop stand-in over the data folder when none is given.
        std::shared_ptr<framework::PurchaseStore> store{};
        // The ad networks, the engine's ad service and the offerwall provider; the desktop
        // stand-ins (HEROTOWN_ADS_<SOURCE>) when none are given.
        std::shared_ptr<framework::AdServices> ads{};
    };

    GameRoot();
    explicit GameRoot(Options options);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Creates the data manager and the director in the current engine run (a first data manager
    // lives for the whole run; one made again in the same run removes itself), and starts the
    // dungeon's routine on the director (it runs once the page and the models have loaded). A
    // test of loading and saving alone starts only the data manager.
    void StartMainScene();
    void StartDataManager();

    DataManager* Data() const;
    Director* MainDirector() const;
    framework::PurchaseStore& Store() const;
    framework::AdServices& Ads() const;
    // The tutorial's play, started with the main scene; it runs once the page has loaded, the
    // main scene's loading has handed over and the tutorial is not finished.
    TutorialPlay& Tutorial() const { return *m_tutorial; }
    // The same, for views that may outlive the root.
    std::weak_ptr<TutorialPlay> TutorialHandle() const { return m_tutorial; }
    // The headless tutorial player the options asked for; none otherwise.
    HeadlessTutorialPlayer* TutorialPlayer() const { return m_tutorialPlayer.get(); }

private:
    // First of the members, so it goes last: forgets what the run kept in memory outside the
    // links' models (the heroes cached from the tables, item ids, marks, the tutorial's steps).
    struct RunMemory {
        RunMemory() = default;
        ~RunMemory();
        RunMemory(const RunMemory&) = delete;
        RunMemory& operator=(const RunMemory&) = delete;
    };
    RunMemory m_runMemory;
    framework::HookHandles m_links;
    std::unique_ptr<DungeonLinks> m_dungeon;
    std::unique_ptr<ProgressionLinks> m_progression;
    std::unique_ptr<TowerLinks> m_towers;
    std::unique_ptr<RaidLinks> m_raid;
    std::unique_ptr<WorldLinks> m_worlds;
    std::unique_ptr<StoreUpgradeGameLinks> m_storeUpgrade;
    std::unique_ptr<GameSession> m_session;
    std::shared_ptr<TutorialPlay> m_tutorial;
    std::shared_ptr<HeadlessTutorialPlayer> m_tutorialPlayer;
    std::unique_ptr<MainSceneStart> m_start;
    std::unique_ptr<PurchaseSession> m_purchases;
    std::unique_ptr<AdsSession> m_ads;
    bool m_tutorialPlaysItself = false;
    engine::Ref<DataManager> m_data;
    engine::Ref<Director> m_director;
};

}  // namespace game
