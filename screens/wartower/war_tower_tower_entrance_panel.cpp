/*
 * Fills the panel for one floor of a tier and keeps its challenge button current through a routine
 * that Show starts and StopCountdown ends. Show sets m_tier and m_floor, which the countdown and
 * the challenge read later, and counts the heroes that decide whether a challenge may start. The
 * m_bIsShowing flag holds the wanted state, not the visible one: Close clears it at once, while
 * the object stays active until the shrinking tween has ended.
 */
#include "screens/wartower/war_tower_tower_entrance_panel.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/routines/waits.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/towers/war_tower_model.h"
#include "screens/changer/screen_changer.h"
#include "screens/wartower/war_tower_countdown.h"
#include "ui/popup/toast_popup.h"

namespace screens {

namespace {

using framework::TextManager;
using game::WarTowerModel;

constexpr std::array<const char*, WarTowerModel::NumberOfTiers> kTierNames{"C", "B", "A", "S", "SS"};
// The widget toolkit's inline colour markup: black, and the end of a colour.
constexpr const char* kBlack = "[000000]";
constexpr const char* kColourEnd = "[-]";

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

std::string WarTowerTowerEntrancePanel::GetTier(int32_t tier) {
    if (tier < 0 || tier >= WarTowerModel::NumberOfTiers) {
        return {};
    }
    return kTierNames[static_cast<size_t>(tier)];
}

void WarTowerTowerEntrancePanel::Show(int32_t tier, int32_t floor) {
    WarTowerModel& model = WarTowerModel::Instance();
    // Looked up before any field or widget is touched, so a missing row leaves the panel as it
    // was.
    game::WarTowerDataRow* row = model.GetData(tier, floor);
    if (row == nullptr) {
        engine::Log::Error("war tower: no floor {} in tier {}", floor + 1, GetTier(tier));
        return;
    }
    m_floor = floor;
    m_tier = tier;
    SetText(Title, engine::Format("{0} F", floor + 1));

    s_instance = this;
    gameObject()->SetActive(true);
    if (Tween) {
        Tween->SetEnabled(true);
        Tween->PlayForward();
    }

    // The current floor is the number of floors cleared. With 3 cleared, floors 0 to 2 show "0"
    // and floor 3 shows the reward from its row.
    const int32_t current = WarTowerModel::GetCurrentFloor(tier).Value();
    SetText(ClearReward, floor < current ? "0" : framework::Util::ToAmountString(row->ClearReward.Value()));
    SetText(TryReward, framework::Util::ToAmountString(row->TryReward.Value()));

    if (LowPerformanceMode) {
        LowPerformanceMode->SetValue(model.LowPerformance());
        LowPerformanceMode->SetCallBack(std::function<bool(bool)>([](bool on) {
            WarTowerModel::Instance().SetLowPerformance(on);
            return on;
        }));
    }
    SetText(ButtonTryCount, TextManager::Get("WarTowerRemainCount", WarTowerModel::RemainCount(tier)));

    // Ends the routine of an earlier Show, or two loops would write the same button. The new one
    // must start after m_tier is set, because WriteButton reads it.
    StopCountdown();
    m_countdown = StartRoutine(CountDown());

    // The panel is reused, so the count starts again from 0; the first lambda picks the heroes of
    // this tier and the second counts them.
    numHeros.SetValue(0);
    game::Hero::IterateOpenedHeros([tier](int32_t /*type*/, int32_t heroTier) { return heroTier == tier; },
                                   [this](int32_t /*type*/, int32_t /*tier*/) { numHeros.Add(1); });
    SetText(EntryHeros, kBlack + TextManager::Get("WarTowerEntryHeros", {GetTier(tier), numHeros.Value()}));
    m_bIsShowing = true;
}

// Writes before it waits, so a change shows within about one step. The loop has no end of its own
// and runs until StopCountdown, called by Show and OnDisable.
engine::Routine WarTowerTowerEntrancePanel::CountDown() {
    while (true) {
        WriteButton();
        co_await engine::WaitForSeconds{kCountdownStep};
    }
}

void WarTowerTowerEntrancePanel::WriteButton() {
    // Without a server clock there is neither a cool-down nor a day to count down to.
    if (!war_tower_countdown::HasServerClock()) {
        SetText(ButtonTitle, TextManager::Get("WarTowerInit"));
        SetText(ButtonTryCount, TextManager::Get("WarTowerRemainCount", 0));
        return;
    }
    if (WarTowerModel::RemainCount(m_tier) > 0) {
        const int32_t left = WarTowerModel::RemainTime(m_tier);
        SetText(ButtonTitle,
                left != 0 ? war_tower_countdown::MinutesSeconds(left) : TextManager::Get("ChallengeRaid"));
        return;
    }
    SetText(ButtonTitle, TextManager::Get("WarTowerInit"));
    // The clock is read again here, after the check above; should it have no time now, the label
    // shows 00:00:00.
    const int32_t day = war_tower_countdown::RemainSecondForNextDay().value_or(0);
    SetText(ButtonTryCount, kBlack + war_tower_countdown::HoursMinutesSeconds(day) + kColourEnd);
}

void WarTowerTowerEntrancePanel::StopCountdown() {
    if (m_countdown.IsRunning()) {
        StopRoutine(m_countdown);
    }
    m_countdown = {};
}

void WarTowerTowerEntrancePanel::Close() {
    // Must come before the tween part: without a tween TweenFinished runs right away and hides the
    // panel only if the flag is already false.
    m_bIsShowing = false;
    if (Tween) {
        Tween->PlayReverse();
    } else {
        TweenFinished();
    }
}

void WarTowerTowerEntrancePanel::TweenFinished() {
    if (!m_bIsShowing) {
        gameObject()->SetActive(false);
    }
}

void WarTowerTowerEntrancePanel::OnTouchChallenge() {
    // Tested first, so the toast appears even when no tries are left or the tier is cooling down;
    // in those two cases with heroes present, a tap does nothing.
    if (numHeros.Value() == 0) {
        ui::ToastPopup::Show("WarTowerNoHero");
        return;
    }
    if (WarTowerModel::RemainCount(m_tier) > 0 && WarTowerModel::RemainTime(m_tier) <= 0) {
        ScreenChanger::EnterWarTowerBattle(m_tier, m_floor);
    }
}

void WarTowerTowerEntrancePanel::OnDestroy() {
    // Destroying an older panel must not clear the pointer to one shown after it.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

}  // namespace screens
