/*
 * Turns the player record into its binary saved form and back, and finds the ledger that belongs
 * to a resource type. Load and SaveAsVersion both run the one Transfer template, with a FormReader
 * or a FormWriter as the Io, so reading and writing follow the same row order. The stream holds
 * the signature, then the version, then the rows the version admits. After reading an old record,
 * Load fills in some values that its rows could not supply. Initialize gives back the starting
 * values and must precede Load when a clean record is wanted.
 */
#include "game/core/common_status.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/save/save_data_error.h"
#include "framework/util/util.h"
#include "game/core/zr_resource.h"

namespace game {

// One flag for the process: Initialize clears it, a completed Load sets it, and SetIsLoaded can
// change it from outside.
bool CommonStatus::s_isLoaded = false;

const std::string& CommonStatus::UUID() {
    return framework::Util::GetUniqueID();
}
void CommonStatus::SetUUID(std::string uuid) {
    framework::Util::SetUUID(std::move(uuid));
}

// The position in the returned vector is the generator kind, and Transfer saves the sets in that
// order.
std::vector<FreeGenerateDataSet> CommonStatusData::FreeGenerators() {
    std::vector<FreeGenerateDataSet> sets;
    sets.reserve(FreeGenerateKinds);
    for (int32_t kind = 0; kind < FreeGenerateKinds; ++kind) {
        // The premium generators (kinds 0..3) counted in-game time in old records.
        sets.emplace_back(kind < 4);
    }
    return sets;
}

namespace {

using framework::MemoryStream;
using framework::Status;

// Reads the rows of the saved form into the record's existing objects.
class FormReader {
public:
    // Keeps a reference to the stream, so the reader must not outlive it. The reads share one
    // scratch buffer, which each of them may overwrite.
    explicit FormReader(MemoryStream& stream) : m_stream(stream) {}

    void I32(framework::SecValueInt32& value) { Status::Load(m_stream, value, m_buffer); }
    void I64(framework::SecValueInt64& value) { Status::Load(m_stream, value, m_buffer); }
    void F32(framework::SecValueFloat& value) { Status::Load(m_stream, value, m_buffer); }
    // The id goes straight to the process-wide Util and not into a field of the record, so loading
    // a save replaces the id that UUID() returns.
    void DeviceId() { framework::Util::SetUUID(Status::LoadString(m_stream, m_buffer)); }
    void Ledger(framework::ResourceLogSet& ledger) { ledger.Load(m_stream, m_buffer); }
    // The version is handed on because a set has version-dependent rows of its own, beyond the
    // conditions in Transfer.
    void FreeGen(FreeGenerateDataSet& set, int32_t version) { set.Load(m_stream, version, m_buffer); }

    // A count, then that many ledgers from index 0; ledgers past the count keep their values.
    void Counted(std::vector<framework::ResourceLogSet>& ledgers, const char* what) {
        const int32_t count = ReadCount(ledgers.size(), what);
        for (int32_t i = 0; i < count; ++i) {
            ledgers[i].Load(m_stream, m_buffer);
        }
    }

    void Tutorial(std::vector<framework::SecValueInt32>& messages,
                  std::vector<framework::SecValueInt32>& actions) {
        // Only the size of messages is checked, so both vectors must have the same length;
        // CommonStatusData builds both with TutorialStepCount elements.
        const int32_t count = ReadCount(messages.size(), "tutorial step");
        for (int32_t i = 0; i < count; ++i) {
            I32(messages[i]);
            I32(actions[i]);
        }
    }

private:
    int32_t ReadCount(size_t capacity, const char* what) {
        const int32_t count = Status::LoadInt(m_stream, m_buffer);
        // With 66 hero pieces, a stored count of 60 fills indexes 0 to 59 and leaves the last six
        // alone, while 67 throws. Surplus rows would have no ledger to go to, and skipping the
        // check would write past the vector.
        if (count > static_cast<int32_t>(capacity)) {
            std::string text =
                fmt::format("Incompatible SaveData. {} count {} is above {}", what, count, capacity);
            engine::Log::Error(text);
            throw framework::SaveDataError(text);
        }
        return count;
    }

