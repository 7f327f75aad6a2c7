/*
 * Supplies the challenge tower's side of the shared lobby. The overrides read floors, selection
 * and battle from the game's models at each call, so no copy here can go stale. FillRewards paints
 * the info panel for one floor, and the button handlers test their conditions first and ask
 * ScreenChanger for the next screen only when these hold.
 */
#include "screens/towers/training_tower_view_controller.h"

#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_challenge_tower.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/challenge_tower_battle_model.h"
#include "game/core/common_status.h"
#include "game/items/rune_status.h"
#include "game/progression/ads/interstitial_manager.h"
#include "screens/changer/screen_changer.h"
#include "ui/popup/toast_popup.h"
#include "ui/units/ask_inventory_popup.h"

namespace screens {

using Types = game::ZrResourceTypes;
using framework::TextManager;
using framework::Util;

void TrainingTowerViewController::SetWasHardMode() const {
    game::HardTowerModel::SetWasHardMode(false);
}

int32_t TrainingTowerViewController::LastFloor() const {
    return game::ChallengeTowerModel::LastFloor();
}

int32_t TrainingTowerViewController::FloorCount() const {
    return game::ChallengeTowerModel::MaxFloor();
}

int32_t TrainingTowerViewController::SavedSelection() const {
    return game::CommonStatus::Instance().TowerLastClearFloor.Value();
}

game::TowerBattleBase& TrainingTowerViewController::Battle() const {
    return game::BattleModel::Tower();
}

void TrainingTowerViewController::ShowCounters() {
    ShowTowerKeys();
    ShowHardKeyMark();
}

// A floor without a data row returns before any widget is touched, so the panel keeps what it
// showed last.
void TrainingTowerViewController::FillRewards(int32_t floor) {
    game::ChallengeTowerDataRow* row = game::ChallengeTowerModel::GetData(floor);
    if (row == nullptr) {
        return;
    }
    if (RuneRewardMin) {
        RuneRewardMin->SetText(Util::ToAmountString(row->RuneRewardRange.Min()));
    }
    if (RuneRewardMax) {
        RuneRewardMax->SetText(Util::ToAmountString(row->RuneRewardRange.Max()));
    }
    // One flag picks both the reward and its title, so the two cannot disagree: a cleared floor
    // shows BatleReward under "RepeatReward", another one ClearReward under "TowerClearReward".
    const bool cleared = game::ChallengeTowerModel::IsCleared(floor);
    const game::ZrResource& reward = cleared ? row->BatleReward : row->ClearReward;
    if (ClearRewardTitle) {
        ClearRewardTitle->SetText(TextManager::Get(cleared ? "RepeatReward" : "TowerClearReward"));
    }
    if (ClearRewardAmount) {
        ClearRewardAmount->SetText(reward.AmountString());
    }
    // Stays null for a reward type that has no icon here, so ShowOnly is then given none of the
    // three to show.
    engine::GameObject* shown = nullptr;
    switch (reward.Type()) {
        case Types::Gold:
            shown = ClearRewardGold.Get();
            break;
        case Types::Gem:
            shown = ClearRewardGem.Get();
            break;
        case Types::SoulStone:
            shown = ClearRewardSoul.Get();
            break;
        default:
            break;
    }
    ShowOnly({ClearRewardGold.Get(), ClearRewardGem.Get(), ClearRewardSoul.Get()}, shown);
}

void TrainingTowerViewController::OnChallengeButton() {
    // A full rune inventory asks for more space instead.
    if (game::RuneStatus::InventoryIsFull()) {
        ui::AskInventoryPopup::ShowForRune();
        return;
    }
    // Read once, so the floor that is checked is also the floor whose battle is entered.
    const int32_t floor = SelectedFloor();
    // Floors count from zero, hence the + 1: with a MaxFloor of 100, floor 99 is passed as the
    // last one and floor 98 is not. A false result ends the try before the screen changes.
    if (!PrepareChallenge(game::CommonHeader::Tower().NeedKey, "NotEnoughKey",
                          floor + 1 == game::ChallengeTowerModel::MaxFloor())) {
        return;
    }
    ScreenChanger::EnterTowerBattle(floor);
}

void TrainingTowerViewController::OnTouchHardMode() {
    if (game::HardTowerModel::CanEnter()) {
        ScreenChanger::NormalToHardTower();
        return;
    }
    // The required value is put into the text as an argument, so the toast follows the balance
    // data.
    ui::ToastPopup::ShowRaw(
        TextManager::Get("HardTowerCondition", game::CommonHeader::Tower().HardTowerCondition.Value()));
}

void TrainingTowerViewController::Exit() {
    game::BannerManager::Hide(kBannerType);
    ScreenChanger::ExitTower();
}

}  // namespace screens
