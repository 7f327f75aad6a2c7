#pragma once
// Pictures of the game's modes as a player reaches them: the game starts on a fresh profile in a
// temporary folder, which is prepared as it loads (the tutorial done, the towers and the war
// tower open, floors of both towers cleared, keys and black gold held, the first store's heroes
// open); then, in each of the five languages, taps from the main menu lead into the first world's
// map, its first stage's battle and result and back (_world_map, _world_battle, _world_result),
// over to the second world's map, a village's battle and result, the map after it and home by
// the first map (_world2_map, _world2_battle, _world2_result, _world2_map_after), into the hero
// battle
// (its popup, a try of the first store, its battle and its result), into the challenge tower's
// lobby, over to the hard tower's lobby and back, into a battle of each tower and its result, and
// back to the village, then into the war tower's lobby, tier C's first floor's panel, its battle
// and result and back, and a picture is saved at each stop: <language>_hero_battle_popup,
// _hero_battle, _hero_battle_result, _tower_lobby, _hard_lobby, _tower_battle, _tower_result,
// _hard_result, _war_tower_lobby, _war_tower_panel, _war_tower_battle, _war_tower_result; with
// the local servers (scripts/play) into the raid's lobby, a battle and its posted result:
// _raid_lobby, _raid_battle, _raid_result. Drawn by the software renderer; the run ends after the last
// picture and the profile is removed. `herotown --mode-shots FOLDER`.

#include <filesystem>
#include <memory>
#include <string>

#include "devtools/startup/startup_road.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace game {
class GameRoot;
}

namespace devtools {

class ModeShots : public engine::Behaviour {
public:
    // Points the game's data and settings folders at a new temporary profile; call before the
    // game is made. Gives the profile's folder (empty when none could be made).
    static std::filesystem::path UseFreshProfile();
    // Starts taking the pictures; the game's scenes must be registered.
    static ModeShots* Start(std::string folder, game::GameRoot& root, std::filesystem::path profile);

protected:
    void OnDestroy() override;

private:
    engine::Routine TakeShots();
    engine::Routine VisitTowers(const std::string& language);
    engine::Routine VisitHeroBattle(const std::string& language);
    engine::Routine VisitFirstWorld(const std::string& language);
    engine::Routine VisitSecondWorld(const std::string& language);
    // The raid from the menu (on a local server): its lobby, a challenge's battle and its
    // posted result, then back to the village.
    engine::Routine VisitRaid(const std::string& language);
    // Waits for the battle to start and end, saving a picture of the fighting (when named) and
    // of the revealed result.
    // Waits for the battle, takes its picture, ends it early by `end` when given (a fight that would
    // outlast the pictures' patience), then takes the result's picture.
    engine::Routine Fight(bool (*runs)(), std::string battleShot, std::string resultShot,
                          void (*end)() = nullptr);

    std::unique_ptr<ScreenShots> m_shots;
    std::filesystem::path m_profile;
};

}  // namespace devtools
