#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/hooks/hook.h"
#include "framework/save/resource_log_set.h"
#include "framework/save/status.h"
#include "framework/singleton/status_holder.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/free_generate_data_set.h"
#include "game/core/resource_types.h"

namespace game {

// Flag bits of CommonStatus::m_extraStates (bit number = value).
enum class ExtraStatsTypes : int32_t {
    SecondaryAdsBannerBlocked = 0,
    ReviewRequested1 = 1,
    ReviewRequested2 = 2,
    ReviewRequested3 = 3,
    ReviewRequestFinished = 4,
    HeroUpgradeTutorialShown = 5,
    PremiumReward1 = 6,
    PremiumReward2 = 7,
    PremiumReward3 = 8,
    PremiumReward4 = 9,
    HeroSkinNotiC = 10,
    HeroSkinNotiB = 11,
    HeroSkinNotiA = 12,
};

// What the models above the record want to hear about its ledgers (the views hear through their
// ports: the hero stores when pieces grow, the main menu when draw tickets change).
struct CommonStatusLedgerHooks {
    // Fame coins were earned or spent (the research model re-checks its notice).
    framework::Hook<void()> FameCoinChanged;
};

// The fields of the player record with their initial values; CommonStatus::Initialize gives them
// back by assigning a fresh set. All guarded numbers start at 0 unless given otherwise.
class CommonStatusData {
public:
    static constexpr int32_t PieceCount = 66;
    static constexpr int32_t GotchaTicketCount = 3;
    static constexpr int32_t ItemTicketCount = 4;
    static constexpr int32_t TutorialStepCount = 6;
    static constexpr int32_t DailyMissionCount = 6;
    static constexpr int32_t BattlePassCount = 3;
    static constexpr int32_t HeroTierCount = 5;
    static constexpr int32_t FreeGenerateKinds = 8;

    using Ledger = framework::ResourceLogSet;
    using Int32 = framework::SecValueInt32;
    using Int64 = framework::SecValueInt64;

    float m_tempPlayTime = 0.0f;
    float m_tempScaledPlayTime = 0.0f;
    Int64 TotalPlayTime;
    Int64 ScaledPlayTime;
    Int32 TimeScaleModified;
    Ledger Gold{false};
    Ledger Gem{false};
    Ledger SoulStone{false};
    Ledger RedStone{false};
    Ledger FameCoin{false};
    Ledger TowerKey{false};
    Ledger RaidKey{false};
    std::vector<Ledger> HeroPieces = Lights(PieceCount);
    std::vector<Ledger> GotchaTickets = Lights(GotchaTicketCount);
    std::vector<Ledger> RuneTickets = Lights(ItemTicketCount);
    std::vector<Ledger> EquipmentTickets = Lights(ItemTicketCount);
    std::vector<Ledger> PetTickets = Lights(ItemTicketCount);
    std::vector<Ledger> SkillBookTickets = Lights(ItemTicketCount);
    Ledger BlackGold{false};
    Ledger HardTowerTicket{false};
    Int32 ActionCount;
    Int32 ActionCountMissMatchCount;
    Int32 AdsShowCount;
    Int32 PurchaseCount;
    std::array<Int64, 2> RankingUploadedScore{Int64(9), Int64(1)};
    Int32 DungeonFloor;
    Int32 TowerFloor;
    Int32 TowerTryCount;
    Int32 TowerLastClearFloor;
    Int64 DungeonBossLastPlayTime;
    Int32 HardTowerFloor;
    Int32 HardTowerTryCount;
    Int32 HardTowerLastClearFloor;
    Int32 MaxTicketLevel;
    Int32 MaxKeyLevel;
    Int32 MaxHardTowerKeyLevel;
    Int32 HardTowerWin;
    Int32 HardTowerLose;
    FreeGenerateDataSet FreeGold{true};
    FreeGenerateDataSet FreeGem{true};
    FreeGenerateDataSet FreeSoul{true};
    FreeGenerateDataSet AdsGoldData{false};
    FreeGenerateDataSet AdsGemData{false};
    FreeGenerateDataSet AdsSoulData{false};
    FreeGenerateDataSet AdsCanData{false};
    Int64 AdsGem;
    Int64 AdsSoul;
    Int64 AdsGold;
    Int32 MacroBlockOverlaped;
    framework::SecValueFloat MacroBlockedDuration;
    Int32 RuneGotchaOneADay;
    Int32 EquipGotchaOneADay;
    Int32 PetGotchaOneADay;
    Int32 SkillGotchaOneADay;
    std::vector<FreeGenerateDataSet> FreeGenerateDatas = FreeGenerators();
    Int32 DailyMissionTotalRewardTaken;
    std::array<Int32, DailyMissionCount> DailyMissionStatus;
    std::array<Int32, DailyMissionCount> DailyMissionProgress;
    std::array<Int32, DailyMissionCount> DailyMissionEasyRewardType;
    std::array<Int32, DailyMissionCount> DailyMissionHardRewardType;
    Int32 DailyMissionStamp;
    Int64 DailyMissionStampSecond;
    Int32 SpeedHackCounter;
    std::array<Int32, BattlePassCount> BattlePassFreeRewardIndex{Int32(-1), Int32(-1), Int32(-1)};
    std::array<Int32, BattlePassCount> BattlePassPremiumRewardIndex{Int32(-1), Int32(-1), Int32(-1)};
    Int32 VillageEXP;
    Int32 VillageLevel;
    Int32 RuneGet;
    Int32 EquipmnetGet;
    Int32 PetGet;
    Int32 DungeonWin;
    Int32 DungeonFailed;
    Int32 DungeonRepeat;
    Int32 TowerWin;
    Int32 TowerLose;
    Int32 RaidCount;
    Int32 RaidMaxPhase;
    std::array<Int32, ItemTicketCount> RuneGotchaCounts;
    std::array<Int32, ItemTicketCount> EquipGotchaCounts;
    std::array<Int32, GotchaTicketCount> PieceGotchaCounts;
    std::array<Int32, ItemTicketCount> PetGotchaCounts;
    std::array<Int32, ItemTicketCount> SkillGotchaCounts;
    std::array<Int32, HeroTierCount> WarTowerWin;
    std::array<Int32, HeroTierCount> WarTowerLose;
    Int32 CurrentTutorialState;
    std::vector<Int32> TutorialMessageStates = std::vector<Int32>(TutorialStepCount);
    std::vector<Int32> TutorialActionStates = std::vector<Int32>(TutorialStepCount);
    Int64 HardTowerKeyGenTime;
    Int32 preferenceValues{3};
    Int32 isPurchasedUser;

protected:
    Int32 m_extraStates;

private:
    static std::vector<Ledger> Lights(int32_t count) { return std::vector<Ledger>(count, Ledger(true)); }
    static std::vector<FreeGenerateDataSet> FreeGenerators();
};

// The primary saved record of the player: the device id, the ledger of every resource type,
// floors, counters, play times, capacity levels, mission, tutorial, battle-pass, village and
// war-tower state, the sound switches and a word of flag bits.
class CommonStatus : public framework::StatusHolder<CommonStatus>, public CommonStatusData {
public:
    static constexpr uint32_t Signature = 0xC0051A16u;
    static constexpr int32_t CurrentVersion = 11;

