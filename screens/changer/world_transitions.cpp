/*
 * Drives the changes around the two world maps, with small helpers holding the steps both maps
 * share: entering a battle, leaving it, returning to the main screen and running a map's scheduled
 * job. Entrances do the view and model work, and follow-ups start battles, run jobs or save which
 * map was last. That saved choice is what the next entry from the village reads. The second
 * world's battle component also keeps a working flag across the two steps.
 */
#include "screens/changer/world_transitions.h"

#include <functional>

#include "game/battle/common/battle_model.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/main_menu_port.h"
#include "screens/changer/transition_steps.h"

namespace screens {

using namespace transition_steps;
using game::WorldMap;

namespace {

void SetLastWorldIsSecond(bool second) {
    game::SecondWorldBattleStatus::Instance().SetLastWorldIsSecond(second);
}

void RunScheduledJob(WorldMap map) {
    // Calling an empty std::function throws, so the job is run only when there is one.
    if (std::function<void()> job = Screens().takeScheduledJob(map)) {
        job();
    }
}

// The map hides, shows its battle view and prepares the stage; the music follows only then.
bool EnterMapBattle(WorldMap map, int32_t stage) {
    // A refused stage returns before the music is touched, so the map keeps its main music.
    if (!Screens().enterWorldBattle(map, stage)) {
        return false;
    }
    Sound().StopMainBGM();
    Sound().PlayHeroBattleBGM();
    return true;
}

// A map's battle is left: the main music, the battle and its stage's leftovers cleaned.
void LeaveMapBattle(game::WorldBattleCore& battle, ModeView view) {
    Sound().StopHeroBattleBGM();
    Sound().PlayMainBGM();
    // The model is cleaned before its view, and the stage's missiles and short-lived objects go
    // last. Both maps' battles are cleaned under the one WorldBattle stage.
    battle.CleanUp();
    Screens().cleanUpBattleView(view);
    CleanBattleStage(ScreenStage::WorldBattle);
}

// From a map to the main screen.
void ReturnFromMap(ModeView view) {
    game::MainMenuPort::Current().UpdateInfo();
    Screens().hideLobby(view);
    ScreenChanger::RunDungeonReservation();
}

}  // namespace

bool WorldEnter::Change() {
    return StartChange(Once([] {
                           // Read when the entrance runs, not when the change is requested. After
                           // a move to the second map the record is true, so the next entry shows
                           // SecondWorld; after a move back it is false and FirstWorld is shown.
                           const bool second = game::SecondWorldBattleStatus::Instance().LastWorldIsSecond();
                           Screens().showLobby(second ? ModeView::SecondWorld : ModeView::FirstWorld);
                       }),
                       nullptr);
}

bool WorldExit::Change() {
    return StartChange(Once([] { ReturnFromMap(ModeView::FirstWorld); }), nullptr);
}

bool FirstWorldToSecondWorld::Change() {
    return StartChange(Once([] {
                           Screens().hideLobby(ModeView::FirstWorld);
                           Screens().showLobby(ModeView::SecondWorld);
                       }),
                       AfterShow);
}

// Serves as the follow-up, so the record changes only once the switch has been carried out.
void FirstWorldToSecondWorld::AfterShow() {
    SetLastWorldIsSecond(true);
}

bool SecondWorldToFirstWorld::Change() {
    return StartChange(Once([] {
                           Screens().showLobby(ModeView::FirstWorld);
                           Screens().hideLobby(ModeView::SecondWorld);
                       }),
                       [] { SetLastWorldIsSecond(false); });
}

bool SecondWorldToLobby::Change() {
    return StartChange(Once([] { ReturnFromMap(ModeView::SecondWorld); }), nullptr);
}

bool WorldLobbyToBattle::Change(int32_t stage) {
    // The entrance stores the outcome on the component because the follow-up is a separate lambda
    // and has no other way to learn it.
    return StartChange(Once([this, stage] { m_prepared = EnterMapBattle(WorldMap::First, stage); }), [this] {
        if (m_prepared) {
            game::BattleModel::World().StartBattle();
        }
    });
}

bool WorldBattleToLobby::Change() {
    return StartChange(Once([] {
                           LeaveMapBattle(game::BattleModel::World(), ModeView::FirstWorld);
                           // The map is shown once the battle is cleaned; its scheduled job waits
                           // for the follow-up.
                           Screens().showLobby(ModeView::FirstWorld);
                       }),
                       [] { RunScheduledJob(WorldMap::First); });
}

bool SecondWorldBattleScreenChanger::Enter(int32_t stage) {
    if (m_bWorking) {
        return false;
    }
    return StartChange(Once([this, stage] {
                           // Set inside the entrance and not before StartChange: if the changer
                           // refused the request, no follow-up would come to clear the flag, and
                           // every later Enter and Exit would be turned away.
                           m_bWorking = true;
                           m_prepared = EnterMapBattle(WorldMap::Second, stage);
                       }),
                       [this] {
                           // Cleared before the job runs, so this flag does not block a battle
                           // change requested by the job.
                           m_bWorking = false;
                           RunScheduledJob(WorldMap::Second);
                           // The job above runs whether or not the stage was prepared; only the
                           // start of the battle depends on it.
                           if (m_prepared) {
                               game::BattleModel::SecondWorld().StartBattle();
                           }
                       });
}

bool SecondWorldBattleScreenChanger::Exit() {
    if (m_bWorking) {
        return false;
    }
    return StartChange(Once([this] {
                           // The same flag as in Enter, so neither direction can begin while the
                           // other is between its two steps.
                           m_bWorking = true;
                           LeaveMapBattle(game::BattleModel::SecondWorld(), ModeView::SecondWorld);
                           Screens().exitSecondWorldBattle();
                       }),
                       [this] {
                           m_bWorking = false;
                           RunScheduledJob(WorldMap::Second);
                       });
}

}  // namespace screens