    MemoryStream& m_stream;
    std::array<uint8_t, Status::BufferSize> m_buffer{};
};

// Writes the rows of the saved form.
class FormWriter {
public:
    // Offers the same member names as FormReader, since Transfer is compiled against both. A new
    // kind of row needs a function in each, producing and consuming the same bytes.
    explicit FormWriter(MemoryStream& stream) : m_stream(stream) {}

    void I32(framework::SecValueInt32& value) { Status::Save(m_stream, value); }
    void I64(framework::SecValueInt64& value) { Status::Save(m_stream, value); }
    void F32(framework::SecValueFloat& value) { Status::Save(m_stream, value); }
    void DeviceId() { Status::Save(m_stream, framework::Util::GetUniqueID()); }
    void Ledger(framework::ResourceLogSet& ledger) { ledger.Save(m_stream); }
    void FreeGen(FreeGenerateDataSet& set, int32_t version) { set.SaveAsVersion(m_stream, version); }

    // The name is needed only for the reader's error text. The count written is the vector's size,
    // which lets a later build with more ledgers read this record.
    void Counted(std::vector<framework::ResourceLogSet>& ledgers, const char*) {
        Status::Save(m_stream, static_cast<int32_t>(ledgers.size()));
        for (const framework::ResourceLogSet& ledger : ledgers) {
            ledger.Save(m_stream);
        }
    }

