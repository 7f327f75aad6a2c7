#pragma once
// A tab toggle tagged with the row of tabs it belongs to (set where the popup is built).

#include <cstdint>

#include "engine/ui/toggle.h"

namespace ui {

enum class ZrToggleGroup : int32_t {
    None = 0,
    DecorationPopup = 1,
    MaintainPopupTopButtons = 2,
    GotchaExchangePopupTiers = 3,
    RuneResearchPopup = 4,
    GotchaExchangePopupTopButtons = 5,
    MaintainPopupTiers = 6,
    EquipmentResearchPopup = 7,
    ShopPopup = 8,
    RankingPopupTabButtons = 9,
    HeroResearchPopup = 10,
    GotchaPopup = 11,
    HeroUpgradePopupTopButtons = 12,
    ShopPopupTopButtons = 13,
    PetEquipmentPopup = 14,
    CaptainUpgradePopup = 15,
    BattlePassPopup = 16,
    VillageUpgradePopup = 17,
    ShopPopupSkinTierButtons = 18,
};

class ZrToggle : public engine::Toggle {
public:
    ZrToggleGroup groupType = ZrToggleGroup::None;
};

}  // namespace ui
