#pragma once
// The popup kinds. Each kind's name is also the name of its object template,
// "Prefab/Popup/<name>" (two kinds have templates of other names, see PopupPath).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

enum class ZrPopupType : int32_t {
    PopupStart = 0,
    HeroStoreUpgradePopup = 0,
    HeroStorePurchasePopup = 1,
    AskWithPricePopup = 2,
    PurchaseDecorationPopup = 3,
    EditPopup = 4,
    ManagementPopup = 5,
    LaboratoryPopup = 6,
    RuneInventoryPopup = 7,
    RuneCombinePopup = 8,
    RuneEquipmentPopup = 9,
    RuneEquipSelectPopup = 10,
    EquipmentInventoryPopup = 11,
    EquipmentCombinePopup = 12,
    EquipmentEquipPopup = 13,
    EquipmentEquipSelectPopup = 14,
    HeroResearchPopup = 15,
    CaptainUpgradePopup = 16,
    AchievementPopup = 17,
    GotchaPopup = 18,
    HeroPieceGotchaResultPopup = 19,
    HeroPieceExchangePopup = 20,
    GotchaResultPopup = 21,
    ConfirmPopup = 22,
    FreeGeneratePopup = 23,
    FreeGeneratorShowPopup = 24,
    ShopPopup = 25,
    ToastPopup = 26,
    DailyMissionPopup = 27,
    AskInventoryPopup = 28,
    CheatPopup = 29,
    StoreUpgradeBattlePopup = 30,
    OverwriteAskPopup = 31,
    PetInventoryPopup = 32,
    PetCombinePopup = 33,
    PetEquipPopup = 34,
    PetEquipSelectPopup = 35,
    AttendancePopup = 36,
    NoticePopup = 37,
    World2BattleAskPopup = 38,
    RaidBattleEnterPopup = 39,
    RaidRewardClaimPopup = 40,
    RaidRewardInfoPopup = 41,
    YesOrNoPopup = 42,
    DungeonBossRewardPopup = 43,
    OptionPopup = 44,
    VOCPopup = 45,
    ChangeLanguagePopup = 46,
    CouponInputPopup = 47,
    CouponResultPopup = 48,
    FreeChargePopup = 49,
    LoadingNotificationPopup = 50,
    PurchaseResultPopup = 51,
    RankingPopup = 52,
    RankerStatPopup = 53,
    AutoRewardResultPopup = 54,
    ChangeNickNamePopup = 55,
    RaidRankingPopup = 56,
    HeroSkillManagePopup = 57,
    HeroSkillGotchaResultPopup = 58,
    FreeGeneratePremiumGuide = 59,
    BattlePassPopup = 60,
    BattlePassGuidePopup = 61,
    BattlePassRewardTakenPopup = 62,
    VillageUpdradePopup = 63,
    CharacterOfferPopup = 64,
    NumberOfPopups = 65,
};

constexpr int32_t kNumberOfPopups = static_cast<int32_t>(ZrPopupType::NumberOfPopups);

// The kind's member name ("YesOrNoPopup"); empty for a value outside the kinds.
std::string_view PopupTypeName(ZrPopupType type);
// The kind's template path; empty for a value outside the kinds.
std::string PopupPath(ZrPopupType type);

}  // namespace ui
