#include "game/session/game_root.h"

#include "engine/scene/game_object.h"
#include "game/session/data_manager.h"
#include "game/session/director.h"
#include "game/session/dungeon_links.h"
#include "game/session/game_links.h"
#include "game/session/game_session.h"

namespace game {

GameRoot::GameRoot() : GameRoot(Options{}) {}

GameRoot::GameRoot(Options options)
    : m_links(InstallGameLinks()), m_dungeon(std::make_unique<DungeonLinks>()) {
    if (options.session) {
        m_session = std::make_unique<GameSession>(std::move(options.gameServices));
    }
}

GameRoot::~GameRoot() = default;

void GameRoot::StartMainScene() {
    // The director comes first: it outlives scene changes, so what the loading makes under it
    // (the view pools) stays.
    m_director = engine::GameObject::Create("Director")->AddComponent<Director>();
    DungeonLinks::StartOn(*m_director.Get());
    StartDataManager();
}

void GameRoot::StartDataManager() {
    m_data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
}

DataManager* GameRoot::Data() const {
    return m_data.Get();
}

Director* GameRoot::MainDirector() const {
    return m_director.Get();
}

}  // namespace game
