// The player record's saved form: defaults, the byte image of a known state, and records of
// older versions read back with their gates.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/save/save_data_error.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "tests/support/expected_errors.h"
#include "tests/support/golden_bytes.h"
#include "tests/support/scoped_device_id.h"
#include "tests/support/source_path.h"

namespace game {
namespace {

// CommonStatus is one shared object for the whole process, so the helpers and tests here all act
// on the same record. A value left by one step is still there in the next until Initialize or a
// load replaces it.
CommonStatus& Record() {
    return CommonStatus::Instance();
}

// The current version goes through Save and an older one through SaveAsVersion, so a test that
// passes 11 checks the ordinary writer. The record is only read here; the bytes are a copy that
// outlives a later Initialize.
std::vector<uint8_t> Saved(int32_t version = CommonStatus::CurrentVersion) {
    framework::MemoryStream stream;
    if (version == CommonStatus::CurrentVersion) {
        Record().Save(stream);
    } else {
        Record().SaveAsVersion(stream, version);
    }
    return stream.Bytes();
}

// Clears the record first, so that a value found afterwards comes from the bytes or from the
// load's own rules and not from the state that was saved. In LoadFresh(Saved()) the argument is
// evaluated before this body runs, so the save still sees the old state. The ASSERT leaves only
// this helper; the calling test goes on after a failed load.
void LoadFresh(const std::vector<uint8_t>& bytes) {
    Record().Initialize();
    CommonStatus::SetUUID("unknown");
    framework::MemoryStream stream(bytes);
    ASSERT_TRUE(Record().Load(stream));
    // Load has to use up the whole record. A row that the reader skips shows here even when the
    // values checked later happen to be right.
    EXPECT_EQ(stream.Remaining(), 0u);
}

std::filesystem::path FixturePath(const std::string& name) {
    return testing_support::SourcePath("tests/game/core/fixtures") / name;
}

// A value of its own for every saved field, made from the field's name (FNV-1a), so that two
// fields trading places in the saved form change the bytes. fixtures/check_common_status_v11.py
// makes the same values from the same names.
uint32_t NameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}
// The result lies between 100,000,000 and 999,999,999: positive, within int32_t, and with no
// overflow in the unsigned sum.
int32_t Distinct32(const std::string& name) {
    return static_cast<int32_t>(100000000u + NameHash(name) % 900000000u);
}
// Bit 40 is always set, so the value never fits in 32 bits, and a field saved or read with four
// bytes instead of eight loses part of it.
int64_t Distinct64(const std::string& name) {
    return (int64_t{1} << 40) + NameHash(name);
}
// Gives names such as "HeroPieces[65]". The text goes into the hash, so the brackets and the
// zero-based index are part of the fixture's values.
std::string Item(const std::string& name, size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

void Fill(framework::SecValueInt32& value, const std::string& name) {
    value.SetValue(Distinct32(name));
}
void Fill(framework::SecValueInt64& value, const std::string& name) {
    value.SetValue(Distinct64(name));
}
template <typename Values>
void FillEach(Values& values, const std::string& name) {
    for (size_t i = 0; i < values.size(); ++i) {
        Fill(values[i], Item(name, i));
    }
}
// A full ledger earns, buys and consumes amounts of its own; a light one earns its amount.
void Fill(framework::ResourceLogSet& ledger, const std::string& name) {
    // A light ledger gets its amount from the plain name and a full one from three names with
    // suffixes. The consumed amount is below 2^30 and the earned one above 2^40, so the balance of
    // a full ledger stays positive.
    if (ledger.IsLightWeighted()) {
        ledger.Earn(Distinct64(name));
        return;
    }
    ledger.Earn(Distinct64(name + ".earn"));
    ledger.Buy(Distinct64(name + ".buy"));
    ledger.Consume(Distinct32(name + ".consume"));
}
void FillLedgers(std::vector<framework::ResourceLogSet>& ledgers, const std::string& name) {
    for (size_t i = 0; i < ledgers.size(); ++i) {
        Fill(ledgers[i], Item(name, i));
    }
}
void Fill(FreeGenerateDataSet& set, const std::string& name) {
    Fill(set.YearMonthDayNumber, name + ".YearMonthDayNumber");
    Fill(set.GeneratedCount, name + ".GeneratedCount");
    Fill(set.LastTime, name + ".LastTime");
}

// The # operator turns the field's name into the text that is hashed. Renaming a field in
// CommonStatus therefore changes its value here, and the byte image no longer matches the fixture,
// though the layout is the same. The macros also need the record to be called r.
#define FILL(field) Fill(r.field, #field)
#define FILL_EACH(field) FillEach(r.field, #field)
#define FILL_LEDGERS(field) FillLedgers(r.field, #field)

// The known state: every field of the saved form by its name, the flag word with bits 0, 2, 4, 5,
// 7, 8 and 11 (2485) and the one float at 1.5.
void SetKnownState(CommonStatus& r) {
    // The two escaped bytes are one UTF-8 letter, so the text has 11 characters but 12 bytes, and
    // a length counted in characters would be wrong. The space after them ends the hex escape,
    // which would otherwise take in the digits.
    CommonStatus::SetUUID("device-\xc3\xa9 42");
    FILL(Gold);
    FILL(Gem);
    FILL(SoulStone);
    FILL(FameCoin);
    FILL(TowerKey);
    FILL(RaidKey);
    FILL(DungeonFloor);
    FILL(TowerFloor);
    FILL(ActionCount);
    FILL(ActionCountMissMatchCount);
    FILL(AdsShowCount);
    FILL(PurchaseCount);
    FILL_EACH(RankingUploadedScore);
    FILL(isPurchasedUser);
    FILL(preferenceValues);
    FILL(TotalPlayTime);
    // SetState and SetUUID are static and do not go through r, so this function gives the full
    // known state only when r is the shared instance.
    for (int32_t bit : {0, 2, 4, 5, 7, 8, 11}) {
        CommonStatus::SetState(bit, true);
    }
    FILL_LEDGERS(HeroPieces);
    FILL_LEDGERS(GotchaTickets);
    FILL_LEDGERS(RuneTickets);
    FILL_LEDGERS(EquipmentTickets);
    FILL(DungeonBossLastPlayTime);
    FILL(MaxTicketLevel);
    FILL(MaxKeyLevel);
    FILL(FreeGem);
    FILL(FreeGold);
    FILL(FreeSoul);
    FILL(AdsGoldData);
    FILL(AdsGemData);
    FILL(AdsSoulData);
    FILL(AdsCanData);
    FILL(TowerTryCount);
    FILL(MacroBlockOverlaped);
    // 1.5 is exact in binary, so the value can be compared with plain equality after the round
    // trip.
    r.MacroBlockedDuration.SetValue(1.5f);
    FILL(TowerLastClearFloor);
    FILL(RuneGotchaOneADay);
    FILL(EquipGotchaOneADay);
    // Each set gets the indexed name as its prefix, for example "FreeGenerateDatas[0].LastTime".
    for (size_t i = 0; i < r.FreeGenerateDatas.size(); ++i) {
        Fill(r.FreeGenerateDatas[i], Item("FreeGenerateDatas", i));
    }
    FILL(DailyMissionTotalRewardTaken);
    FILL(DailyMissionStamp);
    FILL_EACH(DailyMissionProgress);
    FILL_EACH(DailyMissionStatus);
    FILL_EACH(DailyMissionEasyRewardType);
    FILL_EACH(DailyMissionHardRewardType);
    FILL(DailyMissionStampSecond);
    FILL(SpeedHackCounter);
    FILL(RuneGet);
    FILL(EquipmnetGet);
    FILL(DungeonWin);
    FILL(DungeonFailed);
    FILL(TowerWin);
    FILL(TowerLose);
    FILL(RaidCount);
    FILL(RaidMaxPhase);
    FILL_EACH(RuneGotchaCounts);
    FILL_EACH(EquipGotchaCounts);
    FILL_EACH(PieceGotchaCounts);
    FILL(DungeonRepeat);
    FILL(CurrentTutorialState);
    FILL_EACH(TutorialMessageStates);
    FILL_EACH(TutorialActionStates);
    FILL(ScaledPlayTime);
    FILL(TimeScaleModified);
    FILL(PetGet);
    FILL(PetGotchaOneADay);
    FILL_LEDGERS(PetTickets);
    FILL_EACH(PetGotchaCounts);
    FILL(HardTowerFloor);
    FILL(HardTowerTryCount);
    FILL(HardTowerLastClearFloor);
    FILL(BlackGold);
    FILL(HardTowerTicket);
    FILL(SkillGotchaOneADay);
    FILL_LEDGERS(SkillBookTickets);
    FILL_EACH(SkillGotchaCounts);
    FILL(HardTowerKeyGenTime);
    FILL(MaxHardTowerKeyLevel);
    FILL(HardTowerWin);
    FILL(HardTowerLose);
    FILL_EACH(BattlePassFreeRewardIndex);
    FILL_EACH(BattlePassPremiumRewardIndex);
    FILL(VillageEXP);
    FILL(VillageLevel);
    FILL(RedStone);
    FILL_EACH(WarTowerWin);
    FILL_EACH(WarTowerLose);
}

#undef FILL
#undef FILL_EACH
#undef FILL_LEDGERS

// Starts each test from an initialised record and leaves one behind, so the known state does not
// reach other suites in the same process. The device id member is built before SetUp and destroyed
// after TearDown, so it covers both calls.
class CommonStatusFormTest : public ::testing::Test {
protected:
    void SetUp() override { Record().Initialize(); }
    void TearDown() override { Record().Initialize(); }

    testing_support::ScopedDeviceId deviceId;
};

TEST_F(CommonStatusFormTest, NewRecordHasItsInitialValues) {
    // Initialize leaves the record marked as not loaded; only the load that follows changes that.
    EXPECT_FALSE(CommonStatus::IsLoaded());
    LoadFresh(Saved());
    EXPECT_TRUE(CommonStatus::IsLoaded());
    CommonStatus& r = Record();
    EXPECT_EQ(CommonStatus::UUID(), "unknown");
    // The number is written out on purpose as a literal: a new record version has to be noticed
    // here, just as in the name of the v11 fixture.
    EXPECT_EQ(r.LocalVersion.Value(), 11);
    EXPECT_EQ(r.RankingUploadedScore[0].Value(), 9);
    EXPECT_EQ(r.RankingUploadedScore[1].Value(), 1);
    // 3 is both switches on: bit value 1 is the music and 2 the sound effects.
    EXPECT_EQ(r.preferenceValues.Value(), 3);
    EXPECT_TRUE(CommonStatus::BGM());
    EXPECT_TRUE(CommonStatus::SFX());
    // The reward indexes start at -1, not 0, and older records without battle pass rows must end
    // with the same value.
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
    // The in-game-time flag belongs to the set's place in the record, not to its saved data. It is
    // set for FreeGem, FreeGold, FreeSoul and the first four FreeGenerateDatas, the seven sets
    // whose time was a float before version 7.
    EXPECT_TRUE(r.FreeGold.WasIngameTime);
    EXPECT_FALSE(r.AdsCanData.WasIngameTime);
    EXPECT_TRUE(r.FreeGenerateDatas[3].WasIngameTime);
    EXPECT_FALSE(r.FreeGenerateDatas[4].WasIngameTime);
}

// A round trip cannot see two rows that trade places in both the writer and the reader. The
// comparison with stored bytes can, because every filled field has a value of its own.
TEST_F(CommonStatusFormTest, ByteImageOfAKnownStateMatchesTheFixture) {
    SetKnownState(Record());
    EXPECT_TRUE(golden::MatchesBytes(Saved(), FixturePath("common_status_v11.bin")));
}

TEST_F(CommonStatusFormTest, CurrentVersionReadsBackEverySavedField) {
    SetKnownState(Record());
    const std::vector<uint8_t> bytes = Saved();
    LoadFresh(bytes);
    // Saving again and comparing bytes covers all the rows at once. The checks below then tie some
    // values to their fields, which equal bytes alone would not do.
    EXPECT_EQ(Saved(), bytes);
    CommonStatus& r = Record();
    EXPECT_EQ(CommonStatus::UUID(), "device-\xc3\xa9 42");
    // Earned() includes what was bought, so the balance is earn plus buy minus consume.
    const int64_t earned = Distinct64("Gold.earn") + Distinct64("Gold.buy");
    EXPECT_EQ(r.Gold.Value(), earned - Distinct32("Gold.consume"));
    EXPECT_EQ(r.Gold.Earned(), earned);
    EXPECT_EQ(r.Gold.Bought(), Distinct64("Gold.buy"));
    // Index 65 is the last of the 66 hero pieces. The ledger is light, so its value is the one
    // amount that was earned.
    EXPECT_EQ(r.HeroPieces[65].Value(), Distinct64("HeroPieces[65]"));
    EXPECT_EQ(r.MacroBlockedDuration.Value(), 1.5f);
    EXPECT_EQ(r.FreeGem.YearMonthDayNumber.Value(), Distinct32("FreeGem.YearMonthDayNumber"));
    EXPECT_EQ(r.WarTowerWin[4].Value(), Distinct32("WarTowerWin[4]"));
    EXPECT_TRUE(CommonStatus::ReviewRequestFinished());
}

TEST_F(CommonStatusFormTest, HandMadeVersionZeroRecordFinishesTheTutorial) {
    // Signature, version 0, the text "ab", then every row of the first format: six full
    // ledgers, the counters, the ledger arrays, fifteen free-generation sets (the in-game-time
    // ones holding a float), the missions and the draw counters.
    std::vector<uint8_t> bytes;
    // Copies the bytes as they lie in memory. The header below is written low byte first, so the
    // numbers match it only on a little-endian machine.
    auto put = [&bytes](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    auto i32 = [&](int32_t v) { put(&v, 4); };
    auto i64 = [&](int64_t v) { put(&v, 8); };
    auto f32 = [&](float v) { put(&v, 4); };
    // One set is the day, the count and the last time. The time takes four bytes as a float or
    // eight as an integer, so a wrong flag shifts every row after it.
    auto set = [&](int32_t day, bool floatTime) {
        i32(day);
        i32(1);
        floatTime ? f32(2.5f) : i64(99);
    };
    // After the four signature bytes come version 0 and the text's length, 2, each in four bytes
    // with the low byte first; the text has no terminator.
    bytes = {0x16, 0x1A, 0x05, 0xC0, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'};
    // A full ledger takes four 64-bit numbers, 32 bytes in all, with the amount first. Gem is the
    // second ledger, so index 1 carries the 777.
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
    // Hero pieces, then draw, rune and equipment tickets. Each array is preceded by its count, and
    // its light ledgers take a single 64-bit amount each, not four.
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
    // The third of these rows is MacroBlockedDuration, the one float among integers. Both kinds
    // take four bytes, so the branch keeps the type right and not the size.
    for (int k = 0; k < 6; ++k) {  // TowerTryCount .. EquipGotchaOneADay
        k == 2 ? f32(0.0f) : i32(0);
    }
    for (int k = 0; k < 8; ++k) {  // FreeGenerateDatas 0..3 hold the float
        set(20200102, k < 4);
    }
    // Two single mission values, then the four mission arrays with 24 values together. These
    // arrays have no count in front, unlike the ledger arrays.
    for (int k = 0; k < 2 + 24; ++k) {
        i32(0);
    }
    i64(0);
    // Nine counters from SpeedHackCounter to RaidMaxPhase, eleven rune, equipment and piece draw
    // counts, and DungeonRepeat. The version 0 record ends here; the tutorial rows begin with
    // version 1.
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
    // The record has no scaled play time, so the load takes over the total play time, 321, instead
    // of leaving zero.
    EXPECT_EQ(r.ScaledPlayTime.Value(), 321);
    EXPECT_EQ(r.HardTowerTicket.Value(), 50);
    // A float time cannot be carried over to the newer form, so the load clears such a set, day
    // included. AdsGoldData was written with the same day but an integer time, and keeps both.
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

// Each older version, saved by the record's own writer and kept as a fixture, read back
// through the gates.
TEST_F(CommonStatusFormTest, OlderVersionsReadBackWithTheirGates) {
    // A true flag means that the saved value must come back; a false one means that the field must
    // hold its fallback. Gates only open with rising versions, so a column that turns true stays
    // true in the rows below.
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
        // The previous case left a loaded record behind, and Earn adds to what is there. Without
        // the reset, the 4 pet tickets read from version 4 would become 8 before the version 6
        // save.
        Record().Initialize();
        SetStateOfTheVersionFixtures(Record());
        // The writer still lays the version out the same way.
        EXPECT_TRUE(golden::MatchesBytes(Saved(c.version), FixturePath(VersionFixture(c.version))));
        // The load below uses the stored file and not the bytes just written, so the reader is
        // still tested against the old layout if the writer changes.
        const std::vector<uint8_t> fixture = golden::ReadBytes(FixturePath(VersionFixture(c.version)));

        LoadFresh(fixture);
        CommonStatus& r = Record();
        // The record keeps the version it was read from; loading does not raise it to the current
        // one.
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
        // This set has an integer time in every version and so has no gate. It shows that clearing
        // is limited to the in-game-time sets.
        EXPECT_EQ(r.AdsSoulData.YearMonthDayNumber.Value(), 20261202);
        EXPECT_EQ(r.FreeGenerateDatas[0].YearMonthDayNumber.Value(), c.epochTimes ? 20261203 : 0);
        EXPECT_EQ(r.BattlePassFreeRewardIndex[2].Value(), c.battlePass ? 6 : -1);
        EXPECT_EQ(r.WarTowerLose[3].Value(), c.warTower ? 5 : 0);
    }
}

TEST_F(CommonStatusFormTest, VersionSixAndSevenDifferOnlyInTheSevenInGameTimeSets) {
    // Each of the seven times grows from a four-byte float to an eight-byte integer, 28 bytes in
    // all. Any other row added at version 7 would break the sum.
    EXPECT_EQ(Saved(7).size() - Saved(6).size(), 7u * 4u);
}

TEST_F(CommonStatusFormTest, RecordsBeforeTheHardTowerGrantKeysOnlyWhenItIsOpen) {
    // 298 and 299 stand on the two sides of the limit, and 400 shows that the grant does not grow
    // with the floor.
    for (const auto& [towerFloor, keys] :
         std::vector<std::pair<int32_t, int64_t>>{{298, 0}, {299, 50}, {400, 50}}) {
        SCOPED_TRACE(towerFloor);
        Record().Initialize();
        Record().TowerFloor.SetValue(towerFloor);
        // Version 4 has no hard tower rows, so the load has to decide from the tower floor, which
        // travels in the saved bytes.
        LoadFresh(Saved(4));
        EXPECT_EQ(ZrResource::Value(ZrResourceTypes::HardTowerKey), keys);
    }
}

TEST_F(CommonStatusFormTest, CountAboveTheArrayFailsTheLoad) {
    testing_support::ExpectedErrors expected{"hero piece count 67 is above 66"};
    std::vector<uint8_t> bytes = Saved();
    // The hero-piece count follows the signature, version, text, six ledgers and the counters.
    const size_t at = 8 + 4 + 7 + 6 * 32 + 6 * 4 + 16 + 4 + 4 + 8 + 4;
    ASSERT_EQ(bytes[at], 66);
    bytes[at] = 67;
    Record().Initialize();
    framework::MemoryStream stream(bytes);
    EXPECT_THROW(Record().Load(stream), framework::SaveDataError);
    // An exception in the middle of the rows must not leave the partly read record marked as
    // loaded.
    EXPECT_FALSE(CommonStatus::IsLoaded());
}

TEST_F(CommonStatusFormTest, WrongSignatureAndShortRecordFail) {
    testing_support::ExpectedErrors expected{"Wrong Signature"};
    // The version, 11, is a valid one, so the signature alone is the reason for the failure.
    framework::MemoryStream wrong(std::vector<uint8_t>{1, 0, 0, 0, 11, 0, 0, 0});
    EXPECT_THROW(Record().Load(wrong), framework::SaveDataError);

    std::vector<uint8_t> bytes = Saved();
    // One missing byte leaves the last row incomplete. The load must throw, not fill the rest with
    // zero.
    bytes.resize(bytes.size() - 1);
    framework::MemoryStream cut(bytes);
    EXPECT_THROW(Record().Load(cut), framework::SaveDataError);
}

}  // namespace
}  // namespace game
