// The saved forms of the store upgrade, world battle and war tower records where versions or
// layouts matter.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"
#include "tests/game/session/known_save_state.h"

namespace {

using framework::MemoryStream;

class BattleRecordsTest : public ::testing::Test {
protected:
    // The records are singletons, so they are filled with the same known state before each test.
    // Whatever a previous test loaded or cleared is overwritten.
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::Fill();
    }
};

TEST_F(BattleRecordsTest, OlderRecordsLeaveTheFieldsOfLaterVersionsAtTheirStart) {
    game::StoreUpgradeStatus& upgrades = game::StoreUpgradeStatus::Instance();
    MemoryStream upgradeBytes;
    upgrades.SaveAsVersion(upgradeBytes, 0);
    // Four words of 4 bytes, then 13 stores of 16 bytes: 224 bytes in all, with no room for the
    // time stamp of later versions.
    EXPECT_EQ(upgradeBytes.Length(), 4u + 4u + 4u + 4u + 13u * 16u);
    upgradeBytes.SetPosition(0);
    // Clearing the record first means that a value found after Load came from the stream, and that
    // the time stamp shows its starting value.
    upgrades.Initialize();
    upgrades.Load(upgradeBytes);
    EXPECT_EQ(upgrades.TimeStamp.Value(), 0);
    // Five billion does not fit in 32 bits, so this also proves that the damage keeps its full
    // width.
    EXPECT_EQ(upgrades.m_datas[2].accumulatedDamage.Value(), 5'000'000'000);

    game::SecondWorldBattleStatus& second = game::SecondWorldBattleStatus::Instance();
    MemoryStream secondBytes;
    second.SaveAsVersion(secondBytes, 0);
    secondBytes.SetPosition(0);
    second.Initialize();
    second.Load(secondBytes);
    EXPECT_EQ(second.AdditionalStates.Value(), 0);
    ASSERT_EQ(second.ClearInfos.size(), 1u);
    EXPECT_EQ(second.ClearInfos[0].WaitUntil(), 1'766'710'000);
    EXPECT_EQ(second.ClearInfos[0].Stage, 4);
}

TEST_F(BattleRecordsTest, MoreStoreUpgradesThanStoresAreRefused) {
    MemoryStream stream;
    framework::Status::Save(stream, static_cast<int32_t>(game::StoreUpgradeStatus::Signature));
    // The last word is the number of stores, one above the 13 that a record holds.
    for (int32_t word : {1, 20261226, 14}) {
        framework::Status::Save(stream, word);
    }
    // The body is long enough for all 14 stores, so the refusal must come from the count and not
    // from the stream running out.
    stream.Write(std::vector<uint8_t>(14 * 16 + 8, 0));
    stream.SetPosition(0);
    EXPECT_THROW(game::StoreUpgradeStatus::Instance().Load(stream), framework::SaveDataError);
}

TEST_F(BattleRecordsTest, TheFirstWorldKeepsThirtyOneStagesAWordAndTheWarTowerItsOwnOrder) {
    game::FirstWorldBattleStatus& first = game::FirstWorldBattleStatus::Instance();
    ASSERT_EQ(first.ClearMask.size(), 2u);
    EXPECT_EQ(first.ClearMask[0].Value(), 1);
    // Stage 40 lies in the second word, since 40 = 31 + 9, and there it is bit 9.
    EXPECT_EQ(first.ClearMask[1].Value(), 1 << 9);
    EXPECT_TRUE(first.IsCleared(40));
    // Asking past the words held first adds zero words up to the stage's own.
    EXPECT_FALSE(first.IsCleared(100));
    // Stage 100 belongs to word 100 / 31 = 3, so four words are needed. The question alone makes
    // the record longer, and the added words are saved with it.
    EXPECT_EQ(first.ClearMask.size(), 4u);
    MemoryStream firstBytes;
    first.Save(firstBytes);
    EXPECT_EQ(firstBytes.Length(), 28u + 4u * 4u + 16u * 4u);

    MemoryStream tower;
    game::WarTowerStatus::Instance().Save(tower);
    ASSERT_EQ(tower.Length(), 112u);
    std::array<uint8_t, framework::Status::BufferSize> buffer{};
    tower.SetPosition(8);
    EXPECT_EQ(framework::Status::LoadInt(tower, buffer), 250);  // powder
    // The floors are 4-byte values from offset 12 and the times 8-byte values from offset 32. Tier
    // B is the second entry in both, hence + 4 and + 8.
    tower.SetPosition(12 + 4);
    EXPECT_EQ(framework::Status::LoadInt(tower, buffer), 8);  // floor of tier B
    tower.SetPosition(32 + 8);
    EXPECT_EQ(framework::Status::LoadLong(tower, buffer), 1'766'705'000);  // time of tier B
}

}  // namespace
