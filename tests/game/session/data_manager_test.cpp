#include "game/session/data_manager.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "framework/save/zr_binary_stream.h"
#include "framework/savepage/data_stream_helper.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/zr_resource.h"
#include "game/session/game_root.h"
#include "tests/game/session/known_save_state.h"
#include "tests/support/expected_errors.h"
#include "tests/support/golden_bytes.h"
#include "tests/support/save_test_env.h"
#include "tests/support/scoped_device_id.h"
#include "tests/support/source_path.h"

namespace {

using framework::DataStreamHelper;
using game::DataManager;

// The known state gives a pet to a hero while this game has loaded no hero table, so the pet's
// owner has no tier to tell.
constexpr const char* kNoHeroTable = "No hero row for hero index";

std::filesystem::path FixturePath() {
    return testing_support::SourcePath("tests/game/session/fixtures/known_page.bin");
}

// The offset of the first byte where two pages differ (the shorter length when one is a prefix).
size_t FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        known_save_state::ResetAll();
    }

    // A data manager started on the stored preferences, run until it has loaded.
    DataManager* StartAndLoad(engine::Runtime& runtime) {
        root.StartDataManager();
        DataManager* manager = root.Data();
        for (int i = 0; i < 3; ++i) {
            runtime.Tick(0.02f);
        }
        EXPECT_TRUE(manager->IsLoadCompleted());
        return manager;
    }

    testing_support::SaveTestEnv env;
    // The page holds the device id; an earlier test's must not show in it.
    testing_support::ScopedDeviceId deviceId;
    game::GameRoot root{{.session = false}};
};

TEST_F(DataManagerTest, EachFormatVersionNamesItsRecordsInTheirFixedOrder) {
    const std::vector<size_t> counts{11, 12, 13, 15, 16, 17, 18};
    for (int32_t version = 0; version <= 6; ++version) {
        std::optional<framework::Page> page = DataManager::FileFormat(version);
        ASSERT_TRUE(page) << version;
        EXPECT_EQ(page->Primary, &game::CommonStatus::Instance());
        EXPECT_EQ(page->Slave.size(), counts[version]) << version;
    }
    EXPECT_EQ(DataManager::FileFormat(6)->Slave.back(), &game::WarTowerStatus::Instance());
    EXPECT_EQ(DataManager::FileFormat(0)->Slave[8], &game::RuneStatus::Instance());
    EXPECT_EQ(DataManager::FileFormat(2)->Slave[9], &game::FirstWorldBattleStatus::Instance());
    EXPECT_EQ(DataManager::FileFormat(3)->Slave[13], &game::PetStatus::Instance());
    EXPECT_FALSE(DataManager::FileFormat(7));
    EXPECT_FALSE(DataManager::FileFormat(-1));
}

TEST_F(DataManagerTest, TheBytesOfAKnownStateMatchTheCheckedInPage) {
    testing_support::ExpectedErrors expected{testing_support::ExpectedErrors::MayCome{}, {kNoHeroTable}};
    known_save_state::Fill();
    std::vector<uint8_t> bytes = known_save_state::PageBytes(6);
    framework::MemoryStream stream(bytes);
    framework::ZrBinaryStream header(stream, 0);
    const int32_t primaryLength = header.ReadInt32();
    EXPECT_EQ(header.ReadInt32(), 6);
    for (size_t i = 8 + static_cast<size_t>(primaryLength); i < 4096; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    // The first slave record, the captain's, starts at 4096 with its signature CD 7A A1 CA.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4096, bytes.begin() + 4100),
              (std::vector<uint8_t>{0xCD, 0x7A, 0xA1, 0xCA}));
    // The page ends with the war tower record: 112 bytes from its signature 21 B9 E2 A0, version 0
    // and 250 powder.
    ASSERT_GT(bytes.size(), 4096u + 112u);
    const size_t tower = bytes.size() - 112;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + tower, bytes.begin() + tower + 12),
              (std::vector<uint8_t>{0x21, 0xB9, 0xE2, 0xA0, 0, 0, 0, 0, 250, 0, 0, 0}));
    EXPECT_TRUE(golden::MatchesBytes(bytes, FixturePath()));
}

