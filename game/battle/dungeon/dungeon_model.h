#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/battle/dungeon/dungeon_data.h"

namespace game {

// The dungeon's floors: which row a floor fights, whether the last floor is reached, and what a
// cleared floor changes. Floors count from 0 in CommonStatus::DungeonFloor; players see floor + 1.
// The tables ("Data/Dungeon1") are opened on first use; a table that cannot be read is logged and
// holds no floors.
class DungeonModel {
public:
    // The row of a floor across the tables in order; none beyond the last floor.
    static std::shared_ptr<const DungeonDataRow> GetDungeonData(int32_t floor);
    static std::shared_ptr<const DungeonDataRow> GetCurrentFloorData();
    // The floors of all tables.
    static int32_t MaxFloor();
    static bool MaxFloorArrived();
    // The current floor's monster died in time: the next floor becomes current, except on the
    // last floor, which the dungeon keeps fighting.
    static void DungeonCleared();

    // The tables named "Dungeon1" .. "Dungeon<n>".
    static constexpr int32_t NumberOfTables = 1;

private:
    struct Tables {
        Tables();
        std::vector<std::unique_ptr<DungeonData>> files;
        int32_t maxFloor = 0;
    };
    static Tables& Data();
};

}  // namespace game
