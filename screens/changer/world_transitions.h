#pragma once
// The two world maps' screen changes: village and the map shown last, the maps between each
// other (the saved second-world record remembers which was last), and each map's battles. A
// battle's entrance lets the map prepare the stage; once prepared the hero-battle music plays and
// the follow-up starts the battle, a stage the map could not prepare leaves the map on screen.
// The way back from a battle plays the main music behind the black, cleans the battle and its
// missiles and short-lived objects, and after the fade runs the job the won battle left on the
// map (its reward throw). The second world's battle changes ignore each other while one is
// between its entrance and its follow-up; there the map's job runs before the next battle starts.

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace screens {

class WorldEnter : public engine::Behaviour {
public:
    bool Change();
};

class WorldExit : public engine::Behaviour {
public:
    bool Change();
};

class FirstWorldToSecondWorld : public engine::Behaviour {
public:
    bool Change();
    // After the fade: the second map is the one shown last.
    static void AfterShow();
};

class SecondWorldToFirstWorld : public engine::Behaviour {
public:
    bool Change();
};

class SecondWorldToLobby : public engine::Behaviour {
public:
    bool Change();
};

class WorldLobbyToBattle : public engine::Behaviour {
public:
    bool Change(int32_t stage);

private:
    bool m_prepared = false;
};

class WorldBattleToLobby : public engine::Behaviour {
public:
    bool Change();
};

class SecondWorldBattleScreenChanger : public engine::Behaviour {
public:
    bool Enter(int32_t stage);
    bool Exit();
    // Between an entrance or exit step and its follow-up.
    bool IsWorking() const { return m_bWorking; }

private:
    bool m_bWorking = false;
    bool m_prepared = false;
};

}  // namespace screens
