#pragma once
// The world raid's screen changes: village and lobby, lobby and battle. Both ways in wait behind
// the black for the raid server on real time: the lobby up to 15 s for the raid's state, which
// shows the lobby and only then switches the dungeon off; the battle up to 5 s in all for the
// last score's confirmation and then its challenge, whose leave builds the battle. An answer that
// comes after its wait gave up is ignored; without the lobby shown the main screen comes back
// with the dungeon running, without a battle built the lobby shows again.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"
#include "game/battle/raid/world_raid_model.h"

namespace screens {

// What the raid's ways in ask of the raid server and of the real clock (seconds since start-up).
struct RaidExchange {
    std::function<double()> realClock;
    std::function<void(game::WorldRaidModel::ContextCallback)> requestInfo =
        game::WorldRaidModel::RequestInfo;
    std::function<void(game::WorldRaidModel::ContextCallback)> tryChallenge =
        game::WorldRaidModel::TryChallenge;
    std::function<bool()> confirmRequesting = game::WorldRaidModel::ConfirmRequesting;

    RaidExchange();
};

class VillageToWorldRaidLoby : public engine::Behaviour {
public:
    static constexpr double kInfoWaitSeconds = 15.0;

    bool Change();

    RaidExchange exchange;

private:
    engine::Routine entrance();
};

class WorldRaidLobyToVillage : public engine::Behaviour {
public:
    bool Change();
};

class WorldRaidEnter : public engine::Behaviour {
public:
    static constexpr double kEnterWaitSeconds = 5.0;

    bool Change(int32_t multiplier);
    // This entry has built the raid battle.
    bool SucceedToEnter() const { return m_bSucceedToEnter; }

    RaidExchange exchange;

private:
    struct Wait;
    engine::Routine entrance(int32_t multiplier);
    void build(int32_t multiplier);

    bool m_bSucceedToEnter = false;
};

class WorldRaidExit : public engine::Behaviour {
public:
    bool Change();
};

}  // namespace screens
