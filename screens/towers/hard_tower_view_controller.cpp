/*
 * Fills in the hard tower's side of the shared tower lobby. The overrides supply floors, saved
 * selection and battle from the hard-tower model, while the display methods write counters and
 * rewards into the scene's labels. Label and object references are checked before use, so a layout
 * may leave some out. Buttons end in a ScreenChanger call, which moves to the battle, the other
 * tower or the village.
 */
#include "screens/towers/hard_tower_view_controller.h"

#include <cstdio>

#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_challenge_tower.h"
#include "game/balance/various_model.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/towers/hard_tower_battle_model.h"
#include "game/core/common_status.h"
#include "game/progression/ads/interstitial_manager.h"
#include "screens/changer/screen_changer.h"

namespace screens {

using Types = game::ZrResourceTypes;
using framework::TextManager;
using framework::Util;

namespace {

constexpr int32_t kSecondsPerMinute = 60;

}  // namespace

std::string HardTowerViewController::KeyCounter(int64_t held, int64_t capacity, int32_t secondsToNextKey) {
    // Zero or less means no key is growing, so the plain counter is used without a time.
    if (secondsToNextKey <= 0) {
        return HeldOfCapacity(held, capacity);
    }
    // Large enough for any positive int32_t: the most minutes is 35791394, eight digits, which
    // gives 14 characters and the terminating zero.
    char time[16];
    // Minutes are not turned into hours. Held 3 of 5 with 125 seconds left gives "3/5 (02:05)",
    // and 3725 seconds read as 62:05.
    std::snprintf(time, sizeof time, " (%02d:%02d)", secondsToNextKey / kSecondsPerMinute,
                  secondsToNextKey % kSecondsPerMinute);
    return std::to_string(held) + "/" + std::to_string(capacity) + time;
}

void HardTowerViewController::Layout(float ratio) {
    // The base lays out first, so hiding the black gold on narrow screens has the last word.
    // Nothing here shows it again at a wider ratio.
    TowerLobbyBase::Layout(ratio);
    if (ratio < kMediumRatio && BlackGold) {
        BlackGold->SetActive(false);
    }
}

void HardTowerViewController::SetWasHardMode() const {
    game::HardTowerModel::SetWasHardMode(true);
}

int32_t HardTowerViewController::LastFloor() const {
    return game::HardTowerModel::LastFloor();
}

int32_t HardTowerViewController::FloorCount() const {
    return game::HardTowerModel::MaxFloor();
}

int32_t HardTowerViewController::SavedSelection() const {
    return game::CommonStatus::Instance().HardTowerLastClearFloor.Value();
}

game::TowerBattleBase& HardTowerViewController::Battle() const {
    return game::BattleModel::HardTower();
}

void HardTowerViewController::ShowCounters() {
    if (BlackGoldAmount) {
        BlackGoldAmount->SetText(Util::ToAmountString(game::ZrResource::Value(Types::BlackGold)));
    }
    // Both key marks are brought up to date here: the challenge tower's directly, the hard tower's
    // within RefreshKeyMarks.
    ShowTowerKeyMark();
    RefreshKeyMarks();
}

void HardTowerViewController::RefreshKeyMarks() {
    const int32_t seconds = game::HardTowerModel::RemainKeyGenTime();
    if (KeyAmount) {
        // The capacity is the current effect of an upgrade, so it is read anew at each refresh
        // instead of being kept.
        KeyAmount->SetText(KeyCounter(game::ZrResource::Value(Types::HardTowerKey),
                                      game::VariousModel::GetMaxHardKeyUpgradable()->EffectLong(), seconds));
    }
    ShowHardKeyMark();
}

void HardTowerViewController::FillRewards(int32_t floor) {
    game::HardTowerDataRow* row = game::HardTowerModel::GetData(floor);
    // A floor without data leaves the labels and objects showing what they showed before.
    if (row == nullptr) {
        return;
    }
    if (SkillBookRewardMin) {
        SkillBookRewardMin->SetText(std::to_string(row->SkillBookRange.Min()));
    }
    if (SkillBookRewardMax) {
        SkillBookRewardMax->SetText(std::to_string(row->SkillBookRange.Max()));
    }
    // This one flag chooses the info block, the title and the source of the amounts, so the three
    // always agree.
    const bool cleared = game::HardTowerModel::IsCleared(floor);
    if (FirstClearRewardInfos) {
        FirstClearRewardInfos->SetActive(!cleared);
    }
    if (MultiClearRewardInfos) {
        MultiClearRewardInfos->SetActive(cleared);
    }
    if (ClearRewardTitle) {
        ClearRewardTitle->SetText(TextManager::Get(cleared ? "RepeatReward" : "TowerClearReward"));
    }
    // Repeat rewards are black gold, so this default stands for a cleared floor; a first clear
    // replaces it with the type in the floor's row.
    Types type = Types::BlackGold;
    if (cleared) {
        if (ClearRewardAmountMin) {
            ClearRewardAmountMin->SetText(std::to_string(row->BlackGoldRange.Min()));
        }
        if (ClearRewardAmountMax) {
            ClearRewardAmountMax->SetText(std::to_string(row->BlackGoldRange.Max()));
        }
    } else {
        if (ClearRewardAmount) {
            ClearRewardAmount->SetText(row->ClearReward.AmountString());
        }
        type = row->ClearReward.Type();
    }
    // A first-clear reward of gems picks the gem icon. A type other than these two gives null, so
    // neither icon is chosen.
    engine::GameObject* shown = type == Types::BlackGold ? ClearRewardBlackGold.Get()
                                : type == Types::Gem     ? ClearRewardGem.Get()
                                                         : nullptr;
    ShowOnly({ClearRewardGem.Get(), ClearRewardBlackGold.Get()}, shown);
}

void HardTowerViewController::OnChallengeButton() {
    const int32_t floor = SelectedFloor();
    // Floors count from 0 here: with a MaxFloor of 100, floor 99 gives 100 >= 100 and passes true,
    // while floor 98 passes false. If the preparation fails, the lobby stays open.
    if (!PrepareChallenge(game::CommonHeader::Tower().HardTowerNeedKey, "NotEnoughHardKey",
                          floor + 1 >= game::HardTowerModel::MaxFloor())) {
        return;
    }
    ScreenChanger::HardTowerBattleEnter(floor);
}

void HardTowerViewController::OnTouchNormalMode() {
    ScreenChanger::HardToNormalTower();
}

void HardTowerViewController::Exit() {
    // The banner is hidden before the change, so it does not stay on over the village.
    game::BannerManager::Hide(kBannerType);
    ScreenChanger::HardTowerToVillage();
}

}  // namespace screens