// Pages of every format version, written by the records' own writers, load; the records a version
// does not hold keep their initial state, and the next save writes a version-6 page.
TEST_F(DataManagerTest, PagesOfEveryFormatVersionLoadAndSaveAsTheNewest) {
    testing_support::ExpectedErrors expected{"Hero research is not updated: there is no director",
                                             "No DirectorBase stands in the scene", kNoHeroTable};
    for (int32_t version = 0; version <= 6; ++version) {
        SCOPED_TRACE(version);
        known_save_state::Fill();
        DataStreamHelper::SaveData(std::span<const uint8_t>(known_save_state::PageBytes(version)));

        known_save_state::Fill();
        // Loading checks the captain's rune deck, which reads its reinforce level: a level never
        // resolved (-1) takes the row's opening grade and is saved from then on.
        game::CaptainStatus::Instance().m_status.ReinforceLevel();
        std::vector<framework::Status*> held = DataManager::FileFormat(version)->Slave;
        const framework::Page newest = *DataManager::FileFormat(6);
        for (framework::Status* record : newest.Slave) {
            if (std::find(held.begin(), held.end(), record) == held.end()) {
                record->Initialize();
            }
        }
        // Loading rebuilds the first world's rates, which extends its cleared-stage mask over
        // every stage of its table.
        game::WorldBattleModel::Instance().LoadTables();
        game::FirstWorldBattleStatus::Instance().TestClearMask(
            game::WorldBattleModel::Instance().LastStage() - 1, false);
        const std::vector<uint8_t> expected = known_save_state::PageBytes(6);

        known_save_state::ResetAll();
        engine::Runtime runtime;
        DataManager* manager = StartAndLoad(runtime);
        std::optional<std::vector<uint8_t>> saved = manager->MakeSaveData();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->size(), expected.size());
        EXPECT_EQ(FirstDifference(*saved, expected), expected.size());
    }
}

// A version-0 page put together by hand from records in their oldest forms.
TEST_F(DataManagerTest, AHandMadePageOfOldRecordsLoadsWithTheirDefaults) {
    testing_support::ExpectedErrors expected{"Hero research is not updated: there is no director",
                                             "No DirectorBase stands in the scene", kNoHeroTable};
    known_save_state::Fill();
    framework::MemoryStream primary;
    game::CommonStatus::Instance().Save(primary);
    framework::MemoryStream slaves;
    game::CaptainStatus::Instance().SaveAsVersion(slaves, 1);
    game::HeroStoreStatus::Instance().SaveAsVersion(slaves, 1);
    game::LandStatus::Instance().Save(slaves);
    game::DecorationStatus::Instance().SaveAsVersion(slaves, 0);
    game::HeroResearchStatus::Instance().Save(slaves);
    game::AchievementStatus::Instance().SaveAsVersion(slaves, 0);
    game::GuideMissionStatus::Instance().Save(slaves);
    game::BuffStatus::Instance().Save(slaves);
    game::RuneStatus::Instance().SaveAsVersion(slaves, 0);
    game::PackageStatus::Instance().SaveAsVersion(slaves, 0);
    game::EquipmentStatus::Instance().SaveAsVersion(slaves, 0);

    std::vector<uint8_t> page(4096, 0);
    framework::MemoryStream header(page);
    framework::ZrBinaryStream writer(header, 0);
    writer.Write(static_cast<int32_t>(primary.Length()));
    writer.Write(int32_t{0});
    page = header.Bytes();
    std::copy(primary.Bytes().begin(), primary.Bytes().end(), page.begin() + 8);
    page.insert(page.end(), slaves.Bytes().begin(), slaves.Bytes().end());
    DataStreamHelper::SaveData(std::span<const uint8_t>(page));

    known_save_state::ResetAll();
    engine::Runtime runtime;
    StartAndLoad(runtime);
    EXPECT_EQ(game::CommonStatus::Instance().Gold.Value(), 123456);
    EXPECT_EQ(game::CaptainStatus::Instance().m_status.m_petUUID.Value(), -1);
    EXPECT_EQ(game::CaptainStatus::Instance().m_status.Evolution.Value(), 0);
    EXPECT_EQ(game::CaptainStatus::Instance().CurrentCostume.Value(), 4);
    EXPECT_EQ(game::HeroStoreStatus::Instance().Get(1, 0)->m_petUUID.Value(), -1);
    EXPECT_EQ(game::HeroStoreStatus::Instance().Get(1, 0)->ATTLevel.Value(), 11);
    EXPECT_EQ(game::HeroStoreStatus::GetOpenedHerosNumber(), 3);
    EXPECT_EQ(game::DecorationStatus::Instance().AutoCollectTimems.Value(), 90500);
    EXPECT_EQ(game::AchievementStatus::Instance().PetCombine.Value(), 0);
    EXPECT_EQ(game::AchievementStatus::Instance().TouchGoldCount.Value(), 500);
    EXPECT_EQ(game::RuneStatus::Instance().FindRune(7)->BaseAttribute().Value(10000), 1234);
    EXPECT_EQ(game::RuneStatus::Instance().MaxLevel.Value(), 3);
    EXPECT_TRUE(game::RuneStatus::Instance().FindRune(7)->Equipped());
    EXPECT_FALSE(game::PackageStatus::Instance().ConsumeMarkers[6].Stored());
    EXPECT_EQ(game::EquipmentStatus::Instance().MaxLevel.Value(), 4);
    EXPECT_EQ(game::PetStatus::Instance().m_pets.size(), 0u);
    EXPECT_EQ(game::WarTowerStatus::Instance().RedStonePowder.Value(), 0);
}

