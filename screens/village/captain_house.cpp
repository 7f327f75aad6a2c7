/*
 * Handles taps on the captain's house, shows the revive wait on it, and keeps the package button
 * hidden. The house registers itself in Start, and the static door lookup works through that
 * reference. SetTimerVisible refreshes the bar and text once; after that the countdown moves only
 * when UpdateTimer is called.
 */
#include "screens/village/captain_house.h"

#include "engine/text/format.h"
#include "engine/ui/box_collider.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "screens/menu/main_menu.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"

namespace screens {

void CaptainHouse::Start() {
    m_instance = this;
}

void CaptainHouse::OnDestroy() {
    // Another house may have registered since, and its reference must survive this one's end.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void CaptainHouse::OnTouchHouse() {
    const MainMenu* menu = MainMenu::Instance();
    // A missing menu counts as not editing, so only an unfinished tutorial blocks the tap then.
    if (!game::TutorialModel::Finished() || (menu != nullptr && menu->IsEditing)) {
        return;
    }
    if (MainMenu::HasPopup(ui::ZrPopupType::CaptainUpgradePopup)) {
        ui::PopupManager::CreatePopup(ui::ZrPopupType::CaptainUpgradePopup, true, ui::PopupAddType::Overlap);
    } else {
        ui::ToastPopup::Show("Preparing");
    }
}

engine::Vector3 CaptainHouse::GetWorldPositionOfDoor() {
    const CaptainHouse* house = Instance();
    if (house == nullptr || !house->Door) {
        // The zero vector stands for "no door"; callers cannot tell it from a door at the origin.
        return {};
    }
    return house->Door->transform()->Position();
}

float CaptainHouse::TimerFill(float remain, float full) {
    // A wait of zero length gives an empty bar, not a division by zero. 30 s left of 120 fills
    // 0.25; the share is not clamped.
    return full > 0.0f ? remain / full : 0.0f;
}

std::string CaptainHouse::TimerText(float remain) {
    // Fractions are cut, not rounded: 125.9 s becomes 125 and reads "02:05". Minutes do not roll
    // over into hours, so 3600 s reads "60:00".
    const int32_t whole = static_cast<int32_t>(remain);
    return engine::Format("{0:D2}:{1:D2}", whole / 60, whole % 60);
}

void CaptainHouse::SetTimerVisible(bool visible) {
    if (Timer) {
        Timer->SetActive(visible);
    }
    if (Image) {
        Image->SetColor(visible ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::White());
    }
    UpdateTimer();
}

void CaptainHouse::UpdateTimer() {
    const float remain = game::CaptainStatus::Instance().ReviveTime.Value();
    if (TimerProgress) {
        TimerProgress->fillAmount = TimerFill(remain, game::CaptainModel::ReviveTime);
    }
    if (TimerRemainTime) {
        TimerRemainTime->SetText(TimerText(remain));
    }
}

void CaptainHouse::SetReadyForBattle(bool ready) {
    if (ReadyForBattle) {
        ReadyForBattle->SetActive(ready);
    }
}

bool CatPackageButton::CanShow() {
    // No hero package is offered on the button.
    return false;
}

void CatPackageButton::Start() {
    gameObject()->SetActive(false);
    if (Collider) {
        Collider->SetEnabled(false);
    }
}

void CatPackageButton::Show() {
    // CanShow is constantly false, so the button stays as Start left it.
    if (!CanShow()) {
        return;
    }
    gameObject()->SetActive(true);
    if (Collider) {
        Collider->SetEnabled(true);
    }
    IsShowing = true;
}

void CatPackageButton::Hide() {
    if (Collider) {
        Collider->SetEnabled(false);
    }
    gameObject()->SetActive(false);
}

}  // namespace screens
