/*
 * Gives the rune draws their names and tickets and makes the runes of a draw. The ticket methods
 * pass FirstTicket to the shared item_gotcha helpers, so that constant alone ties them to the rune
 * tickets. MakeReward takes no payment; it gets a level for each rune and leaves the making and
 * storing to RuneModel.
 */
#include "game/items/rune_gotcha_model.h"

#include <array>

#include "framework/text/language_free_text.h"
#include "game/balance/common_header.h"
#include "game/items/item_gotcha.h"
#include "game/items/item_owners.h"
#include "game/items/rune_model.h"
#include "game/ports/main_menu_port.h"

namespace game {

namespace {
constexpr ZrResourceTypes FirstTicket = ZrResourceTypes::RuneTicketNormal;
}  // namespace

std::string RuneGotchaModel::ToName(RuneGotchaType kind) {
    // The kind's value indexes this array, so the order must follow RuneGotchaType. A value past
    // the end gives an empty name.
    static std::array<framework::LanguageFreeText, item_gotcha::NumberOfGotcha> names{
        framework::LanguageFreeText("RuneGotchaNormal"), framework::LanguageFreeText("RuneGotchaPremium"),
        framework::LanguageFreeText("RuneGotchaPremiumX10"),
        framework::LanguageFreeText("RuneGotchaPremiumDailyTitle")};
    const auto item = static_cast<size_t>(kind);
    return item < names.size() ? names[item].Get() : std::string();
}

ZrResourceTypes RuneGotchaModel::ToTicket(int32_t kind) {
    return item_gotcha::ToTicket(FirstTicket, kind);
}

int32_t RuneGotchaModel::ToGotchaType(ZrResourceTypes type) {
    return item_gotcha::ToGotchaType(FirstTicket, type);
}

bool RuneGotchaModel::IsGotchaTicket(ZrResourceTypes type) {
    return ToGotchaType(type) != item_gotcha::NumberOfGotcha;
}

bool RuneGotchaModel::HasTicket(int32_t kind) {
    return item_gotcha::HasTicket(FirstTicket, kind);
}

std::vector<std::shared_ptr<Rune>> RuneGotchaModel::MakeReward(RuneGotchaType kind, bool byGem) {
    CommonHeader_Gotcha& gotcha = CommonHeader::Gotcha();
    std::vector<std::shared_ptr<Rune>> runes;
    const int32_t amount = gotcha.RewardAmount(kind);
    for (int32_t i = 0; i < amount; ++i) {
        // The level is asked for anew for each rune. A rune that could not be made is skipped, so
        // the result can be shorter than the amount.
        if (std::shared_ptr<Rune> rune = RuneModel::Make(gotcha.RuneLevel(kind, byGem))) {
            runes.push_back(std::move(rune));
        }
    }
    MainMenuPort::Current().CheckLaboratoryNoti();
    return runes;
}

}  // namespace game
