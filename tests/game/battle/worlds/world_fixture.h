#pragma once
// The world battles without views: the dungeon's fresh fixture (a new record, the first store
// open, a director), both world tables read, a server clock the test sets, and the battles back
// to rest before and after.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "tests/game/battle/dungeon/dungeon_fixture.h"

namespace game::testing_worlds {

// Every world battle back to rest: no battle, no units, the tables as packaged.
inline void RestWorlds() {
    BattleModel::World().Reset();
    BattleModel::SecondWorld().Reset();
    BattleModel::World().LoadTables();
    BattleModel::SecondWorld().LoadTables();
}

// The bytes of a stage table: the row count, then 30 ints a row.
inline std::vector<uint8_t> StageTable(const std::vector<std::array<int32_t, 30>>& rows) {
    std::vector<uint8_t> bytes(4 + rows.size() * 30 * 4);
    const auto count = static_cast<int32_t>(rows.size());
    std::memcpy(bytes.data(), &count, 4);
    for (size_t r = 0; r < rows.size(); ++r) {
        std::memcpy(bytes.data() + 4 + r * 120, rows[r].data(), 120);
    }
    return bytes;
}

class WorldFixture : public testing_dungeon::DungeonFixture {
protected:
    void SetUp() override {
        DungeonFixture::SetUp();
        WorldServerClock::Set([this] { return serverSecond; });
        RestWorlds();
        BattleModel::World().ParseTables();
    }
    void TearDown() override {
        RestWorlds();
        WorldServerClock::Set(nullptr);
        DungeonFixture::TearDown();
    }

    static WorldBattleModel& World() { return BattleModel::World(); }
    static SecondWorldBattleModel& SecondWorld() { return BattleModel::SecondWorld(); }
    static FirstWorldBattleStatus& First() { return FirstWorldBattleStatus::Instance(); }
    static SecondWorldBattleStatus& Second() { return SecondWorldBattleStatus::Instance(); }

    // Engine frames of 1/30 s (the battles' routines run on the director).
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - testing_dungeon::kFrame / 2; t += testing_dungeon::kFrame) {
            runtime.Tick(testing_dungeon::kFrame);
        }
    }

    std::optional<int64_t> serverSecond = 1'000'000;
};

}  // namespace game::testing_worlds
