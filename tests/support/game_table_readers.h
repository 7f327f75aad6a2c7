#pragma once
// Every reader the game has for a packed table, each with a call that reads a whole table the
// way the game does (some readers read it when they are made), over bytes a test or a fuzzer
// supplies. Readers raise framework::DataFileError for a table they cannot read, or log it and go
// on without its rows.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/text/text_scripts.h"
#include "game/balance/captain_costume_data.h"
#include "game/battle/dungeon/dungeon_data.h"
#include "game/battle/storeupgrade/store_upgrade_data_file.h"
#include "game/items/equipment_data_file.h"
#include "game/items/pet_data_file.h"
#include "game/items/rune_data_file.h"
#include "game/items/rune_max_data_file.h"
#include "game/progression/achievement_data.h"
#include "game/progression/guide_mission_data.h"
#include "game/skills/hero_research_data.h"
#include "game/skills/hero_skill_detail.h"
#include "game/skills/hero_skill_info.h"
#include "game/town/decoration_data.h"
#include "game/town/dungeon_deco_data.h"
#include "game/town/village_upgrade_data.h"
#include "game/units/hero_data_file.h"
#include "game/units/monster_data_file.h"
#include "game/units/unit_missile_data.h"

namespace testing_support {

struct GameTableReader {
    const char* table;
    // Reads the whole table from the bytes.
    std::function<void(const std::vector<uint8_t>& bytes)> read;
    // False for a reader that logs a table it cannot read and goes on without its rows.
    bool raises = true;
};

inline framework::DataFile::Loader BytesLoader(const std::vector<uint8_t>& bytes) {
    return [bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; };
}

// Reads every row a sequential table holds.
template <typename Table>
void ReadRows(Table& table) {
    if (table.Length() > 0) {
        table.gotoRow(table.Length() - 1);
    }
}

template <typename Table>
void ReadLevels(const std::vector<uint8_t>& bytes) {
    Table table(BytesLoader(bytes));
    for (int32_t level = 0; level < table.Count(); ++level) {
        table.Rewards(level);
    }
}

inline const std::vector<GameTableReader>& GameTableReaders() {
    using Bytes = std::vector<uint8_t>;
    static const std::vector<GameTableReader> readers = {
        {"Hero", [](const Bytes& b) { game::HeroDataFile(BytesLoader(b)).ReadAll(); }},
        {"Monsters", [](const Bytes& b) { game::MonsterDataFile table(BytesLoader(b)); }},
        {"Missile", [](const Bytes& b) { game::UnitMissileDataFile table(BytesLoader(b)); }},
        {"CaptainCostume", [](const Bytes& b) { game::CaptainCostumeDataFile(BytesLoader(b)).ReadAll(); }},
        {"Skill", [](const Bytes& b) { game::HeroSkillInfoDataFile(BytesLoader(b)).ReadAll(); }},
        {"SkillDetail",
         [](const Bytes& b) {
             game::HeroSkillDetail table(BytesLoader(b));
             table.Prepare();
             for (int32_t level = 0; level < std::min(table.RowCount(), 64); ++level) {
                 table.SeekAndRead(level);
             }
         }},
        {"HeroResearch",
         [](const Bytes& b) {
             game::HeroResearchDataFile table(BytesLoader(b));
             table.ReadUpTo(table.Length() - 1);
         }},
        {"RuneMax", [](const Bytes& b) { game::RuneMaxDataFile table(BytesLoader(b)); }, false},
        {"Rune", [](const Bytes& b) { ReadLevels<game::RuneDataFile>(b); }, false},
        {"Equipment", [](const Bytes& b) { ReadLevels<game::EquipmentDataFile>(b); }, false},
        {"Pet", [](const Bytes& b) { ReadLevels<game::PetDataFile>(b); }, false},
        {"DungeonDeco", [](const Bytes& b) { game::DungeonDecoDataFile(BytesLoader(b)).ReadAll(); }},
        {"Deco_front",
         [](const Bytes& b) {
             game::DecorationData table("front", BytesLoader(b));
             ReadRows(table);
         }},
        {"TownLab",
         [](const Bytes& b) {
             game::VillageUpgradeData table(BytesLoader(b));
             ReadRows(table);
         }},
        {"TownLabEXP",
         [](const Bytes& b) {
             game::VillageUpgradeExpData table(BytesLoader(b));
             ReadRows(table);
         }},
        {"Dungeon1",
         [](const Bytes& b) {
             game::DungeonData table("Data/Dungeon1", BytesLoader(b));
             ReadRows(table);
         }},
        {"Achievement01",
         [](const Bytes& b) {
             game::AchievementData table(0, BytesLoader(b));
             ReadRows(table);
         }},
        {"Mission",
         [](const Bytes& b) {
             game::GuideMissionData table(BytesLoader(b));
             ReadRows(table);
         }},
        {"HouseUpgrade",
         [](const Bytes& b) {
             game::StoreUpgadeDataFile table(BytesLoader(b));
             table.RequireRowSize(172);
             ReadRows(table);
         }},
        {"Scripts", [](const Bytes& b) { framework::TextScripts(BytesLoader(b)).LoadTo(1.0f); }},
    };
    return readers;
}

}  // namespace testing_support
