/*
 * Fills the raid lobby from a shared raid context and follows the player's choice of dragon. Show
 * stores the context, writes the labels, gives each button its state and touches the current
 * raid's button, which leads through OnTouchRaidButton to the figure and the challenge button.
 * Update then rewrites the time left from the stored context. At most one figure is held, and
 * ReturnFigure gives it back on a new choice, on CleanUp and on destruction. Awake registers the
 * lobby, so that static callers such as UpdateNick can find it.
 */
#include "screens/raid/world_raid_view_controller.h"

#include <iterator>
#include <utility>

#include "battleview/raid/world_raid_result.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/balance/various_model.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_context.h"
#include "game/battle/raid/world_raid_model.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/items/equipment_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/raid/world_raid_entrance_button.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/change_nick_name_popup.h"
#include "ui/popups/raid_reward_info_popup.h"
#include "ui/popups/ranking_popup.h"
#include "ui/units/ask_inventory_popup.h"

namespace screens {

namespace {

// Below this width / height the backdrop spans its target and overhangs its top.
constexpr float kNarrowScreen = 1.6f;
constexpr float kOverhangAbove = 275.0f;
struct ScaleStep {
    float below;
    float scale;
};
// Must stay in ascending order: LobbyScale takes the first step whose bound lies above the ratio,
// and FitScreen reads the last bound as the widest screen that is still scaled.
constexpr ScaleStep kScaleSteps[] = {{1.5f, 0.7f}, {1.6f, 0.8f}, {1.7f, 0.9f}};

engine::Ref<WorldRaidViewController>& Made() {
    static engine::Ref<WorldRaidViewController> made;
    return made;
}

// Like SetText below, skips a reference that is not set, so a layout may leave out a part without
// its callers checking.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

WorldRaidViewController* WorldRaidViewController::Instance() {
    return Made().Get();
}

void WorldRaidViewController::Awake() {
    Made() = this;
}

void WorldRaidViewController::OnDestroy() {
    ReturnFigure();
}

float WorldRaidViewController::LobbyScale(float screenRatio) {
    for (const ScaleStep& step : kScaleSteps) {
        if (screenRatio < step.below) {
            return step.scale;
        }
    }
    return 1.0f;
}

// The two adjustments have separate limits: at 1.65 the panel is scaled to 0.9 while the backdrop
// keeps its anchors; at 1.33 the panel gets 0.7 and the backdrop is stretched as well.
void WorldRaidViewController::FitScreen(engine::Transform* target, float screenRatio) {
    if (LobbyPanel && screenRatio < kScaleSteps[std::size(kScaleSteps) - 1].below) {
        const float scale = LobbyScale(screenRatio);
        LobbyPanel->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (!BG || target == nullptr || screenRatio >= kNarrowScreen) {
        return;
    }
    engine::Sprite& bg = *BG;
    // The aspect is freed first, so that the height the two anchors give does not pull the width
    // along with it.
    bg.keepAspectRatio = engine::KeepAspect::Free;
    bg.bottomAnchor.Set(target, 0.0f, 0.0f);
    bg.topAnchor.Set(target, 1.0f, kOverhangAbove);
    bg.UpdateAnchors();
}

// Nothing caps held at capacity: 12 tickets with room for 10 read as 12/10.
std::string WorldRaidViewController::TicketText(int64_t held, int64_t capacity) {
    return framework::Util::ToAmountString(held) + "/" + std::to_string(capacity);
}

void WorldRaidViewController::Show(std::shared_ptr<game::WorldRaidContext> context) {
    if (!context) {
        return;
    }
    // A result panel left open by the last battle is switched off here, or it would still be up
    // when InGame is next shown. The search includes inactive objects, as InGame may be hidden by
    // now.
    if (InGame) {
        if (auto* result = InGame->GetComponentInChildren<battleview::WorldRaidResult>(true)) {
            result->gameObject()->SetActive(false);
        }
    }
    framework::SubServer* session = framework::SubServer::Instance();
    SetText(NickName, session != nullptr ? session->NickName().value_or(std::string()) : std::string());
    SetText(Score,
            framework::TextManager::Get("ScorePoint", framework::Util::ToAmountString(context->TotalScore)));
    SetText(Ranking, framework::TextManager::Get("Rank", context->Ranking));
    SetText(TryCount, framework::TextManager::Get("TryCount", context->TryCount));
    // The move empties context, so the labels above read it first and everything below goes
    // through m_raidContext.
    m_raidContext = std::move(context);
    gameObject()->SetActive(true);
    SetShown(Loby, true);
    SetShown(InGame, false);
    // CleanUp returns the figure but leaves the selection. Without this reset, a second visit
    // during the same raid would have its touch dropped as a repeat by OnTouchRaidButton, and no
    // figure would appear.
    m_prevSelectedType = kNoneSelected;
    const game::WorldRaidContext& raid = *m_raidContext;
    for (size_t i = 0; i < RaidButtons.size(); ++i) {
        WorldRaidEntranceButton* button = RaidButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        const auto index = static_cast<int32_t>(i);
        const auto type = static_cast<game::RaidType>(index);
        button->RaidType = index;
        button->SetCallback([this, index] { OnTouchRaidButton(index); });
        // The first match wins, so the running raid stays open even if it also has a reward or is
        // the next one. The callback is set above because OnTouch needs it to choose the dragon.
        if (index == raid.CurrentRaid) {
            button->SetEnabled();
            button->OnTouch();
        } else if (raid.HasReward(type)) {
            button->SetHasReward();
        } else if (raid.IsCalculating(type)) {
            button->SetCalculating();
        } else if (index == raid.NextRaid) {
            button->SetNextWeek();
        } else {
            button->SetDisabled();
        }
    }
    if (BG) {
        BG->SetColor(engine::Color(kDimmed, kDimmed, kDimmed, 1.0f));
    }
    // Written at once, as Update would otherwise leave the previous visit's time on screen for up
    // to half a second.
    m_remainRefresh = 0.0f;
    RefreshRemainTime();
    SetText(RemainTickets, TicketText(game::ZrResource::Value(game::ZrResourceTypes::RaidTicket),
                                      game::VariousModel::GetMaxTicketUpgradable()->EffectLong()));
    if (RankingUpdateAction) {
        // Taken out and cleared before the call, so it runs once and an action stored during the
        // call is kept for the next Show. It runs after the lobby is active, since the banner
        // lives inside it.
        std::function<void()> action = std::move(RankingUpdateAction);
        RankingUpdateAction = nullptr;
        action();
    }
    game::WorldRaidBattleModel& model = game::BattleModel::Raid();
    if (LowPerformanceMode) {
        LowPerformanceMode->SetValue(model.LowPerformance());
        // Both switch callbacks capture nothing and look the model up at each change, so they do
        // not depend on this lobby's lifetime.
        LowPerformanceMode->SetCallBack(std::function<bool(bool)>([](bool on) {
            game::BattleModel::Raid().SetLowPerformance(on);
            return true;
        }));
    }
    if (RepeatMode) {
        RepeatMode->SetValue(model.RepeatMode);
        RepeatMode->SetCallBack(std::function<bool(bool)>([](bool on) {
            game::BattleModel::Raid().RepeatMode = on;
            return true;
        }));
    }
}

// The timer restarts from zero instead of carrying the excess, so a long frame causes one rewrite,
// not several.
void WorldRaidViewController::Update() {
    m_remainRefresh += engine::Time::DeltaTime();
    if (m_remainRefresh >= kRemainRefreshSeconds) {
        m_remainRefresh = 0.0f;
        RefreshRemainTime();
    }
}

// With no context yet, the time left is shown as for 0 seconds.
void WorldRaidViewController::RefreshRemainTime() {
    SetText(RemainTime,
            battleview::WorldRaidResult::RemainTimeText(m_raidContext ? m_raidContext->RemainSeconds() : 0));
}

// Choosing the dragon already shown does nothing, which avoids returning and remaking its figure.
// If no figure can be made, the buttons and the text still follow the choice.
void WorldRaidViewController::OnTouchRaidButton(int32_t type) {
    if (type == m_prevSelectedType) {
        return;
    }
    m_prevSelectedType = type;
    ReturnFigure();
    m_view = game::UnitViewMakers::Current().MakeRaid(static_cast<game::RaidType>(type));
    if (m_view) {
        m_view->SetParent(MonsterPositionGuide.Get());
        m_view->SetPosition({0.0f, 0.0f, 0.0f});
        m_view->SetLocalScale({kFigureScale, kFigureScale, 1.0f});
        m_view->WaitingMotion();
    }
    // Only the running raid can be challenged: with CurrentRaid 2, choosing 2 shows EnabledButton,
    // and choosing 0, 1 or 3 shows DisabledButton.
    const bool open = m_raidContext && type == m_raidContext->CurrentRaid;
    SetShown(EnabledButton, open);
    SetShown(DisabledButton, !open);
    // The type becomes part of the text key, 2 giving Raid2Character, so a value outside the
    // dragons' range leaves the text as it was.
    if (type >= 0 && type < kNoneSelected) {
        SetText(DragonCharacter, framework::TextManager::Get("Raid" + std::to_string(type) + "Character"));
    }
}

// The pointer is dropped after Return, so a later call, such as OnDestroy after CleanUp, does not
// return the same figure twice.
void WorldRaidViewController::ReturnFigure() {
    if (m_view) {
        m_view->Return();
        m_view.reset();
    }
}

void WorldRaidViewController::CleanUp() {
    ReturnFigure();
    // A banner still running is put away, not resumed at the next visit.
    if (LobbyRankBanner* banner = RankingUpdate.Get()) {
        banner->Hide();
    }
    gameObject()->SetActive(false);
}

// The inventory is checked before the ticket, so a player short of both sees the inventory popup.
// The ticket is only checked here, not spent, and the 1 given to NeedTicket must match the 1 given
// to EnterWorldRaidBattle.
void WorldRaidViewController::Challenge() {
    // A full equipment inventory asks for more space instead.
    if (game::EquipmentStatus::InventoryIsFull()) {
        ui::AskInventoryPopup::ShowForEquipment();
        return;
    }
    game::ZrResource price = game::WorldRaidModel::NeedTicket(1);
    if (price.IsEnoughForConsume()) {
        ScreenChanger::EnterWorldRaidBattle(1);
    } else {
        ui::ToastPopup::Show("NotEnoughTicket");
    }
}

void WorldRaidViewController::Exit() {
    ScreenChanger::ExitWorldRaidToLoby();
}

void WorldRaidViewController::RewardInfo() {
    ui::RaidRewardInfoPopup::Show();
}

void WorldRaidViewController::Rankers() {
    ui::RankingPopup::Show();
}

// The popup gets a static function, not this object; UpdateNick looks the lobby up when it is
// called and does nothing without a lobby or a session.
void WorldRaidViewController::ChangeNick() {
    ui::ChangeNickNamePopup::Show(&WorldRaidViewController::UpdateNick);
}

void WorldRaidViewController::UpdateNick() {
    WorldRaidViewController* lobby = Instance();
    framework::SubServer* session = framework::SubServer::Instance();
    if (lobby != nullptr && session != nullptr) {
        SetText(lobby->NickName, session->NickName().value_or(std::string()));
    }
}

}  // namespace screens
