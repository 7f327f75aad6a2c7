/*
 * Builds small binary tables in memory and installs hooks on the shared ItemOwners, so that the
 * item code asks the maps and sets below about heroes. The hooks read these members at the moment
 * of the call, which lets a test change a level or a worn item midway. SetUp empties the records
 * before a test fills them through Held, and TearDown takes the hooks out again while the fixture
 * they point into still exists.
 */
#pragma once
// A fresh rune world for each test: an empty rune record and player record, cleared equip marks,
// id pool at 0, heroes whose reinforce levels the test sets, and small rune tables built here
// (the packaged tables when a test asks for them).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/core/common_status.h"
#include "game/items/equipment_model.h"
#include "game/items/item_owners.h"
#include "game/items/pet_model.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_model.h"
#include "game/items/rune_status.h"
#include "tests/support/scoped_random.h"
#include "tests/support/table_bytes.h"

namespace game::testing {

// One level of a hand-made rune table: every range is [attribute, attribute].
struct RuneLevelRow {
    // Attributes count in hundred-thousandths, so 1000 is 0.01. The defaults let a test ask for a
    // number of levels without filling in rows.
    int32_t attribute = 1000;
    int32_t levelupProb = 100000;
    int32_t disassem = 1;
    int32_t sell = 2;
    int32_t price = 10;
    int32_t failed = 3;
};

// A row is the level number, ten low and high pairs and five single values, 26 integers in all.
// The order must match what the table reader expects, as nothing in the bytes names a column.
inline std::vector<uint8_t> RuneTable(const std::vector<RuneLevelRow>& levels) {
    testsupport::TableBytes bytes(static_cast<int32_t>(levels.size()));
    int32_t level = 0;
    for (const RuneLevelRow& row : levels) {
        bytes.Int(level++);
        // Low and high are equal, so a rolled attribute has one possible value.
        for (int element = 0; element < 10; ++element) {
            bytes.Int(row.attribute).Int(row.attribute);
        }
        bytes.Int(row.levelupProb).Int(row.disassem).Int(row.sell).Int(row.price).Int(row.failed);
    }
    return bytes.Bytes();
}

// Caps in hundred-thousandths for hero indices 0, 1, ...
inline std::vector<uint8_t> RuneMaxTable(const std::vector<std::array<int32_t, 8>>& heroes) {
    // A row is the hero index and eight caps. Indices run from 0 without gaps, so caps for hero 3
    // need four rows.
    testsupport::TableBytes bytes(static_cast<int32_t>(heroes.size()));
    int32_t index = 0;
    for (const auto& caps : heroes) {
        bytes.Int(index++);
        for (int32_t cap : caps) {
            bytes.Int(cap);
        }
    }
    return bytes.Bytes();
}

class RuneFixture : public ::testing::Test {
protected:
    static constexpr int32_t Captain = 1000;

    void SetUp() override {
        RuneStatus::Instance().Initialize();
        RuneStatus::UUIDPool.Restart();
        CommonStatus::Instance().Initialize();
        RuneEquipmentMonitor::Clear();
        ItemOwners& owners = ItemOwners::Current();
        // A hero not in the map has level 0, which still opens one normal slot; a test that wants
        // none must set -1.
        installed += owners.ReinforceLevel.Install([this](int32_t heroIndex) {
            auto found = reinforce.find(heroIndex);
            return found != reinforce.end() ? found->second : 0;
        });
        installed += owners.HeroTier.Install([](int32_t heroIndex) { return heroIndex % 5; });
        // Presence in the map means opened, whatever the level. Even reading reinforce[n] inserts
        // the key and so opens hero n.
        installed +=
            owners.IsOpened.Install([this](int32_t heroIndex) { return reinforce.contains(heroIndex); });
        installed += owners.Combined.Install([this](ItemKind kind) { combined.push_back(kind); });
        installed += owners.OpenedHeroes.Install([this] {
            std::vector<int32_t> opened;
            // The captain has a level in the same map but is left out here; the others come in
            // ascending order.
            for (const auto& [index, level] : reinforce) {
                if (index != Captain) {
                    opened.push_back(index);
                }
            }
            return opened;
        });
        installed += owners.WearsEquipment.Install(
            [this](int32_t heroIndex) { return wearsEquipment.contains(heroIndex); });
        installed +=
            owners.WearsPet.Install([this](int32_t heroIndex) { return wearsPet.contains(heroIndex); });
        PetStatus::Instance().Initialize();
        PetStatus::UUIDPool.Restart();
        PetModel::UseTable();
        EquipmentStatus::Instance().Initialize();
        EquipmentStatus::UUIDPool.Restart();
        EquipmentModel::UseTable();
        // Five equal levels and one cap row, for hero 0. At 1000000, ten times the whole, the caps
        // do not cut the small attributes used in the tests.
        UseTables(std::vector<RuneLevelRow>(5), {Caps(1000000)});
    }

    void TearDown() override {
        // The hooks capture this and sit in an object that outlives the test, so they must go
        // before the fixture is destroyed.
        installed.RemoveAll();
        RuneModel::UseTables();
    }

    static std::array<int32_t, 8> Caps(int32_t all) { return {all, all, all, all, all, all, all, all}; }

    void UseTables(std::vector<RuneLevelRow> levels, std::vector<std::array<int32_t, 8>> caps) {
        auto rune = RuneTable(levels);
        auto max = RuneMaxTable(caps);
        // The bytes are captured by value because the loader may run after the local vectors are
        // gone. A path other than Data/Rune gets the cap table.
        RuneModel::UseTables([rune, max](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            return path == "Data/Rune" ? rune : max;
        });
    }

    // A rune held in the record, of a chosen type and level with fixed attributes.
    std::shared_ptr<Rune> Held(int32_t type, int32_t level, int32_t base = 1000, int32_t extra = 1000) {
        auto rune = std::make_shared<Rune>(RuneModel::MakeUUID(), type, level,
                                           framework::SecValueRatio(base, RuneModel::AttributeDenominator),
                                           framework::SecValueRatio(extra, RuneModel::AttributeDenominator));
        // The rune is in the record but in no deck, so it counts as unworn until a test equips it.
        RuneStatus::Instance().AddRune(rune);
        return rune;
    }

    std::map<int32_t, int32_t> reinforce;
    std::vector<ItemKind> combined;
    std::set<int32_t> wearsEquipment;
    std::set<int32_t> wearsPet;
    // The stand-in owners, removed after the test.
    framework::HookHandles installed;
    // No scripted draw outlives its test.
    testing_support::ScopedRandom random;
};

}  // namespace game::testing
