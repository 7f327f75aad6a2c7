#include "game/session/tower_links.h"

#include "game/battle/towers/hard_tower_model.h"
#include "game/session/director.h"

namespace game {

TowerLinks::TowerLinks() {
    m_installed += Director::Hooks().hardTowerUpdateKey.Install(&HardTowerModel::UpdateKey);
}

TowerLinks::~TowerLinks() {
    m_installed.RemoveAll();
}

}  // namespace game
