/*
 * Builds both tower lobbies in code under the scene's root and hands them back hidden.
 * BuildTowerLobbies registers the row templates, makes the common screen panel, then runs one
 * builder per tower; each builder calls BuildShared for the common widgets and adds its own
 * counters, rewards and mode button. The widgets are stored in the lobby's fields, through which
 * Layout and Show reach them later. Horizontal places are measured from half the scene's width,
 * worked out from the screen ratio as the lobbies are built.
 */
#include "screens/towers/tower_lobby_layout.h"

#include <string>

#include "engine/scene/templates.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_challenge_tower.h"
#include "screens/ranking/lobby_rank_banner.h"
#include "screens/ranking/rank_banner_layout.h"
#include "screens/scene/scene_root.h"
#include "screens/towers/hard_tower_view_controller.h"
#include "screens/towers/tower_lobby_parts.h"
#include "screens/towers/tower_screen_links.h"
#include "screens/towers/training_tower_view_controller.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popups/list_layout.h"

namespace screens {

namespace {

namespace dialog = ui::dialog;
using tower_lobby_parts::kTopY;
using tower_lobby_parts::Outlined;

// Over the main screen's menu (depth 10 on the same layer), under the tower battles' figures.
constexpr const char* kTowerLayer = "OverSkeleton";
constexpr int kTowerDepth = 20;

// Each path is used twice, to register the row's template and as the list's cellTemplate, and both
// uses must name the same one.
constexpr const char* kTrainingRow = "Prefab/Tower/TrainingTowerCell";
constexpr const char* kHardRow = "Prefab/Tower/HardTowerCell";
constexpr int kRowWidth = 320;
constexpr int kRowHeight = 150;
// 20 wider than a row; at 540 high the list has room for 3.6 rows of 150.
constexpr int kListWidth = 340;
constexpr int kListHeight = 540;
constexpr float kListY = -30.0f;
constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 540;
// Shared by the caption, the icon and the range of WinRange, which keeps them on one line.
constexpr float kWinRangeY = 160.0f;
constexpr int kIconSize = 44;
// Room the exit button takes at the top left, and both counters at the top right.
constexpr float kTitleMargin = 215.0f;
constexpr float kCountersWidth = 510.0f;
const engine::Color kMaxColor{1.0f, 0.85f, 0.2f, 1.0f};
// The rank banner under the floor list, left of the info panel.
constexpr float kRankBannerX = -300.0f;
constexpr float kRankBannerY = -300.0f;

engine::GameObject* Icon(engine::GameObject* parent, const char* name, const char* sprite, float x, float y,
                         int size = kIconSize) {
    return dialog::Icon(parent, name, sprite, x, y, size, size, 6)->gameObject();
}

// A "MAX" mark beside a counter or on a button.
engine::GameObject* MaxMark(engine::GameObject* parent, const char* name, float x, float y) {
    engine::Label* label = Outlined(parent, name, x, y, 90, 34, 24, "TowerKeyMax");
    label->SetColor(kMaxColor);
    // Starts hidden; the lobby's full-mark methods switch it on once the keys held reach the
    // capacity.
    label->gameObject()->SetActive(false);
    return label->gameObject();
}

// "min ~ max" at y in the panel, written into the two labels.
void Range(engine::GameObject* parent, float y, engine::Ref<engine::Label>& min,
           engine::Ref<engine::Label>& max) {
    // The three labels meet edge to edge around their centres: min covers -15 to 95, the tilde 95
    // to 125 and max 125 to 235.
    min = dialog::DarkLabel(parent, "Min", 40, y, 110, 40, 28);
    dialog::DarkLabel(parent, "Tilde", 110, y, 30, 40, 28)->SetText("~");
    max = dialog::DarkLabel(parent, "Max", 180, y, 110, 40, 28);
}

// What every win of the floor brings, at the panel's top: its caption, its icon and "min ~ max".
void WinRange(engine::GameObject* panel, const std::string& name, const char* captionKey, const char* icon,
              engine::Ref<engine::Label>& min, engine::Ref<engine::Label>& max) {
    dialog::DarkLabel(panel, name + "Caption", -140, kWinRangeY, 220, 40, 26, captionKey);
    Icon(panel, (name + "Icon").c_str(), icon, -20, kWinRangeY);
    // The range gets an object of its own at the line's height, so Range is called with y 0 inside
    // it.
    engine::GameObject* range = engine::GameObject::Create(name, panel);
    range->transform()->SetLocalPosition({0, kWinRangeY, 0});
    Range(range, 0, min, max);
}

template <typename Cell>
void RegisterRow(const char* path) {
    // The builder runs on the root of a new row: it adds the cell component and fills the fields
    // that TowerCellView::Draw writes to. Floor text, pictures and colours follow when the cell's
    // data is updated.
    engine::Templates::Register(path, [](engine::GameObject& root) {
        engine::GameObject* content = ui::layout::CellBody(root, kRowWidth, kRowHeight, "frame_dark");
        auto* cell = root.AddComponent<Cell>();
        cell->BG = dialog::Icon(content, "BG", Cell::RowSpriteName(), -70, 0, 130, 130, 4);
        cell->Floor = Outlined(content, "Floor", 80, 0, 150, 70, 44);
        // Despite its name the arrow is a tinted frame as large as the whole row, sliced so that
        // its border is not stretched with it.
        engine::Sprite* arrow =
            dialog::Icon(content, "SelectedArrow", "frame_light", 0, 0, kRowWidth, kRowHeight, 3);
        arrow->type = engine::SpriteType::Sliced;
        arrow->SetColor(kMaxColor);
        cell->SelectedArrow = arrow->gameObject();
        // The click handler keeps a Ref to the cell and tests it, so a click after the cell is
        // gone does nothing.
        engine::Ref<Cell> self(cell);
        root.AddComponent<ui::ZrButton>()->onClick.Add(
            [self] {
                if (self) {
                    self->OnTouch();
                }
            },
            "OnTouch");
    });
}

// What the two lobbies share, built onto the lobby's object.
struct SharedParts {
    // The objects the per-tower builders hang their own widgets on; group and keys are also kept
    // in the lobby, as Group and Keys.
    engine::GameObject* group;
    engine::GameObject* panel;
    engine::GameObject* keys;
    engine::GameObject* buttons;
};

SharedParts BuildShared(TowerLobbyBase& lobby, engine::GameObject* sceneRoot, const char* rowTemplate,
                        const char* keySprite, const char* needKeySprite) {
    engine::GameObject* object = lobby.gameObject();
    // Half the scene's width in scene units, with x 0 at the centre: a ratio of 1.6 gives 0.8
    // times the scene's height, and the left edge lies at -halfWidth.
    const float halfWidth = kSceneHeight * TowerLobbyBase::ScreenRatio() / 2;
    // The background hangs on the lobby's object and not on Group, so hiding Group leaves it in
    // place.
    lobby.BG = tower_lobby_parts::Cover(object, "BG", sceneRoot, dialog::kAtlas, "bg_tower");

    auto* group = engine::GameObject::Create("Group", object);
    lobby.Group = group;
    // The title between the exit button and the counters (hidden on narrow screens).
    const float titleLeft = -halfWidth + kTitleMargin;
    // Must use the same bound as TowerLobbyBase::Layout, which hides the keys below it. The title
    // is then 2 * halfWidth - 235 wide instead of 2 * halfWidth - 725, and its centre moves from
    // -147.5 to 97.5.
    const float titleRight = TowerLobbyBase::ScreenRatio() < TowerLobbyBase::kMediumRatio
                                 ? halfWidth - 20
                                 : halfWidth - kCountersWidth;
    lobby.Title = Outlined(group, "Title", (titleLeft + titleRight) / 2, kTopY,
                           static_cast<int>(titleRight - titleLeft), 56, 38);
    // The handlers here capture the lobby by reference; their buttons sit below the lobby's own
    // object and so belong to its tree.
    tower_lobby_parts::ExitButton(
        group, halfWidth, [&lobby] { lobby.Exit(); }, "Exit");

    auto* keys = engine::GameObject::Create("Keys", group);
    keys->transform()->SetLocalPosition({halfWidth - 190, kTopY, 0});
    Icon(keys, "KeyIcon", keySprite, -90, 0);
    lobby.KeyAmount = Outlined(keys, "KeyAmount", 30, 0, 180, 44, 28);
    lobby.Keys = keys;

    ui::layout::ListSpec list;
    list.name = "TowerList";
    // Half the list's width is added because x is its centre: the left edge ends up 30 from the
    // screen's left edge.
    list.x = -halfWidth + 30 + static_cast<float>(kListWidth) / 2;
    list.y = kListY;
    list.width = kListWidth;
    list.height = kListHeight;
    list.cellWidth = kRowWidth;
    list.cellHeight = kRowHeight;
    list.cellTemplate = rowTemplate;
    lobby.TowerGrid = ui::layout::MakeList(group, list);

    auto* panel = engine::GameObject::Create("InfoPanel", group);
    // The same reckoning from the right: the centre lies at halfWidth - 320, which leaves 40
    // between the panel and the screen's edge.
    panel->transform()->SetLocalPosition({halfWidth - 40 - static_cast<float>(kPanelWidth) / 2, kListY, 0});
    engine::Sprite* frame = dialog::Icon(panel, "Frame", "panel", 0, 0, kPanelWidth, kPanelHeight, 1);
    frame->type = engine::SpriteType::Sliced;
    lobby.InfoPanel = panel;
    lobby.FloorLabel = dialog::DarkLabel(panel, "FloorLabel", 0, 225, 300, 56, 40);
    lobby.ClearRewardTitle = dialog::DarkLabel(panel, "ClearRewardTitle", 0, 80, 460, 40, 28);

    lobby.LowPerformanceMode =
        dialog::CheckBox(panel, "LowPerformanceMode", -120, -95, "TowerLowPerformance");
    // Repeat and auto stand one above the other, as BindOptions lets at most one of them be
    // switched on by touch.
    lobby.RepeatMode = dialog::CheckBox(panel, "RepeatMode", 150, -95, "RepeatModeTitle");
    lobby.AutoMode = dialog::CheckBox(panel, "AutoMode", 150, -150, "AutoModeTitle");

    auto* buttons = engine::GameObject::Create("Buttons", panel);
    // The two buttons are 240 wide and centred at -130 and 130, which leaves a gap of 20 between
    // them.
    buttons->transform()->SetLocalPosition({0, -220, 0});
    engine::GameObject* challenge =
        dialog::Button(buttons, "ChallengeButton", "button_green", "TowerChallenge", 130, 0,
                       [&lobby] { lobby.OnChallengeButton(); }, "OnChallengeButton",
                       {.width = 240,
                        .height = 76,
                        .captionWidth = 140,
                        .captionHeight = 52,
                        .fontSize = 28,
                        .outline = dialog::kButtonOutline})
            ->gameObject();
    // Relies on the button's caption being a child named Label; the result is used without a test.
    // Moved 30 left, the caption covers -100 to 40, the key icon 46 to 78 and the price 78 to 114,
    // all inside the button's half width of 120.
    engine::GameObject* caption = challenge->transform()->Find("Label")->gameObject();
    caption->transform()->SetLocalPosition({-30, 0, 0});
    Icon(challenge, "NeedKeyIcon", needKeySprite, 62, 0, 32);
    lobby.NeedKeyAmount = Outlined(challenge, "NeedKeyAmount", 96, 0, 36, 40, 26);
    return {group, panel, keys, buttons};
}

// The mode button's face, with the other tower's full-key mark on it.
engine::GameObject* ModeButton(engine::GameObject* buttons, const char* caption, std::function<void()> action,
                               const char* actionName) {
    // Only the button is made here; the caller puts the mark on the object returned, because each
    // lobby keeps it in a different field.
    return dialog::Button(buttons, "ModeButton", "button_blue", caption, -130, 0, std::move(action),
                          actionName,
                          {.width = 240,
                           .height = 76,
                           .captionWidth = 216,
                           .captionHeight = 52,
                           .fontSize = 26,
                           .outline = dialog::kButtonOutline})
        ->gameObject();
}

void BuildTraining(TrainingTowerViewController& lobby, engine::GameObject* sceneRoot) {
    // Has to run first: the keys, the panel, the buttons and the price label used below are made
    // there.
    SharedParts parts = BuildShared(lobby, sceneRoot, kTrainingRow, "ui_tower_key", "ui_tower_key");
    // The mark for this tower's own keys sits under the counter, and the hard tower's goes on the
    // mode button; BuildHard has the two the other way round.
    lobby.NormalMax = MaxMark(parts.keys, "NormalMax", 30, -36);
    // The price is written once, from the balance data, as the lobby itself never writes this
    // label.
    lobby.NeedKeyAmount->SetText(std::to_string(game::CommonHeader::Tower().NeedKey.Amount()));
    engine::GameObject* panel = parts.panel;
    WinRange(panel, "RuneReward", "TowerRunes", "ui_rune", lobby.RuneRewardMin, lobby.RuneRewardMax);
    // The three icons share one spot, so at most one should be visible at a time; ShowOnly in the
    // base hides the others before it shows one.
    lobby.ClearRewardGold = Icon(panel, "ClearRewardGold", "Gold", -60, 30);
    lobby.ClearRewardGem = Icon(panel, "ClearRewardGem", "Gem", -60, 30);
    lobby.ClearRewardSoul = Icon(panel, "ClearRewardSoul", "SoulStone", -60, 30);
    lobby.ClearRewardAmount = dialog::DarkLabel(panel, "ClearRewardAmount", 50, 30, 180, 44, 30);
    engine::GameObject* mode = ModeButton(
        parts.buttons, "TowerHardMode", [&lobby] { lobby.OnTouchHardMode(); }, "OnTouchHardMode");
    lobby.HardMax = MaxMark(mode, "HardMax", 84, 38);
    // Hung on the group, so the banner hides together with the rest of the lobby. Only this
    // builder sets RankingUpdate.
    lobby.RankingUpdate = BuildLobbyRankBanner(parts.group, kRankBannerX, kRankBannerY);
}

void BuildHard(HardTowerViewController& lobby, engine::GameObject* sceneRoot) {
    SharedParts parts = BuildShared(lobby, sceneRoot, kHardRow, "ui_hard_tower_key", "ui_hard_tower_key");
    lobby.HardMax = MaxMark(parts.keys, "HardMax", 30, -36);
    lobby.NeedKeyAmount->SetText(std::to_string(game::CommonHeader::Tower().HardTowerNeedKey.Amount()));
    auto* blackGold = engine::GameObject::Create("BlackGold", parts.group);
    const float halfWidth = kSceneHeight * TowerLobbyBase::ScreenRatio() / 2;
    // 280 to the left of the keys: this counter's label ends at halfWidth - 350, and the key icon
    // begins at halfWidth - 302.
    blackGold->transform()->SetLocalPosition({halfWidth - 470, kTopY, 0});
    Icon(blackGold, "BlackGoldIcon", "BlackGold", -90, 0);
    lobby.BlackGoldAmount = Outlined(blackGold, "BlackGoldAmount", 30, 0, 180, 44, 28);
    lobby.BlackGold = blackGold;

    engine::GameObject* panel = parts.panel;
    WinRange(panel, "SkillBookReward", "TowerSkillBookReward", "ui_skill_book", lobby.SkillBookRewardMin,
             lobby.SkillBookRewardMax);
    // Both icons share one spot here too, so a floor's reward should show one of them.
    lobby.ClearRewardGem = Icon(panel, "ClearRewardGem", "Gem", -60, 30);
    lobby.ClearRewardBlackGold = Icon(panel, "ClearRewardBlackGold", "BlackGold", -60, 30);
    // Two parents for the reward's amount, so that a single number or a range can be shown by
    // switching one object. This one stays at the panel's origin, which puts its label at 50, 30
    // as in the training lobby.
    auto* first = engine::GameObject::Create("FirstClearRewardInfos", panel);
    lobby.ClearRewardAmount = dialog::DarkLabel(first, "ClearRewardAmount", 50, 30, 180, 44, 30);
    lobby.FirstClearRewardInfos = first;
    auto* multi = engine::GameObject::Create("MultiClearRewardInfos", panel);
    // With this offset the range's labels are centred at 0, 70 and 140 in the panel, to the right
    // of the icon at -60.
    multi->transform()->SetLocalPosition({-40, 30, 0});
    Range(multi, 0, lobby.ClearRewardAmountMin, lobby.ClearRewardAmountMax);
    lobby.MultiClearRewardInfos = multi;
    engine::GameObject* mode = ModeButton(
        parts.buttons, "TowerNormalMode", [&lobby] { lobby.OnTouchNormalMode(); }, "OnTouchNormalMode");
    // Here the normal tower's full mark goes on the button that leads to it, while HardMax sits at
    // the counter.
    lobby.NormalMax = MaxMark(mode, "NormalMax", 84, 38);
}

template <typename Lobby>
Lobby* MakeLobby(engine::GameObject* screen, const char* name) {
    // Each lobby gets an object of its own below the screen, so one can be active while the other
    // is hidden.
    auto* object = engine::GameObject::Create(name, screen);
    return object->AddComponent<Lobby>();
}

}  // namespace

TowerLobbies BuildTowerLobbies(engine::GameObject* sceneRoot) {
    // Both templates are registered before any list that names their paths is built.
    RegisterRow<TrainingTowerCell>(kTrainingRow);
    RegisterRow<HardTowerCell>(kHardRow);
    auto* screen = engine::GameObject::Create("TowerScreen", sceneRoot);
    auto* panel = screen->AddComponent<engine::Panel>();
    // One panel carries the depth and the sorting layer for both lobbies.
    panel->SetDepth(kTowerDepth);
    panel->sortingLayerName = kTowerLayer;
    TowerLobbies lobbies;
    lobbies.screen = screen;
    lobbies.training = MakeLobby<TrainingTowerViewController>(screen, "TrainingTowerLobby");
    BuildTraining(*lobbies.training, sceneRoot);
    lobbies.hard = MakeLobby<HardTowerViewController>(screen, "HardTowerLobby");
    BuildHard(*lobbies.hard, sceneRoot);
    const float ratio = TowerLobbyBase::ScreenRatio();
    for (TowerLobbyBase* lobby :
         {static_cast<TowerLobbyBase*>(lobbies.training), static_cast<TowerLobbyBase*>(lobbies.hard)}) {
        // Comes after the builders, because Layout skips widgets that are not set: called earlier,
        // it would leave the panel, the background and the keys unchanged without any sign of it.
        lobby->Layout(ratio);
        // Hidden until Show activates the lobby, after its title, rows and selection have been
        // filled in.
        lobby->gameObject()->SetActive(false);
    }
    // Added last, when both lobbies exist and can be handed to it.
    auto* links = screen->AddComponent<TowerScreenLinks>();
    links->Training = lobbies.training;
    links->Hard = lobbies.hard;
    return lobbies;
}

}  // namespace screens
