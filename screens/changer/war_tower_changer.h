#pragma once
// The war tower's screen changes: village and lobby, lobby and battle. The battle's entrance
// cleans the last battle and prepares the floor of the tier; once prepared it hides the lobby,
// switches to the tower music, whitens both backgrounds and places the units, and the follow-up
// starts the battle. A floor the model refuses starts nothing and the lobby stays. The exit shows
// the lobby, plays the main music, cleans the battle and returns the stage's missiles and
// short-lived objects.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "screens/changer/plain_formations.h"

namespace screens {

class WarTowerChanger : public engine::Behaviour {
public:
    bool Enter();
    bool Exit();
    bool EnterBattle(int32_t tier, int32_t floor);
    bool ExitBattle();

private:
    void DoEnterBattle(int32_t tier, int32_t floor);
    void DoExitBattle();

    PlainFormation m_plainHeroes{-1.0f};
    PlainZombieFormation m_plainEnemies;
    bool m_prepared = false;
};

}  // namespace screens
