/*
 * Builds the raid lobby's object tree in code and wires its controls to the view controller.
 * Everything hangs under one root that starts hidden: the background directly, the lobby's texts
 * and buttons in an inner group, and the battle screen, if one is given, beside that group. This
 * split lets the battle replace the group while root and background stay. The click handlers hold
 * plain pointers to components living on an ancestor of the control.
 */
#include "screens/raid/world_raid_lobby_layout.h"

#include <string>

#include "battleview/towers/tower_battle_layout.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "screens/raid/world_raid_entrance_button.h"
#include "screens/raid/world_raid_view_controller.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "screens/ranking/rank_banner_layout.h"
#include "ui/popup/dialog_layout.h"
#include "ui/widgets/zr_button.h"

namespace screens {

namespace {

using battleview::LayoutChild;
using battleview::LayoutText;
using ui::dialog::kAtlas;

// Over the dungeon half's own panels, under the raid's battle screen.
constexpr int kLobbyDepth = 35;
constexpr float kButtonsX = -500.0f;
constexpr float kButtonsTop = 110.0f;
// The step exceeds the button height of 80 by 20, which is the gap between two dragon buttons.
constexpr float kButtonsStep = 100.0f;
constexpr int kDragonButtonWidth = 200;
constexpr int kDragonButtonHeight = 80;
constexpr float kBottomY = -300.0f;
// The bottom row: two buttons (190 wide) and the two switches (280 wide, their marks at the left).
constexpr float kRewardInfoX = -430.0f;
// 205 to the right of the reward info button; with buttons 190 wide that leaves a gap of 15.
constexpr float kRankersX = -225.0f;
constexpr float kLowPerformanceX = 40.0f;
constexpr float kRepeatX = 340.0f;
constexpr int kCharacterHeight = 72;
// The rank banner between the character text and the dragon.
constexpr float kRankBannerX = 120.0f;
constexpr float kRankBannerY = 60.0f;

// Builds the button of one dragon. The number chooses the object's name, its picture and its place
// in the column: kind 0 stands at y 110, kind 1 at 10, kind 2 at -90. A picture named
// "ui_raid_button_" plus the number has to exist in the atlas for each kind.
WorldRaidEntranceButton* DragonButton(engine::GameObject* parent, int32_t kind) {
    auto* root = LayoutChild(parent, "RaidButton" + std::to_string(kind), kButtonsX,
                             kButtonsTop - kButtonsStep * static_cast<float>(kind));
    auto* button = root->AddComponent<WorldRaidEntranceButton>();
    // One look for the open and the closed face, so the button keeps its size and place when its
    // state changes.
    const ui::dialog::FaceLook look{.width = kDragonButtonWidth, .height = kDragonButtonHeight};
    button->Enabled = ui::dialog::Button(
                          root, "Enabled", "ui_raid_button_" + std::to_string(kind), {}, 0, 0,
                          [button] { button->OnTouch(); }, "OnTouch", look)
                          ->gameObject();
    button->Disabled = ui::dialog::Face(root, "Disabled", "button_gray", {}, 0, 0, look);
    button->TakeRewardButton =
        ui::dialog::Button(root, "TakeRewardButton", "button_green", "RaidTakeReward", 160, 0,
                           [button] { button->OnTouchTakeReward(); }, "OnTouchTakeReward",
                           {.width = 120,
                            .height = 48,
                            .captionWidth = 110,
                            .captionHeight = 40,
                            .fontSize = 20,
                            .depth = 3})
            ->gameObject();
    // This label and the next share one spot, since next week's dragon and a raid being counted
    // are states that exclude each other.
    button->NextWeekLabel = LayoutText(root, "NextWeekLabel", 0, 0, 180, 24, "RaidNextWeek")->gameObject();
    button->Calculating = LayoutText(root, "Calculating", 0, 0, 180, 24, "RaidCalculating")->gameObject();
    // Shown only for a reward to take (SetHasReward).
    button->TakeRewardButton->SetActive(false);
    // Gives the button a definite state from the start: closed, with both labels hidden, until the
    // lobby sets another.
    button->SetDisabled();
    return button;
}

}  // namespace

// The battle object may be null, and then the lobby is built without a battle screen. Otherwise it
// is moved under the lobby's root and shares its visibility.
WorldRaidViewController* BuildWorldRaidLobby(engine::GameObject* parent, engine::GameObject* battle) {
    auto* root = LayoutChild(parent, "WorldRaidLobby");
    root->AddComponent<engine::Panel>()->SetDepth(kLobbyDepth);
    root->SetActive(false);
    auto* lobby = root->AddComponent<WorldRaidViewController>();
    // A child of the root and not of the group, so it stays visible behind the battle when the
    // group is hidden.
    auto* bg = LayoutChild(root, "BG")->AddComponent<engine::Sprite>();
    bg->SetSprite(kAtlas, "bg_raid");
    bg->SetDimensions(1280, 720);
    bg->SetDepth(0);
    lobby->BG = bg;

    // Whatever has to vanish during a battle belongs in this group. Loby and LobbyPanel both point
    // to it, so switching either one switches the same object.
    auto* group = LayoutChild(root, "Loby");
    lobby->Loby = group;
    lobby->LobbyPanel = group;
    lobby->NickName = LayoutText(group, "NickName", -440, 310, 360, 28);
    // The server's text, drawn as written.
    lobby->NickName->SetSupportEncoding(false);
    lobby->Score = LayoutText(group, "Score", -440, 272, 360, 26);
    lobby->Ranking = LayoutText(group, "Ranking", -440, 236, 360, 24);
    lobby->TryCount = LayoutText(group, "TryCount", -440, 200, 360, 24);
    lobby->RemainTime = LayoutText(group, "RemainTime", 200, 310, 420, 24);
    ui::dialog::Icon(group, "TicketIcon", "ui_worldraid_ticket", 130, 270, 40, 40, 4);
    lobby->RemainTickets = LayoutText(group, "RemainTickets", 230, 270, 160, 26);
    // The controller's array sets how many buttons there are. The index becomes the dragon's
    // number, so the array's order is also the order on screen, from the top down.
    for (size_t kind = 0; kind < lobby->RaidButtons.size(); ++kind) {
        lobby->RaidButtons[kind] = DragonButton(group, static_cast<int32_t>(kind));
    }
    // An empty object that only marks a position; the controller keeps its transform.
    lobby->MonsterPositionGuide = LayoutChild(group, "MonsterPositionGuide", 120, -170)->transform();
    lobby->DragonCharacter = LayoutText(group, "DragonCharacter", 120, 180, 560, 24);
    // Two lines at the font's size.
    lobby->DragonCharacter->SetHeight(kCharacterHeight);
    lobby->EnabledButton = ui::dialog::Button(
                               group, "EnabledButton", "button_green", "ChallengeRaid", 480, -200,
                               [lobby] { lobby->Challenge(); }, "Challenge")
                               ->gameObject();
    // Same place and caption as the enabled button, so that one can stand in for the other without
    // the layout shifting. This one is a bare face with no action.
    lobby->DisabledButton =
        ui::dialog::Face(group, "DisabledButton", "button_gray", "ChallengeRaid", 480, -200);
    ui::dialog::Button(
        group, "RewardInfoButton", "button_blue", "RaidRewardInfo", kRewardInfoX, kBottomY,
        [lobby] { lobby->RewardInfo(); }, "RewardInfo");
    ui::dialog::Button(
        group, "RankersButton", "button_blue", "RaidRankers", kRankersX, kBottomY,
        [lobby] { lobby->Rankers(); }, "Rankers");
    ui::dialog::Button(
        group, "NickButton", "button_blue", "RaidChangeNick", -250, 310, [lobby] { lobby->ChangeNick(); },
        "ChangeNick");
    lobby->LowPerformanceMode =
        ui::dialog::CheckBox(group, "LowPerformanceMode", kLowPerformanceX, kBottomY, "RaidLowPerformance");
    lobby->RepeatMode = ui::dialog::CheckBox(group, "RepeatMode", kRepeatX, kBottomY, "TowerRepeatMode");
    ui::dialog::LightCaption(*lobby->LowPerformanceMode);
    ui::dialog::LightCaption(*lobby->RepeatMode);
    ui::dialog::Button(
        group, "ExitButton", "button_red", "TowerExit", 560, 250, [lobby] { lobby->Exit(); }, "Exit");

    lobby->RankingUpdate = BuildLobbyRankBanner(group, kRankBannerX, kRankBannerY);

    // Both sides are cast before dividing, as whole numbers would lose the fraction: 1280 by 720
    // gives about 1.78, not 1.
    const float ratio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    lobby->FitScreen(root->transform(), ratio);
    if (battle != nullptr) {
        // Placed under the root but outside the group, so the group can be switched off while the
        // battle shows. The root itself must be active for the battle to be seen.
        battle->transform()->SetParent(root->transform(), false);
        lobby->InGame = battle;
    }
    return lobby;
}

}  // namespace screens
