// The player record's saved form: defaults, the byte image of a known state, and records of
// older versions read back with their gates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/save/save_data_error.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"

namespace game {
namespace {

CommonStatus& Record() {
    return CommonStatus::Instance();
}

std::vector<uint8_t> Saved(int32_t version = CommonStatus::CurrentVersion) {
    framework::MemoryStream stream;
    if (version == CommonStatus::CurrentVersion) {
        Record().Save(stream);
    } else {
        Record().SaveAsVersion(stream, version);
    }
    return stream.Bytes();
}

void LoadFresh(const std::vector<uint8_t>& bytes) {
    Record().Initialize();
    CommonStatus::SetUUID("unknown");
    framework::MemoryStream stream(bytes);
    ASSERT_TRUE(Record().Load(stream));
    EXPECT_EQ(stream.Remaining(), 0u);
}

std::vector<uint8_t> Fixture(const char* name) {
    const auto path =
        std::filesystem::path(HEROTOWN_SOURCE_DIR) / "tests" / "game" / "core" / "fixtures" / name;
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The state that fixtures/make_common_status_v11.py lays out by hand.
void SetKnownState(CommonStatus& r) {
    CommonStatus::SetUUID("device-\xc3\xa9 42");
    r.Gold.Earn(1234);
    r.Gold.Buy(100);
    r.Gold.Consume(34);
    r.Gem.Earn(5);
    r.TowerKey.Earn(50);
    r.DungeonFloor.SetValue(12);
    r.TowerFloor.SetValue(-3);
    r.ActionCount.SetValue(77);
    r.ActionCountMissMatchCount.SetValue(1);
    r.AdsShowCount.SetValue(4);
    r.PurchaseCount.SetValue(2);
    r.isPurchasedUser.SetValue(1);
    r.TotalPlayTime.SetValue(3725);
    CommonStatus::SetReviewRequestFinished(true);
    r.HeroPieces[0].Earn(3);
    r.HeroPieces[65].Earn(7);
    r.GotchaTickets[1].Earn(2);
    r.RuneTickets[0].Earn(1);
    r.EquipmentTickets[3].Earn(9);
    r.DungeonBossLastPlayTime.SetValue(1500);
    r.MaxTicketLevel.SetValue(2);
    r.MaxKeyLevel.SetValue(5);
    r.FreeGem.YearMonthDayNumber.SetValue(20261226);
    r.FreeGem.GeneratedCount.SetValue(2);
    r.FreeGem.LastTime.SetValue(1700000000);
    r.TowerTryCount.SetValue(8);
    r.MacroBlockOverlaped.SetValue(1);
    r.MacroBlockedDuration.SetValue(1.5f);
    r.FreeGenerateDatas[7].LastTime.SetValue(1234567890123);
    r.DailyMissionTotalRewardTaken.SetValue(1);
    r.DailyMissionStamp.SetValue(20261225);
    for (int32_t m = 0; m < CommonStatus::DailyMissionCount; ++m) {
        r.DailyMissionProgress[m].SetValue(m);
    }
    r.DailyMissionStampSecond.SetValue(1766700000);
    r.RuneGotchaCounts[0].SetValue(1);
    r.CurrentTutorialState.SetValue(3);
    for (int32_t s = 0; s < CommonStatus::TutorialStepCount; ++s) {
        r.TutorialMessageStates[s].SetValue(s);
    }
    r.ScaledPlayTime.SetValue(4000);
    r.RedStone.Earn(9);
    r.WarTowerWin[4].SetValue(2);
    r.WarTowerLose[0].SetValue(1);
}

class CommonStatusFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Record().Initialize();
        CommonStatus::SetUUID("unknown");
    }
};

TEST_F(CommonStatusFormTest, NewRecordHasItsInitialValues) {
    EXPECT_FALSE(CommonStatus::IsLoaded());
    LoadFresh(Saved());
    EXPECT_TRUE(CommonStatus::IsLoaded());
    CommonStatus& r = Record();
    EXPECT_EQ(CommonStatus::UUID(), "unknown");
    EXPECT_EQ(r.LocalVersion.Value(), 11);
    EXPECT_EQ(r.RankingUploadedScore[0].Value(), 9);
    EXPECT_EQ(r.RankingUploadedScore[1].Value(), 1);
    EXPECT_EQ(r.preferenceValues.Value(), 3);
    EXPECT_TRUE(CommonStatus::BGM());
    EXPECT_TRUE(CommonStatus::SFX());
    for (int32_t i = 0; i < CommonStatus::BattlePassCount; ++i) {
        EXPECT_EQ(r.BattlePassFreeRewardIndex[i].Value(), -1);
        EXPECT_EQ(r.BattlePassPremiumRewardIndex[i].Value(), -1);
    }
    EXPECT_EQ(r.HeroPieces.size(), 66u);
    EXPECT_EQ(r.GotchaTickets.size(), 3u);
    EXPECT_EQ(r.SkillBookTickets.size(), 4u);
    EXPECT_TRUE(r.HeroPieces[0].IsLightWeighted());
    EXPECT_FALSE(r.HardTowerTicket.IsLightWeighted());
    EXPECT_EQ(r.CurrentTutorialState.Value(), 0);
    EXPECT_EQ(r.Gold.Value(), 0);
    EXPECT_TRUE(r.FreeGold.WasIngameTime);
    EXPECT_FALSE(r.AdsCanData.WasIngameTime);
    EXPECT_TRUE(r.FreeGenerateDatas[3].WasIngameTime);
    EXPECT_FALSE(r.FreeGenerateDatas[4].WasIngameTime);
}

TEST_F(CommonStatusFormTest, ByteImageOfAKnownStateMatchesTheFixture) {
    SetKnownState(Record());
    const std::vector<uint8_t> fixture = Fixture("common_status_v11.bin");
    ASSERT_EQ(fixture.size(), 1768u);
    EXPECT_EQ(Saved(), fixture);
}

TEST_F(CommonStatusFormTest, CurrentVersionReadsBackEverySavedField) {
    SetKnownState(Record());
    const std::vector<uint8_t> bytes = Saved();
    LoadFresh(bytes);
    EXPECT_EQ(Saved(), bytes);
    CommonStatus& r = Record();
    EXPECT_EQ(CommonStatus::UUID(), "device-\xc3\xa9 42");
    EXPECT_EQ(r.Gold.Value(), 1300);
    EXPECT_EQ(r.Gold.Earned(), 1334);
    EXPECT_EQ(r.HeroPieces[65].Value(), 7);
    EXPECT_EQ(r.MacroBlockedDuration.Value(), 1.5f);
    EXPECT_EQ(r.FreeGem.YearMonthDayNumber.Value(), 20261226);
    EXPECT_EQ(r.WarTowerWin[4].Value(), 2);
    EXPECT_TRUE(CommonStatus::ReviewRequestFinished());
}

TEST_F(CommonStatusFormTest, HandMadeVersionZeroRecordFinishesTheTutorial) {
    // Signature, version 0, the text "ab", then every row of the first format: six full
    // ledgers, the counters, the ledger arrays, fifteen free-generation sets (the in-game-time
    // ones holding a float), the missions and the draw counters.
    std::vector<uint8_t> bytes;
    auto put = [&bytes](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    auto i32 = [&](int32_t v) { put(&v, 4); };
    auto i64 = [&](int64_t v) { put(&v, 8); };
    auto f32 = [&](float v) { put(&v, 4); };
    auto set = [&](int32_t day, bool floatTime) {
        i32(day);
        i32(1);
        floatTime ? f32(2.5f) : i64(99);
    };
    bytes = {0x16, 0x1A, 0x05, 0xC0, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'};
    for (int ledger = 0; ledger < 6; ++ledger) {
        i64(ledger == 1 ? 777 : 0);  // Gem amount
        i64(0);
        i64(0);
        i64(0);
    }
    i32(4);                        // DungeonFloor
    i32(299);                      // TowerFloor: the hard tower is open
    for (int k = 0; k < 4; ++k) {  // ActionCount .. PurchaseCount
        i32(0);
    }
    i64(9);
    i64(1);
    i32(0);    // isPurchasedUser
    i32(1);    // preferenceValues: music only
    i64(321);  // TotalPlayTime
    i32(0);
    for (int count : {66, 3, 4, 4}) {
        i32(count);
        for (int k = 0; k < count; ++k) {
            i64(k == 0 ? 5 : 0);
        }
    }
    i64(0);
    i32(0);
    i32(0);
    for (int k = 0; k < 7; ++k) {  // FreeGem, FreeGold, FreeSoul hold the float
        set(20200101, k < 3);
    }
    for (int k = 0; k < 6; ++k) {  // TowerTryCount .. EquipGotchaOneADay
        k == 2 ? f32(0.0f) : i32(0);
    }
    for (int k = 0; k < 8; ++k) {  // FreeGenerateDatas 0..3 hold the float
        set(20200102, k < 4);
    }
    for (int k = 0; k < 2 + 24; ++k) {
        i32(0);
    }
    i64(0);
    for (int k = 0; k < 9 + 11 + 1; ++k) {
        i32(0);
    }

    LoadFresh(bytes);
    CommonStatus& r = Record();
    EXPECT_EQ(CommonStatus::UUID(), "ab");
    EXPECT_EQ(r.Gem.Value(), 777);
    EXPECT_EQ(r.TowerFloor.Value(), 299);
    EXPECT_FALSE(CommonStatus::SFX());
    EXPECT_EQ(r.HeroPieces[0].Value(), 5);
    EXPECT_EQ(r.CurrentTutorialState.Value(), CommonStatus::TutorialFinished);
    EXPECT_EQ(r.ScaledPlayTime.Value(), 321);
    EXPECT_EQ(r.HardTowerTicket.Value(), 50);
    EXPECT_EQ(r.FreeGem.YearMonthDayNumber.Value(), 0);
    EXPECT_EQ(r.AdsGoldData.YearMonthDayNumber.Value(), 20200101);
    EXPECT_EQ(r.AdsGoldData.LastTime.Value(), 99);
    EXPECT_EQ(r.FreeGenerateDatas[3].YearMonthDayNumber.Value(), 0);
    EXPECT_EQ(r.FreeGenerateDatas[4].YearMonthDayNumber.Value(), 20200102);
}

// The state the fixtures fixtures/common_status_v<N>.bin were written from, one per version.
void SetStateOfTheVersionFixtures(CommonStatus& r) {
    r.TotalPlayTime.SetValue(600);
    r.ScaledPlayTime.SetValue(900);
    r.CurrentTutorialState.SetValue(2);
    r.TutorialActionStates[5].SetValue(8);
    r.PetTickets[2].Earn(4);
    r.HardTowerFloor.SetValue(3);
    r.HardTowerTicket.Earn(11);
    r.HardTowerKeyGenTime.SetValue(55);
    r.FreeSoul.YearMonthDayNumber.SetValue(20261201);
    r.FreeSoul.LastTime.SetValue(1000);
    r.AdsSoulData.YearMonthDayNumber.SetValue(20261202);
    r.FreeGenerateDatas[0].YearMonthDayNumber.SetValue(20261203);
    r.BattlePassFreeRewardIndex[2].SetValue(6);
    r.WarTowerLose[3].SetValue(5);
}

std::string VersionFixture(int32_t version) {
    return "common_status_v" + std::to_string(version) + "_gates.bin";
}

// Writes the version fixtures again; run by hand with --gtest_also_run_disabled_tests after a
// deliberate change of the saved form.
TEST_F(CommonStatusFormTest, DISABLED_WriteVersionFixtures) {
    for (int32_t version : {0, 1, 4, 6, 7, 11}) {
        Record().Initialize();
        SetStateOfTheVersionFixtures(Record());
        const std::vector<uint8_t> bytes = Saved(version);
        std::ofstream file(std::filesystem::path(HEROTOWN_SOURCE_DIR) / "tests" / "game" / "core" /
                               "fixtures" / VersionFixture(version),
                           std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

// Each older version, saved by the record's own writer and kept as a fixture, read back
// through the gates.
TEST_F(CommonStatusFormTest, OlderVersionsReadBackWithTheirGates) {
    struct Case {
        int32_t version;
        bool tutorialRead;      // rows of version 1
        bool scaledTimeRead;    // version 2
        bool petsRead;          // version 4
        bool hardTowerRead;     // version 5
        bool hardTowerKeyTime;  // version 6
        bool epochTimes;        // version 7
        bool battlePass;        // version 8
        bool warTower;          // version 11
    };
    const Case cases[] = {
        {0, false, false, false, false, false, false, false, false},
        {1, true, false, false, false, false, false, false, false},
        {4, true, true, true, false, false, false, false, false},
        {6, true, true, true, true, true, false, false, false},
        {7, true, true, true, true, true, true, false, false},
        {11, true, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Record().Initialize();
        SetStateOfTheVersionFixtures(Record());
        const std::vector<uint8_t> fixture = Fixture(VersionFixture(c.version).c_str());
        EXPECT_EQ(Saved(c.version), fixture);  // the writer still lays the version out the same way

        LoadFresh(fixture);
        CommonStatus& r = Record();
        EXPECT_EQ(r.LocalVersion.Value(), c.version);
        EXPECT_EQ(r.TotalPlayTime.Value(), 600);
        EXPECT_EQ(r.CurrentTutorialState.Value(), c.tutorialRead ? 2 : 6);
        EXPECT_EQ(r.TutorialActionStates[5].Value(), c.tutorialRead ? 8 : 0);
        EXPECT_EQ(r.ScaledPlayTime.Value(), c.scaledTimeRead ? 900 : 600);
        EXPECT_EQ(r.PetTickets[2].Value(), c.petsRead ? 4 : 0);
        EXPECT_EQ(r.HardTowerFloor.Value(), c.hardTowerRead ? 3 : 0);
        EXPECT_EQ(r.HardTowerTicket.Value(), c.hardTowerRead ? 11 : 0);
        EXPECT_EQ(r.HardTowerKeyGenTime.Value(), c.hardTowerKeyTime ? 55 : 0);
        EXPECT_EQ(r.FreeSoul.YearMonthDayNumber.Value(), c.epochTimes ? 20261201 : 0);
        EXPECT_EQ(r.FreeSoul.LastTime.Value(), c.epochTimes ? 1000 : 0);
        EXPECT_EQ(r.AdsSoulData.YearMonthDayNumber.Value(), 20261202);
        EXPECT_EQ(r.FreeGenerateDatas[0].YearMonthDayNumber.Value(), c.epochTimes ? 20261203 : 0);
        EXPECT_EQ(r.BattlePassFreeRewardIndex[2].Value(), c.battlePass ? 6 : -1);
        EXPECT_EQ(r.WarTowerLose[3].Value(), c.warTower ? 5 : 0);
    }
}

TEST_F(CommonStatusFormTest, VersionSixAndSevenDifferOnlyInTheSevenInGameTimeSets) {
    EXPECT_EQ(Saved(7).size() - Saved(6).size(), 7u * 4u);
}

TEST_F(CommonStatusFormTest, RecordsBeforeTheHardTowerGrantKeysOnlyWhenItIsOpen) {
    for (const auto& [towerFloor, keys] :
         std::vector<std::pair<int32_t, int64_t>>{{298, 0}, {299, 50}, {400, 50}}) {
        SCOPED_TRACE(towerFloor);
        Record().Initialize();
        Record().TowerFloor.SetValue(towerFloor);
        LoadFresh(Saved(4));
        EXPECT_EQ(ZrResource::Value(ZrResourceTypes::HardTowerKey), keys);
    }
}

TEST_F(CommonStatusFormTest, CountAboveTheArrayFailsTheLoad) {
    std::vector<uint8_t> bytes = Saved();
    // The hero-piece count follows the signature, version, text, six ledgers and the counters.
    const size_t at = 8 + 4 + 7 + 6 * 32 + 6 * 4 + 16 + 4 + 4 + 8 + 4;
    ASSERT_EQ(bytes[at], 66);
    bytes[at] = 67;
    Record().Initialize();
    framework::MemoryStream stream(bytes);
    EXPECT_THROW(Record().Load(stream), framework::SaveDataError);
    EXPECT_FALSE(CommonStatus::IsLoaded());
}

TEST_F(CommonStatusFormTest, WrongSignatureAndShortRecordFail) {
    framework::MemoryStream wrong(std::vector<uint8_t>{1, 0, 0, 0, 11, 0, 0, 0});
    EXPECT_THROW(Record().Load(wrong), framework::SaveDataError);

    std::vector<uint8_t> bytes = Saved();
    bytes.resize(bytes.size() - 1);
    framework::MemoryStream cut(bytes);
    EXPECT_THROW(Record().Load(cut), framework::SaveDataError);
}

}  // namespace
}  // namespace game
