/*
 * Turns a popup kind into its name and into the path of its object template. The enum value is the
 * index into one name table, and PopupPath builds on PopupTypeName except for two kinds with fixed
 * paths.
 */
#include "ui/popup/zr_popup_type.h"

namespace ui {

namespace {

// The order must match the enum values, since the lookup is by position: YesOrNoPopup is 42 and so
// is its entry here. A kind inserted in the enum needs its name at the same place. A surplus name
// does not compile, but a forgotten one at the end leaves an empty entry without any error.
// Spellings follow the enum members, because they also end up in template paths.
constexpr std::array<std::string_view, kNumberOfPopups> kNames = {
    "HeroStoreUpgradePopup",
    "HeroStorePurchasePopup",
    "AskWithPricePopup",
    "PurchaseDecorationPopup",
    "EditPopup",
    "ManagementPopup",
    "LaboratoryPopup",
    "RuneInventoryPopup",
    "RuneCombinePopup",
    "RuneEquipmentPopup",
    "RuneEquipSelectPopup",
    "EquipmentInventoryPopup",
    "EquipmentCombinePopup",
    "EquipmentEquipPopup",
    "EquipmentEquipSelectPopup",
    "HeroResearchPopup",
    "CaptainUpgradePopup",
    "AchievementPopup",
    "GotchaPopup",
    "HeroPieceGotchaResultPopup",
    "HeroPieceExchangePopup",
    "GotchaResultPopup",
    "ConfirmPopup",
    "FreeGeneratePopup",
    "FreeGeneratorShowPopup",
    "ShopPopup",
    "ToastPopup",
    "DailyMissionPopup",
    "AskInventoryPopup",
    "CheatPopup",
    "StoreUpgradeBattlePopup",
    "OverwriteAskPopup",
    "PetInventoryPopup",
    "PetCombinePopup",
    "PetEquipPopup",
    "PetEquipSelectPopup",
    "AttendancePopup",
    "NoticePopup",
    "World2BattleAskPopup",
    "RaidBattleEnterPopup",
    "RaidRewardClaimPopup",
    "RaidRewardInfoPopup",
    "YesOrNoPopup",
    "DungeonBossRewardPopup",
    "OptionPopup",
    "VOCPopup",
    "ChangeLanguagePopup",
    "CouponInputPopup",
    "CouponResultPopup",
    "FreeChargePopup",
    "LoadingNotificationPopup",
    "PurchaseResultPopup",
    "RankingPopup",
    "RankerStatPopup",
    "AutoRewardResultPopup",
    "ChangeNickNamePopup",
    "RaidRankingPopup",
    "HeroSkillManagePopup",
    "HeroSkillGotchaResultPopup",
    "FreeGeneratePremiumGuide",
    "BattlePassPopup",
    "BattlePassGuidePopup",
    "BattlePassRewardTakenPopup",
    "VillageUpdradePopup",
    "CharacterOfferPopup",
};

}  // namespace

std::string_view PopupTypeName(ZrPopupType type) {
    const auto index = static_cast<int32_t>(type);
    // NumberOfPopups itself (65) is outside the range and gives an empty name. PopupStart shares
    // the value 0 with HeroStoreUpgradePopup and so gives that name.
    if (index < 0 || index >= kNumberOfPopups) {
        return {};
    }
    return kNames[static_cast<size_t>(index)];
}

std::string PopupPath(ZrPopupType type) {
    // These two kinds return before the name lookup: FreeGeneratePopup leads to
    // "FreeGenerate2Popup", while ToastPopup takes the common way to "Prefab/Popup/ToastPopup".
    switch (type) {
        case ZrPopupType::FreeGeneratePopup:
            return "Prefab/Popup/FreeGenerate2Popup";
        case ZrPopupType::FreeGeneratorShowPopup:
            return "Prefab/Popup/FreeGenerateShowPopup";
        default:
            break;
    }
    std::string_view name = PopupTypeName(type);
    // An empty name must not be joined to the folder, or callers would get a path that looks
    // usable instead of an empty one.
    return name.empty() ? std::string() : "Prefab/Popup/" + std::string(name);
}

}  // namespace ui
