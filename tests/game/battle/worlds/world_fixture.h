#pragma once
// The world battles without views: the dungeon's fresh fixture (a new record, the first store
// open, a director), both world tables read, a server clock the test sets, and the battles back
// to rest before and after.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/world_server_clock.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/ports/world_battle_view_port.h"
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

// A stage's entries as (monster, ATT %, HP %, count), at full size.
using Entries = std::vector<std::array<int32_t, 4>>;
inline std::array<int32_t, 30> EntriesRow(const Entries& entries) {
    std::array<int32_t, 30> row{};
    for (size_t e = 0; e < entries.size(); ++e) {
        row[1 + e] = entries[e][0];
        row[6 + e] = entries[e][1];
        row[11 + e] = entries[e][2];
        row[16 + e] = 100;
        row[21 + e] = entries[e][3];
    }
    return row;
}
// A first-world row: the entries, then the four reward increments.
inline std::array<int32_t, 30> WorldRow(const Entries& entries, std::array<int32_t, 4> rewards = {}) {
    std::array<int32_t, 30> row = EntriesRow(entries);
    std::copy(rewards.begin(), rewards.end(), row.begin() + 26);
    return row;
}
// A second-world row: the entries, then 4 pet pieces of kind 1 and the waiting time.
inline std::array<int32_t, 30> HellRow(const Entries& entries, int32_t waitingTime) {
    std::array<int32_t, 30> row = EntriesRow(entries);
    row[26] = 1;
    row[27] = 4;
    row[28] = waitingTime;
    return row;
}

// What the world battles show, as a test sees it.
class WorldViews : public WorldBattleViewPort {
public:
    WorldViews() : installed(Install(*this)) {}
    void ShowResult(WorldMap map, bool win) override { results.emplace_back(map, win); }
    bool OfferNextBattle(int32_t stage, float seconds) override {
        offers.emplace_back(stage, seconds);
        return false;
    }
    void ShowDamage(WorldMap /*map*/, int64_t shown, bool /*isCritical*/, bool onMonster,
                    UnitViewPort* /*target*/, PetAttackType pet) override {
        if (onMonster) {
            monsterHits.emplace_back(shown, pet);
        }
    }
    void ShowBossEffect() override { ++bossSkills; }

    std::vector<std::pair<WorldMap, bool>> results;
    std::vector<std::pair<int32_t, float>> offers;
    std::vector<std::pair<int64_t, PetAttackType>> monsterHits;
    int bossSkills = 0;
    framework::HookHandle installed;
};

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

    static void UseTable(WorldMap map, const std::vector<std::array<int32_t, 30>>& rows) {
        const std::vector<uint8_t> bytes = StageTable(rows);
        const auto loader = [bytes](const std::string&) {
            return std::optional<std::vector<uint8_t>>(bytes);
        };
        if (map == WorldMap::First) {
            World().LoadTables(loader);
        } else {
            SecondWorld().LoadTables(loader);
        }
    }
    static void UseHell(const std::vector<std::array<int32_t, 30>>& rows) {
        UseTable(WorldMap::Second, rows);
    }

    // Engine frames of 1/30 s (the battles' routines run on the director).
    void Frames(float seconds) {
        for (float t = 0.0f; t < seconds - testing_dungeon::kFrame / 2; t += testing_dungeon::kFrame) {
            runtime.Tick(testing_dungeon::kFrame);
        }
    }

    std::optional<int64_t> serverSecond = 1'000'000;
};

}  // namespace game::testing_worlds
