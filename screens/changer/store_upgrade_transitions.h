#pragma once
// Village and a store-upgrade battle. The battle is the one built and started inside the
// entrance, behind the black: the battle view prepares, places and starts it, and only then the
// hero-battle music replaces the main music. A battle the view could not prepare (a store at its
// last level) leaves the village on screen with the dungeon running again. The way back plays the
// main music, cleans the battle and its stage and runs what the dungeon reserved.

#include "engine/scene/behaviour.h"

namespace game {
class StoreUpgradeProgress;
}

namespace screens {

class VillageToStoreUpgrade : public engine::Behaviour {
public:
    bool Change(game::StoreUpgradeProgress& progress);
};

class StoreUpgradeToVillage : public engine::Behaviour {
public:
    bool Change();
};

}  // namespace screens
