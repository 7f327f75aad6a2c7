#pragma once
// The screen changes of the challenge and the hard tower: village and lobbies, the lobbies
// between each other, and each lobby's battles. A battle's entrance cleans the last battle,
// prepares the floor and, once it is prepared, hides the lobby, switches to the tower music and
// places the units; a floor the model refuses starts nothing and the lobby stays. The follow-up
// starts the battle. The exits clean the battle and its stage, reset the time scale, show the
// lobby and play the main music only after the fade.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/plain_formations.h"

namespace game {
class TowerBattleBase;
}

namespace screens {

class VillageToTowerLoby : public engine::Behaviour {
public:
    bool Change();
};

class TowerLobyToVIllage : public engine::Behaviour {
public:
    bool Change();
};

class TowerModeChange : public engine::Behaviour {
public:
    bool ToHardTower();
    bool ToNormalTower();
};

class HardTowerToVillage : public engine::Behaviour {
public:
    bool Change();
};

// What both towers' battle entrances and exits do, on their own model and views.
class TowerBattleChange : public engine::Behaviour {
protected:
    TowerBattleChange(ModeView view, game::TowerBattleBase& (*model)()) : m_view(view), m_model(model) {}
    bool Enter(int32_t floor);
    bool Exit();

private:
    void entrance(int32_t floor);
    game::TowerFormation& formation(bool enemies);

    ModeView m_view;
    game::TowerBattleBase& (*m_model)();
    PlainFormation m_plainEnemies{1.0f};
    PlainFormation m_plainHeroes{-1.0f};
    bool m_prepared = false;
};

class TowerBattleEnter : public TowerBattleChange {
public:
    TowerBattleEnter();
    bool Enter(int32_t floor) { return TowerBattleChange::Enter(floor); }
};

class BattleTowerExit : public TowerBattleChange {
public:
    BattleTowerExit();
    bool Change() { return Exit(); }
};

class HardTowerBattleEnter : public TowerBattleChange {
public:
    HardTowerBattleEnter();
    bool Enter(int32_t floor) { return TowerBattleChange::Enter(floor); }
};

class HardTowerBattleExit : public TowerBattleChange {
public:
    HardTowerBattleExit();
    bool Change() { return Exit(); }
};

}  // namespace screens