// A first play, some earning, an autosave, a restart from the stored preferences, the same state.
TEST_F(DataManagerTest, AFirstPlayIsEarnedAutosavedAndReadBackAfterARestart) {
    testing_support::ExpectedErrors expected{"Hero research is not updated: there is no director",
                                             "No DirectorBase stands in the scene"};
    std::vector<uint8_t> before;
    {
        engine::Runtime runtime;
        DataManager* manager = StartAndLoad(runtime);
        EXPECT_EQ(env.checkIn.calls, 1);
        EXPECT_FALSE(DataStreamHelper::HasStoredText());
        EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(0)) << "a first play opens the first store";

        game::ZrResource::Earn(game::ZrResourceTypes::Gold, 2500);
        game::ZrResource::Earn(game::ZrResourceTypes::Gem, 30);
        game::ZrResource::Consume(game::ZrResourceTypes::Gold, 400);
        EXPECT_EQ(game::LandStatus::Instance().m_stores, std::vector<int32_t>{0})
            << "its store stands on the land";
        game::BuffStatus::Instance().RemainTime(game::BuffTypes::TouchGold).SetValue(60.0);

        for (int i = 0; i < 1000; ++i) {  // 20 s of frames
            runtime.Tick(0.02f);
            if (DataStreamHelper::HasStoredText()) {
                break;
            }
        }
        ASSERT_TRUE(DataStreamHelper::HasStoredText()) << "no autosave within 20 s";
        before = *manager->MakeSaveData();
    }
    known_save_state::ResetAll();
    env.ReopenPreferences();

    engine::Runtime runtime;
    DataManager* manager = StartAndLoad(runtime);
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gold), 2100);
    EXPECT_EQ(game::ZrResource::Value(game::ZrResourceTypes::Gem), 30);
    EXPECT_EQ(game::CommonStatus::Instance().Gold.Earned(), 2500);
    EXPECT_TRUE(game::HeroStoreStatus::IsPurchased(0));
    EXPECT_EQ(game::LandStatus::Instance().m_stores, std::vector<int32_t>{0});
    std::vector<uint8_t> after = *manager->MakeSaveData();
    EXPECT_EQ(FirstDifference(after, before), before.size());
    EXPECT_EQ(after.size(), before.size());
}

}  // namespace
