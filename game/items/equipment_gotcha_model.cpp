/*
 * Connects the equipment draw kinds to their names, tickets and rewards. Ticket questions pass the
 * first equipment ticket to helpers in item_gotcha, which work from that starting type. MakeReward
 * takes the count and levels from the balance data, has EquipmentModel make the items, and reports
 * each one to the monitor before returning it.
 */
#include "game/items/equipment_gotcha_model.h"

#include <array>

#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/items/equipment_model.h"
#include "game/items/item_gotcha.h"
#include "game/items/item_owners.h"
#include "game/items/rune_equipment_monitor.h"

namespace game {

namespace {
constexpr ZrResourceTypes FirstTicket = ZrResourceTypes::EquipmentTicketNormal;
}  // namespace

std::string EquipmentGotchaModel::ToName(EquipmentGotchaType kind) {
    // Indexed by the kind's number, so the entries must stay in the order of the enum.
    static std::array<framework::LanguageFreeText, item_gotcha::NumberOfGotcha> names{
        framework::LanguageFreeText("EquipmentGotchaNormal"),
        framework::LanguageFreeText("EquipmentGotchaPremium"),
        framework::LanguageFreeText("EquipmentGotchaPremiumX10"),
        framework::LanguageFreeText("EquipmentGotchaPremiumDailyTitle")};
    // A negative kind becomes a huge unsigned number, so the one comparison below rejects both
    // ends.
    const auto item = static_cast<size_t>(kind);
    return item < names.size() ? names[item].Get() : std::string();
}

ZrResourceTypes EquipmentGotchaModel::ToTicket(int32_t kind) {
    return item_gotcha::ToTicket(FirstTicket, kind);
}

int32_t EquipmentGotchaModel::ToGotchaType(ZrResourceTypes type) {
    return item_gotcha::ToGotchaType(FirstTicket, type);
}

bool EquipmentGotchaModel::IsGotchaTicket(ZrResourceTypes type) {
    // NumberOfGotcha is the answer for a type that is not one of these tickets.
    return ToGotchaType(type) != item_gotcha::NumberOfGotcha;
}

bool EquipmentGotchaModel::HasTicket(int32_t kind) {
    return item_gotcha::HasTicket(FirstTicket, kind);
}

std::vector<std::shared_ptr<Equipment>> EquipmentGotchaModel::MakeReward(EquipmentGotchaType kind,
                                                                         bool byGem) {
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    std::vector<std::shared_ptr<Equipment>> items;
    const int32_t amount = gotcha.RewardAmount(kind);
    for (int32_t i = 0; i < amount; ++i) {
        // The level is asked for anew on each pass. A pass that yields no item is skipped without
        // a retry, so the result can be shorter than the amount.
        if (std::shared_ptr<Equipment> item =
                EquipmentModel::MakeForOpenedHero(gotcha.EquipLevel(kind, byGem))) {
            // Must come before the move below, which leaves item empty.
            RuneEquipmentMonitor::AnalyzeEquipment(ItemOwners::Current().TierOf(item->TargetHeroIndex()));
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace game