    void Tutorial(std::vector<framework::SecValueInt32>& messages,
                  std::vector<framework::SecValueInt32>& actions) {
        // Message and action states alternate step by step, matching the reader's loop.
        Status::Save(m_stream, static_cast<int32_t>(messages.size()));
        for (size_t i = 0; i < messages.size(); ++i) {
            I32(messages[i]);
            I32(actions[i]);
        }
    }

private:
    MemoryStream& m_stream;
};

}  // namespace

// The saved form after the signature and the version, row by row. A row added in a later
// version is read only from records of that version or above; Save writes every row.
template <typename Io>
void CommonStatus::Transfer(Io& io, int32_t version) {
    // Rows carry no names or tags, so position alone identifies them. Moving, removing or
    // inserting a row without a version condition would make existing saves read wrongly from that
    // point on. New rows go at the end under a higher version, together with a raised
    // CurrentVersion.
    io.DeviceId();
    io.Ledger(Gold);
    io.Ledger(Gem);
    io.Ledger(SoulStone);
    io.Ledger(FameCoin);
    io.Ledger(TowerKey);
    io.Ledger(RaidKey);
    io.I32(DungeonFloor);
    io.I32(TowerFloor);
    io.I32(ActionCount);
    io.I32(ActionCountMissMatchCount);
    io.I32(AdsShowCount);
    io.I32(PurchaseCount);
    io.I64(RankingUploadedScore[0]);
    io.I64(RankingUploadedScore[1]);
    io.I32(isPurchasedUser);
    io.I32(preferenceValues);
    io.I64(TotalPlayTime);
    io.I32(m_extraStates);
    io.Counted(HeroPieces, "hero piece");
    io.Counted(GotchaTickets, "piece ticket");
    io.Counted(RuneTickets, "rune ticket");
    io.Counted(EquipmentTickets, "equipment ticket");
    io.I64(DungeonBossLastPlayTime);
    io.I32(MaxTicketLevel);
    io.I32(MaxKeyLevel);
    // The saved order starts with FreeGem, although the class declares FreeGold first; following
    // the declarations would swap the two in existing saves.
    for (FreeGenerateDataSet* set :
         {&FreeGem, &FreeGold, &FreeSoul, &AdsGoldData, &AdsGemData, &AdsSoulData, &AdsCanData}) {
        io.FreeGen(*set, version);
    }
    io.I32(TowerTryCount);
    io.I32(MacroBlockOverlaped);
    io.F32(MacroBlockedDuration);
    io.I32(TowerLastClearFloor);
    io.I32(RuneGotchaOneADay);
    io.I32(EquipGotchaOneADay);
    for (FreeGenerateDataSet& set : FreeGenerateDatas) {
        io.FreeGen(set, version);
    }
    io.I32(DailyMissionTotalRewardTaken);
    io.I32(DailyMissionStamp);
    // The four values of one mission are stored together before the next mission's, not array by
    // array.
    for (int32_t i = 0; i < DailyMissionCount; ++i) {
        io.I32(DailyMissionProgress[i]);
        io.I32(DailyMissionStatus[i]);
        io.I32(DailyMissionEasyRewardType[i]);
        io.I32(DailyMissionHardRewardType[i]);
    }
    io.I64(DailyMissionStampSecond);
    io.I32(SpeedHackCounter);
    io.I32(RuneGet);
    io.I32(EquipmnetGet);
    io.I32(DungeonWin);
    io.I32(DungeonFailed);
    io.I32(TowerWin);
    io.I32(TowerLose);
    io.I32(RaidCount);
    io.I32(RaidMaxPhase);
    for (Int32& count : RuneGotchaCounts) {
        io.I32(count);
    }
    for (Int32& count : EquipGotchaCounts) {
        io.I32(count);
    }
    for (Int32& count : PieceGotchaCounts) {
        io.I32(count);
    }
    io.I32(DungeonRepeat);
    // A condition of the form version > n marks rows introduced with version n + 1: these tutorial
    // rows exist from version 1.
    if (version > 0) {
        io.I32(CurrentTutorialState);
        io.Tutorial(TutorialMessageStates, TutorialActionStates);
    }
    if (version > 1) {
        io.I64(ScaledPlayTime);
        io.I32(TimeScaleModified);
    }
    if (version > 2) {
        io.I32(PetGet);
    }
    if (version > 3) {
        io.I32(PetGotchaOneADay);
        io.Counted(PetTickets, "pet ticket");
        for (Int32& count : PetGotchaCounts) {
            io.I32(count);
        }
    }
    if (version > 4) {
        io.I32(HardTowerFloor);
        io.I32(HardTowerTryCount);
        io.I32(HardTowerLastClearFloor);
        io.Ledger(BlackGold);
        io.Ledger(HardTowerTicket);
        io.I32(SkillGotchaOneADay);
        io.Counted(SkillBookTickets, "skill book ticket");
        for (Int32& count : SkillGotchaCounts) {
            io.I32(count);
        }
    }
    if (version > 5) {
        io.I64(HardTowerKeyGenTime);
        io.I32(MaxHardTowerKeyLevel);
        io.I32(HardTowerWin);
        io.I32(HardTowerLose);
    }
    // No condition tests for version > 6, so versions 6 and 7 have the same list of rows here and
    // the battle-pass rows start at version 8.
    if (version > 7) {
        for (int32_t i = 0; i < BattlePassCount; ++i) {
            io.I32(BattlePassFreeRewardIndex[i]);
            io.I32(BattlePassPremiumRewardIndex[i]);
        }
    }
    if (version > 8) {
        io.I32(VillageEXP);
        io.I32(VillageLevel);
    }
    if (version > 9) {
        io.Ledger(RedStone);
    }
    // The five tiers are a fixed part of the form with no count before them, unlike the ticket
    // ledgers, so changing HeroTierCount changes the layout.
    if (version > 10) {
        for (int32_t i = 0; i < HeroTierCount; ++i) {
            io.I32(WarTowerWin[i]);
            io.I32(WarTowerLose[i]);
        }
    }
}

// Attaches no ledger callbacks; that is left to Initialize.
CommonStatus::CommonStatus() = default;

void CommonStatus::Initialize() {
    s_isLoaded = false;
    // Assigns only the CommonStatusData part, so the subscribers in m_hooks are kept. The
    // assignment replaces the ledgers, which is why the callbacks are attached after it and not
    // before.
    static_cast<CommonStatusData&>(*this) = CommonStatusData();
    AttachLedgerCallbacks();
}

// Overwrites only what the stream contains. Rows an older record lacks keep whatever the object
// held, so stale values remain unless Initialize ran first.
bool CommonStatus::Load(MemoryStream& stream) {
    std::array<uint8_t, Status::BufferSize> buffer{};
    CheckSignature(stream, Signature, buffer);
    Status::Load(stream, LocalVersion, buffer);
    const int32_t version = LocalVersion.Value();
    FormReader reader(stream);
    Transfer(reader, version);
    // Records of versions 0 and 1 have no scaled clock; it starts from the real play time, so 7200
    // real seconds become 7200 scaled seconds.
    if (version <= 1) {
        ScaledPlayTime.SetValue(TotalPlayTime.Value());
    }
    // Hard-tower rows begin with version 5, so older records get their keys here, after Transfer
    // has read the rows they do have.
    if (version <= 4) {
        GrantHardTowerKeysOfOldRecord();
    }
    // Version 0 has no tutorial rows. Setting the state to 6 puts such a player past the six
    // steps, numbered 0 to 5.
    if (version == 0) {
        CurrentTutorialState.SetValue(TutorialFinished);
    }
    engine::Log::Info("Log Marker End");
    // Set last, so an exception thrown while reading leaves the flag as it was.
    s_isLoaded = true;
    return true;
}

void CommonStatus::Save(MemoryStream& stream) {
    // Brings the version held in memory into line with the one written, as it may still be that of
    // the old record that was loaded.
    LocalVersion.SetValue(CurrentVersion);
    SaveAsVersion(stream, CurrentVersion);
}

// Writes the version passed in and leaves LocalVersion alone, so producing an old-style record
// does not alter this one's version.
void CommonStatus::SaveAsVersion(MemoryStream& stream, int32_t version) {
    SaveSignature(stream, Signature);
    Status::Save(stream, version);
    FormWriter writer(stream);
    Transfer(writer, version);
}

// The pointer refers to a ledger inside this record. Do not keep it across Initialize, which
// replaces the vectors holding the ticket and piece ledgers.
CommonStatus::Ledger* CommonStatus::GetTargetResource(ZrResourceTypes type) {
    using T = ZrResourceTypes;
    const int32_t value = ToInt(type);
    // Turns a type into an offset from the first type of its group and checks it against the real
    // vector size. With four ledgers, offset 3 gives the last and offset 4 gives nullptr, even if
    // the enum range is wider.
    auto in = [value](T first, std::vector<Ledger>& ledgers) -> Ledger* {
        const int32_t index = value - ToInt(first);
        return index >= 0 && index < static_cast<int32_t>(ledgers.size()) ? &ledgers[index] : nullptr;
    };
    switch (type) {
        case T::Gold:
            return &Gold;
        case T::Gem:
            return &Gem;
        case T::SoulStone:
            return &SoulStone;
        case T::FameCoin:
            return &FameCoin;
        case T::TowerKey:
            return &TowerKey;
        // Enum and field names differ here: RaidTicket lives in RaidKey, and HardTowerKey below
        // lives in HardTowerTicket.
        case T::RaidTicket:
            return &RaidKey;
        case T::BlackGold:
            return &BlackGold;
        case T::HardTowerKey:
            return &HardTowerTicket;
        case T::RedStone:
            return &RedStone;
        default:
            break;
    }
    if (value >= ToInt(T::PieceGotchaTicketNormal) && value <= ToInt(T::PieceGotchaTicketDia)) {
        return in(T::PieceGotchaTicketNormal, GotchaTickets);
    }
    if (value >= ToInt(T::RuneTicketNormal) && value <= ToInt(T::RuneTicketPremiumDaily)) {
        return in(T::RuneTicketNormal, RuneTickets);
    }
    if (value >= ToInt(T::EquipmentTicketNormal) && value <= ToInt(T::EquipmentTicketPremiumDaily)) {
        return in(T::EquipmentTicketNormal, EquipmentTickets);
    }
    // HeroPieceEnd is exclusive, whereas the ticket ranges include their last type.
    if (value >= ToInt(T::HeroPieceStart) && value < ToInt(T::HeroPieceEnd)) {
        return in(T::HeroPieceStart, HeroPieces);
    }
    if (value >= ToInt(T::PetTicketNormal) && value <= ToInt(T::PetTicketPremiumDaily)) {
        return in(T::PetTicketNormal, PetTickets);
    }
    if (value >= ToInt(T::SkillBookTicketNormal) && value <= ToInt(T::SkillBookTicketPremiumDaily)) {
        return in(T::SkillBookTicketNormal, SkillBookTickets);
    }
    return nullptr;
}

}  // namespace game
