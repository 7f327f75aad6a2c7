#pragma once
// Small stand-in floor tables of the war tower, built by hand: every tier reads the same rows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/towers/war_tower_model.h"
#include "tests/support/table_bytes.h"

namespace game::war_tower_tables {

// One floor: a slot-0 zombie of monster 0 (10 ATT, 100 HP) at the percents and count given, the
// other slots empty.
struct Floor {
    int32_t att = 0;
    int32_t hp = 1;
    int32_t count = 1;
    int32_t clearReward = 100;
    int32_t tryReward = 30;
    int32_t size = 100;
};

inline framework::DataFile::Loader LoaderOf(const std::vector<Floor>& floors) {
    testsupport::TableBytes bytes(static_cast<int32_t>(floors.size()));
    int32_t index = 0;
    for (const Floor& f : floors) {
        bytes.Int(index++);
        for (const std::array<int32_t, 5>& slots : {std::array<int32_t, 5>{0, 0, 0, 0, 0},
                                                    {f.att, 0, 0, 0, 0},
                                                    {f.hp, 1, 1, 1, 1},
                                                    {f.size, 100, 100, 100, 100},
                                                    {f.count, 0, 0, 0, 0}}) {
            for (int32_t v : slots) {
                bytes.Int(v);
            }
        }
        bytes.Int(f.clearReward).Int(f.tryReward);
    }
    return [data = bytes.Bytes()](const std::string&) -> std::optional<std::vector<uint8_t>> { return data; };
}

// n floors of one zombie with no attack and 1 % HP: every battle is won.
inline std::vector<Floor> EasyFloors(int32_t n) {
    return std::vector<Floor>(static_cast<size_t>(n), Floor{});
}

// Reads the stand-in floors until it goes, then the packaged tables again.
class StandInTables {
public:
    explicit StandInTables(const std::vector<Floor>& floors) {
        WarTowerModel::Instance().LoadTables(LoaderOf(floors));
    }
    ~StandInTables() { WarTowerModel::Instance().LoadTables(); }
    StandInTables(const StandInTables&) = delete;
    StandInTables& operator=(const StandInTables&) = delete;
};

}  // namespace game::war_tower_tables
