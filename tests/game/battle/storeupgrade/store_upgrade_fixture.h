#pragma once
// A small store-upgrade table (row L: price 1000 x (L + 1), 5 x (L + 1) soul stones, store type t's
// enemy attack 10 x (L + 1) + t and HP 1000 x (L + 1)) and a fresh record, for the progress tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/hooks/hook_handle.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "tests/support/table_bytes.h"

namespace game::store_upgrade_test {

inline std::vector<uint8_t> SmallTable(int32_t rows) {
    testsupport::TableBytes table(rows);
    for (int32_t level = 0; level < rows; ++level) {
        table.Int(level).Long(1000 * (level + 1)).Int(5 * (level + 1));
        for (int32_t type = 0; type < StoreUpgradeStatus::NumberOfStores; ++type) {
            table.Int(10 * (level + 1) + type).Long(1000 * (level + 1));
        }
    }
    return table.Bytes();
}

class StoreUpgradeTest : public ::testing::Test {
protected:
    static constexpr int32_t kRows = 8;

    void SetUp() override {
        StoreUpgradeStatus::Instance().Initialize();
        const std::vector<uint8_t> bytes = SmallTable(kRows);
        StoreUpgradeModel::Instance().LoadTables(
            [bytes](const std::string&) -> std::optional<std::vector<uint8_t>> { return bytes; });
    }
    void TearDown() override {
        StoreUpgradeModel::Instance().LoadTables();
        StoreUpgradeStatus::Instance().Initialize();
    }

    StoreUpgradeProgress& Progress(int32_t type = 0) { return *store_upgrade::Get(type); }

    framework::HookHandles handles;
};

}  // namespace game::store_upgrade_test