    static constexpr int32_t TutorialFinished = 6;  // TutorialState::NumberOfStates

    // The device id, one per process (kept by the framework's Util); saved and loaded with the
    // record, untouched by Initialize.
    static const std::string& UUID();
    static void SetUUID(std::string uuid);

    CommonStatus();

    void Initialize() override;
    bool Load(framework::MemoryStream& stream) override;
    void Save(framework::MemoryStream& stream) override;
    void Reset() override {}

    // Writes the saved form as a record of an older version would hold it (the rows of later
    // versions left out). Save writes the current version; this serves the readers of old saves.
    void SaveAsVersion(framework::MemoryStream& stream, int32_t version);

    // The ledger of a resource type; nullptr for a type without one.
    Ledger* GetTargetResource(ZrResourceTypes type);

    static bool IsLoaded();
    static void SetIsLoaded(bool loaded);
    static int64_t CurrGem();
    static int64_t CurrGold();
    static int64_t TotalPlayTimeInSecond();
    static bool BGM();
    static void SetBGM(bool on);
    static bool SFX();
    static void SetSFX(bool on);
    static bool IsPurchasedUser();
    static void SetIsPurchasedUser(bool purchased);
    static bool GetState(ExtraStatsTypes type);
    static void SetState(ExtraStatsTypes type, bool value);
    static bool GetState(int32_t bit);
    static void SetState(int32_t bit, bool value);
    static bool SecondaryAdsBannerBlocked();
    static void SetSecondaryAdsBannerBlocked(bool value);
    static bool ReviewRequestFinished();
    static void SetReviewRequestFinished(bool value);
    static bool HeroSkinNotiC();
    static void SetHeroSkinNotiC(bool value);
    static bool HeroSkinNotiB();
    static void SetHeroSkinNotiB(bool value);
    static bool HeroSkinNotiA();
    static void SetHeroSkinNotiA(bool value);
    static bool ReviewRequestedStep(int32_t step);
    static void SetReviewRequestedStep(int32_t step);

    // Real (unscaled) and scaled play time of one frame.
    void AddPlayTime(float seconds);
    void AddScaledPlayTime(float seconds);
    // Posts the draw milestone after a draw purchase.
    void CheckGotchaCount();

    CommonStatusLedgerHooks& LedgerHooks() { return m_hooks; }

private:
    template <typename Io>
    void Transfer(Io& io, int32_t version);

    void AttachLedgerCallbacks();
    void PostMilestone(const char* message, const Int64& total, int64_t amount);
    // Defined beside the balance constants it reads (game/balance/common_status_old_record.cpp).
    void GrantHardTowerKeysOfOldRecord();

    CommonStatusLedgerHooks m_hooks;
    static bool s_isLoaded;
};

}  // namespace game
