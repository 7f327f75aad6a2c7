/*
 * Connects the lobby to the screen changes and shows the powder exchange. Install registers hooks
 * that show and hide the lobby, swap its widgets for the battle view and shade the backgrounds,
 * and each mode hook ignores views other than the war tower. Show puts the lobby back into its
 * starting state and refreshes the towers and the reward bar, so it can be run on each entry.
 * Tower taps come in through ShowEntrancePanel and go on to the panel.
 */
#include "screens/wartower/war_tower_tower_view_controller.h"

#include <algorithm>

#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_game_modes.h"
#include "game/battle/war_tower_status.h"
#include "screens/changer/mode_screens.h"
#include "screens/changer/screen_changer.h"
#include "screens/menu/main_menu_modes.h"
#include "ui/popup/confirm_popup.h"

namespace screens {

void WarTowerTowerViewController::OnDestroy() {
    // The hooks capture a bare this, so they have to go before the controller does, or a later
    // screen change would call into a destroyed object.
    m_installed.RemoveAll();
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void WarTowerTowerViewController::Install() {
    // The first controller installed stays the shared one for as long as it lives.
    if (!s_instance) {
        s_instance = this;
    }
    // Lets Install run again without each hook being registered twice.
    m_installed.RemoveAll();
    m_installed +=
        MainMenuModes::Instance().enterWarTowerLobby.Install([] { ScreenChanger::EnterWarTowerLobby(); });
    ModeScreens& screens = ModeScreens::Instance();
    m_installed += screens.showLobby.Install([this](ModeView view) {
        if (view == ModeView::WarTower) {
            // The village and the menu under the lobby neither draw nor take touches.
            ScreenChanger::SetMainPartVisible(false);
            Show();
        }
    });
    m_installed += screens.hideLobby.Install([this](ModeView view) {
        if (view == ModeView::WarTower) {
            gameObject()->SetActive(false);
            ScreenChanger::SetMainPartVisible(true);
        }
    });
    m_installed += screens.enterBattleView.Install([this](ModeView view) {
        if (view == ModeView::WarTower && Lobby) {
            // Hides only the lobby's widgets; the root stays active because the backgrounds hang
            // from it.
            Lobby->SetActive(false);
        }
    });
    m_installed += screens.leaveBattleView.Install([this](ModeView view) {
        if (view == ModeView::WarTower && Lobby) {
            Lobby->SetActive(true);
        }
    });
    m_installed += screens.setBattleBackground.Install([this](ModeView view, bool battle) {
        if (view == ModeView::WarTower) {
            SetBackground(battle ? 1.0f : kDimmed);
        }
    });
}

void WarTowerTowerViewController::SetBackground(float shade) {
    const engine::Color color(shade, shade, shade, 1.0f);
    for (const engine::Ref<engine::Sprite>& bg : {BG1, BG2}) {
        if (bg) {
            bg->SetColor(color);
        }
    }
}

void WarTowerTowerViewController::Hold(battleview::WarTowerBattleViewController* inGame) {
    InGame = inGame;
    // Taken from the battle controller so that both fields change together; passing null lets go
    // of both.
    CameraWork = inGame != nullptr ? inGame->CameraWork.Get() : nullptr;
}

void WarTowerTowerViewController::Show() {
    gameObject()->SetActive(true);
    if (Lobby) {
        Lobby->SetActive(true);
    }
    if (EntrancePanel) {
        if (EntrancePanel->Tween) {
            // Puts the panel back to its small start size in case the lobby was left while it was
            // open, so that it does not appear at full size next time.
            EntrancePanel->transform()->SetLocalScale(EntrancePanel->Tween->from);
        }
        // Deactivating the panel also ends its countdown through OnDisable.
        EntrancePanel->gameObject()->SetActive(false);
    }
    if (BGArea) {
        BGArea->transform()->SetLocalPosition({0, 0, 0});
    }
    SetBackground(kDimmed);
    for (int32_t tier = 0; tier < game::WarTowerModel::NumberOfTiers; ++tier) {
        if (const engine::Ref<WarTowerTowerView>& tower = Towers[static_cast<size_t>(tier)]) {
            tower->Set(tier);
        }
    }
    if (CameraWork) {
        CameraWork->transform()->SetLocalPosition({0, 0, 0});
    }
    UpdateReward();
}

void WarTowerTowerViewController::ShowEntrancePanel(int32_t tier, int32_t floor) {
    if (EntrancePanel) {
        EntrancePanel->Show(tier, floor);
    }
}

void WarTowerTowerViewController::UpdateReward() {
    const int32_t powder = game::WarTowerStatus::Instance().RedStonePowder.Value();
    const int32_t need = game::CommonHeader::WarTower().RewardNeed.Value();
    if (RewardProgress) {
        // Powder 30 of 120 fills 0.25 of the bar, and 150 of 120 is held at 1 so the fill stays
        // inside the frame. A need of 0 or less counts as full, which also avoids dividing by
        // zero.
        const float fill =
            need > 0 ? std::min(static_cast<float>(powder) / static_cast<float>(need), 1.0f) : 1.0f;
        RewardProgress->transform()->SetLocalScale({fill, 1.0f, 1.0f});
    }
    if (RewardAmount) {
        RewardAmount->SetText(engine::Format("{0}/{1}", powder, need));
    }
    if (CanTakeReward) {
        // Having exactly the needed amount is enough. The two tests are opposites, so the button
        // and its gray face are never active together.
        CanTakeReward->SetActive(powder >= need);
    }
    if (CanNotTakeReward) {
        CanNotTakeReward->SetActive(powder < need);
    }
}

void WarTowerTowerViewController::OnTouchTakeReward() {
    // The exchange comes before the refresh, so the bar and the button show the powder that is
    // left, and the popup then tells the amount gained.
    const int64_t gained = game::WarTowerModel::ExchangePowder();
    UpdateReward();
    ui::ConfirmPopup::ShowRaw(framework::TextManager::Get("WarTowerRewardGain", gained), nullptr);
}

void WarTowerTowerViewController::OnTouchExit() {
    ScreenChanger::ExitWarTowerLobby();
}

}  // namespace screens
