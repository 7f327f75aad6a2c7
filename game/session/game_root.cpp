/*
 * Builds the game in two stages. The constructor installs the links and creates the sessions and
 * the tutorial without any scene object; StartMainScene then creates the director, starts the
 * routines on it and creates the data manager last. Members are built in the order the header
 * declares them and destroyed in reverse, so the hooks go after the objects declared below them,
 * and RunMemory clears the remaining static state at the very end.
 */
#include "game/session/game_root.h"

#include "engine/scene/game_object.h"
#include "game/battle/common/battle_model.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"
#include "game/progression/tutorial/tutorial_links.h"
#include "game/progression/tutorial/tutorial_play.h"
#include "game/progression/tutorial/tutorial_step_holder.h"
#include "game/session/ads_session.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/dungeon_links.h"
#include "game/session/game_links.h"
#include "game/session/game_session.h"
#include "game/session/headless_tutorial_player.h"
#include "game/session/main_scene_start.h"
#include "game/session/progression_links.h"
#include "game/session/purchase_session.h"
#include "game/session/raid_links.h"
#include "game/session/store_upgrade_game_links.h"
#include "game/session/tower_links.h"
#include "game/session/world_links.h"
#include "game/skills/hero_research_model.h"
#include "game/units/hero_holder.h"

namespace game {

GameRoot::GameRoot() : GameRoot(Options{}) {}

GameRoot::GameRoot(Options options)
    : m_links(InstallGameLinks()),
      m_dungeon(std::make_unique<DungeonLinks>()),
      m_progression(std::make_unique<ProgressionLinks>()),
      m_towers(std::make_unique<TowerLinks>()),
      m_raid(std::make_unique<RaidLinks>()),
      m_worlds(std::make_unique<WorldLinks>()),
      m_storeUpgrade(std::make_unique<StoreUpgradeGameLinks>()),
      m_tutorial(std::make_shared<TutorialPlay>()),
      m_start(std::make_unique<MainSceneStart>(m_tutorial)),
      m_purchases(std::make_unique<PurchaseSession>(std::move(options.store))),
      m_ads(std::make_unique<AdsSession>(std::move(options.ads))) {
    // The session is created in the body, after all the links are in place; without it m_session
    // stays null.
    if (options.session) {
        m_session = std::make_unique<GameSession>(std::move(options.gameServices));
    }
    // The hook holds the play weakly because m_links is destroyed after m_tutorial: a call that
    // comes late finds nothing to lock and does nothing, and the hook does not keep the play
    // alive.
    m_links += TutorialLinks::Instance().captainMessagesFinished.Install(
        [tutorial = std::weak_ptr<TutorialPlay>(m_tutorial)] {
            if (const std::shared_ptr<TutorialPlay> play = tutorial.lock()) {
                play->CaptainMessageFinished();
            }
        });
    // Driven and Auto both create the player; only Auto sets the flag that makes StartMainScene
    // run it as a routine.
    if (options.tutorialPlayer != Options::TutorialPlayer::None) {
        m_tutorialPlayer = std::make_shared<HeadlessTutorialPlayer>(m_tutorial);
        m_tutorialPlaysItself = options.tutorialPlayer == Options::TutorialPlayer::Auto;
    }
}

// Defaulted here and not in the header, since the unique_ptr members need their complete types to
// be destroyed.
GameRoot::~GameRoot() = default;

// All of this is static state that would otherwise last as long as the process. As a member's
// destructor it also runs if building a later member throws.
GameRoot::RunMemory::~RunMemory() {
    HeroHolder::Reset();
    RuneStatus::UUIDPool.Restart();
    EquipmentStatus::UUIDPool.Restart();
    PetStatus::UUIDPool.Restart();
    RuneEquipmentMonitor::Clear();
    HeroResearchModel::SetHasNoti(false);
    TutorialStepHolder::Reset();
    // A game that goes during a mode's battle leaves the next one on the dungeon's stage.
    BattleModel::CurrentStage = BattleStage::Dungeon;
}

void GameRoot::StartMainScene() {
    // The director comes first: it outlives scene changes, so what the loading makes under it
    // (the view pools) stays.
    m_director = engine::GameObject::Create("Director")->AddComponent<Director>();
    // The routines are put on the director before the data manager exists, so they have to wait
    // for the loading themselves.
    DungeonLinks::StartOn(*m_director.Get());
    m_purchases->StartOn(*m_director.Get());
    WorldLinks::StartOn(*m_director.Get());
    m_ads->StartOn(*m_director.Get());
    m_director->StartRoutine(TutorialPlay::Run(m_tutorial));
    // The flag is set only together with m_tutorialPlayer, so the player exists here.
    if (m_tutorialPlaysItself) {
        m_director->StartRoutine(HeadlessTutorialPlayer::Run(m_tutorialPlayer));
    }
    StartDataManager();
}

void GameRoot::StartDataManager() {
    m_data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
}

DataManager* GameRoot::Data() const {
    return m_data.Get();
}

// Only StartMainScene assigns the director; after StartDataManager alone there is none to return.
Director* GameRoot::MainDirector() const {
    return m_director.Get();
}

framework::PurchaseStore& GameRoot::Store() const {
    return m_purchases->Store();
}

framework::AdServices& GameRoot::Ads() const {
    return m_ads->Services();
}

}  // namespace game
