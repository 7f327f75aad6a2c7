/*
 * Works out which two floors a tower offers from the number of floors cleared and writes its
 * labels, colours and countdown. Set must run first: it stores the tier and the two floors that
 * later taps and countdown refreshes use. A tap passes the chosen floor to the lobby controller,
 * which opens the entrance panel.
 */
#include "screens/wartower/war_tower_tower_view.h"

#include <optional>

#include "engine/render/color.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/battle/towers/war_tower_model.h"
#include "screens/wartower/war_tower_countdown.h"
#include "screens/wartower/war_tower_tower_view_controller.h"

namespace screens {

namespace {

using game::WarTowerModel;

const engine::Color kOpenFloor{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kClosedFloor{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kClosedTitle{0.3f, 0.3f, 0.3f, 1.0f};

std::string FloorText(int32_t floor) {
    return engine::Format("{0} F", floor + 1);
}

}  // namespace

void WarTowerTowerView::Set(int32_t tier) {
    m_tier = tier;
    const int32_t current = WarTowerModel::GetCurrentFloor(tier).Value();
    // A finished tier has no row past its last floor: it offers the last one again, and the slot
    // after it stays grey.
    const bool finished = current > 0 && current >= WarTowerModel::GetMaxFloor(tier);
    const bool secondOpen = current > 0 && !finished;
    // With 3 floors cleared the slots hold floors 2 and 3, shown as "3 F" and "4 F". With none
    // cleared they hold 0 and 1, the second closed. A tier with all of 10 floors cleared holds 9
    // and 10, the second closed again.
    if (current > 0) {
        m_curFloor = {current - 1, current};
    } else {
        m_curFloor = {0, 1};
    }
    if (FloorLabel2) {
        FloorLabel2->SetColor(secondOpen ? kOpenFloor : kClosedFloor);
    }
    if (FloorTitle2) {
        FloorTitle2->SetColor(secondOpen ? engine::Color::White() : kClosedTitle);
    }
    if (Floor2Collider) {
        // This is what keeps taps from a closed slot; the gray colours only show it, and
        // OnTouchFloor2 makes no check of its own.
        Floor2Collider->SetEnabled(secondOpen);
    }
    if (FloorLabel1) {
        FloorLabel1->SetText(FloorText(m_curFloor[0]));
    }
    if (FloorLabel2) {
        FloorLabel2->SetText(FloorText(m_curFloor[1]));
    }
    if (FloorTitle1) {
        FloorTitle1->SetText(GetLabelTitle(WarTowerModel::IsRetryFloor(tier, m_curFloor[0])));
    }
    // Written at once, so the labels do not show the previous state until the next fixed step.
    RefreshCountdown();
}

void WarTowerTowerView::OnTouchFloor(int32_t floor) {
    // Looked up at the time of the tap; without a live controller the tap is dropped.
    if (WarTowerTowerViewController* lobby = WarTowerTowerViewController::Instance()) {
        lobby->ShowEntrancePanel(m_tier, floor);
    }
}

std::string WarTowerTowerView::GetLabelTitle(bool isRetry) {
    return framework::TextManager::Get(isRetry ? "ChallengeAgain" : "ChallengeRaid");
}

void WarTowerTowerView::RefreshCountdown() {
    // Without a server clock the model answers no tries; there is no day to count down to.
    if (!war_tower_countdown::HasServerClock()) {
        ShowRemainTime(nullptr);
        return;
    }
    if (WarTowerModel::RemainCount(m_tier) > 0) {
        const int32_t left = WarTowerModel::RemainTime(m_tier);
        if (left == 0) {
            ShowRemainTime(nullptr);
            return;
        }
        const std::string text = war_tower_countdown::MinutesSeconds(left);
        ShowRemainTime(&text);
        return;
    }
    const std::optional<int32_t> day = war_tower_countdown::RemainSecondForNextDay();
    // A wait of 3725 seconds reads "01:02:05"; if the clock has lost its time since the check
    // above, the text is 00:00:00.
    const std::string text = war_tower_countdown::HoursMinutesSeconds(day.value_or(0));
    ShowRemainTime(&text);
}

// A null text hides the labels, any other shows them. The pointer is used only during the call, so
// callers can pass the address of a local string.
void WarTowerTowerView::ShowRemainTime(const std::string* text) {
    for (const engine::Ref<engine::Label>& label : RemainTime) {
        if (!label) {
            continue;
        }
        label->gameObject()->SetActive(text != nullptr);
        if (text != nullptr) {
            label->SetText(*text);
        }
    }
}

}  // namespace screens
