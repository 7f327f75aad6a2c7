/*
 * Assembles the lobby's object tree from small builders, which create widgets under a parent and
 * store them in the public fields of the components that will drive them. BuildWarTowerLobby runs
 * the builders, hides the entrance panel and then the whole lobby, and calls Install last, so the
 * hooks are registered on a fully wired controller. Taps travel from the buttons to the components
 * through lambdas that hold an engine::Ref and test it before the call. Texts that depend on the
 * player's progress are left out here and written when the views are shown.
 */
#include "screens/wartower/war_tower_lobby_layout.h"

#include <string>

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "screens/scene/scene_root.h"
#include "screens/towers/tower_lobby.h"
#include "screens/towers/tower_lobby_parts.h"
#include "screens/wartower/war_tower_tower_view_controller.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

namespace dialog = ui::dialog;
using tower_lobby_parts::kTopY;
using tower_lobby_parts::Outlined;

constexpr const char* kAtlas = "Art/WarTower";
// Tower pictures are 200 wide, so this spacing leaves gaps of 40. Five towers have their centres
// from -480 to 480 and their outer edges at -580 and 580, inside a screen 1280 wide.
constexpr float kTowerSpacing = 240.0f;
constexpr float kTowersY = 20.0f;
constexpr int kTowerWidth = 200;
constexpr int kTowerHeight = 470;
constexpr int kSlotWidth = 170;
constexpr int kSlotHeight = 120;
// Slot heights are measured from the tower's centre. At 120 high, the upper slot covers 30 to 150
// and the lower one -120 to 0, so their tap areas stay 30 apart.
constexpr float kUpperSlotY = 90.0f;
constexpr float kLowerSlotY = -60.0f;
constexpr float kBarY = -300.0f;
constexpr int kBarWidth = 420;
constexpr int kBarHeight = 30;
// The entrance panel draws over the lobby (the tower screen's depth 20).
constexpr int kEntrancePanelDepth = 21;
constexpr int kPanelWidth = 520;
constexpr int kPanelHeight = 560;
// The panel grows from (almost) nothing.
constexpr float kPanelStartScale = 0.01f;
constexpr float kPanelTweenSeconds = 0.2f;

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, float x, float y) {
    auto* child = engine::GameObject::Create(name, parent);
    child->transform()->SetLocalPosition({x, y, 0});
    return child;
}

// A floor slot: its picture taking taps, the floor and its title over it.
struct Slot {
    engine::Sprite* image;
    engine::Label* floor;
    engine::Label* title;
    engine::BoxCollider* collider;
};

// Both labels are children of the picture, so their offsets count from its centre and they move
// with it. The caller copies the returned pointers into the tower view.
Slot FloorSlot(engine::GameObject* tower, const char* name, float y, std::function<void()> touch,
               const char* handler) {
    engine::Sprite* image =
        dialog::Icon(tower, name, "war_tower_floor", 0, y, kSlotWidth, kSlotHeight, 4, kAtlas);
    auto* collider = image->gameObject()->AddComponent<engine::BoxCollider>();
    // No size is given to the collider here; it is left to follow the picture's size.
    image->autoResizeBoxCollider = true;
    image->gameObject()->AddComponent<ui::ZrButton>()->onClick.Add(std::move(touch), handler);
    engine::Label* floor = Outlined(image->gameObject(), "Floor", 0, 22, 150, 48, 36);
    engine::Label* title = Outlined(image->gameObject(), "Title", 0, -28, 160, 36, 24);
    return {image, floor, title, collider};
}

WarTowerTowerView* Tower(engine::GameObject* area, int32_t tier) {
    // Centres the row on the middle one of five tiers: tier 0 lands at -480, tier 2 at 0 and tier
    // 4 at 480. The 2 has to change together with the number of tiers.
    const float x = (static_cast<float>(tier) - 2.0f) * kTowerSpacing;
    auto* object = Child(area, "Tower" + std::to_string(tier), x, kTowersY);
    dialog::Icon(object, "Picture", "war_tower_" + std::to_string(tier), 0, 0, kTowerWidth, kTowerHeight, 2,
                 kAtlas);
    auto* tower = object->AddComponent<WarTowerTowerView>();
    // The tier's letter never changes for a tower, so it is written once here, while the floor
    // labels wait for WarTowerTowerView::Set.
    Outlined(object, "TierName", 0, 200, 120, 50, 40)->SetText(WarTowerTowerEntrancePanel::GetTier(tier));
    // The tap lambdas keep this Ref instead of the raw pointer, so a tap that comes after the view
    // is gone does nothing.
    engine::Ref<WarTowerTowerView> self(tower);
    const Slot upper = FloorSlot(
        object, "Floor2", kUpperSlotY,
        [self] {
            if (self) {
                self->OnTouchFloor2();
            }
        },
        "OnTouchFloor2");
    const Slot lower = FloorSlot(
        object, "Floor1", kLowerSlotY,
        [self] {
            if (self) {
                self->OnTouchFloor1();
            }
        },
        "OnTouchFloor1");
    // The lower slot is slot 1 and shows the lower of the two floors; the upper slot is slot 2.
    // Mixing them up would open the wrong floor, since OnTouchFloor1 and OnTouchFloor2 read fixed
    // places of the view's floor array.
    tower->FloorImage1 = lower.image;
    tower->FloorLabel1 = lower.floor;
    tower->FloorTitle1 = lower.title;
    tower->FloorImage2 = upper.image;
    tower->FloorLabel2 = upper.floor;
    tower->FloorTitle2 = upper.title;
    // Only the upper collider is kept, because the first slot is open in each state of a tier and
    // Set switches taps on and off for the second alone.
    tower->Floor2Collider = upper.collider;
    tower->RemainTime.push_back(Outlined(object, "RemainTime", 0, -170, 180, 40, 28));
    return tower;
}

void RewardBar(WarTowerTowerViewController& lobby, engine::GameObject* group) {
    auto* bar = Child(group, "RewardBar", 0, kBarY);
    dialog::Icon(bar, "Icon", "RedStone", -kBarWidth / 2 - 40, 0, 48, 48, 5, dialog::kAtlas);
    engine::Sprite* frame =
        dialog::Icon(bar, "Frame", "war_tower_bar_frame", 0, 0, kBarWidth, kBarHeight, 3, kAtlas);
    frame->type = engine::SpriteType::Sliced;
    // This holder puts the fill's origin at the bar's left end, x = -210.
    auto* progress = Child(bar, "Progress", -static_cast<float>(kBarWidth) / 2, 0);
    engine::Sprite* fill =
        dialog::Icon(progress, "Fill", "war_tower_bar", 0, 0, kBarWidth, kBarHeight, 4, kAtlas);
    // UpdateReward shows progress by scaling the fill in x. With the pivot on the left the fill
    // grows to the right from a fixed edge; a centred one would grow both ways.
    fill->SetPivot(engine::Pivot::Left);
    lobby.RewardProgress = static_cast<engine::Widget*>(fill);
    lobby.RewardAmount = Outlined(bar, "RewardAmount", 0, 0, 200, 30, 24);
    engine::Ref<WarTowerTowerViewController> self(&lobby);
    // The green button and the gray face share one spot, x = 210 + 120 = 330, and UpdateReward
    // activates one of them at a time. The gray one is given no handler, so it only shows that the
    // powder is short.
    lobby.CanTakeReward = dialog::Button(
                              bar, "CanTakeReward", "button_green", "TakeReward", kBarWidth / 2 + 120, 0,
                              [self] {
                                  if (self) {
                                      self->OnTouchTakeReward();
                                  }
                              },
                              "OnTouchTakeReward")
                              ->gameObject();
    lobby.CanNotTakeReward =
        dialog::Face(bar, "CanNotTakeReward", "button_gray", "TakeReward", kBarWidth / 2 + 120, 0);
}

// Leaves the panel object active; BuildWarTowerLobby hides it once the field is set. Show and the
// countdown fill the labels stored in the panel's fields, while the captions beside them are fixed
// here.
WarTowerTowerEntrancePanel* EntrancePanel(engine::GameObject* group) {
    auto* object = Child(group, "EntrancePanel", 0, 0);
    auto* panel = object->AddComponent<WarTowerTowerEntrancePanel>();
    // Over the towers and their labels.
    object->AddComponent<engine::Panel>()->SetDepth(kEntrancePanelDepth);
    engine::Sprite* frame =
        dialog::Icon(object, "Frame", "panel", 0, 0, kPanelWidth, kPanelHeight, 1, dialog::kAtlas);
    frame->type = engine::SpriteType::Sliced;
    // The panel takes the taps meant for the towers under it.
    frame->gameObject()->AddComponent<engine::BoxCollider>();
    frame->autoResizeBoxCollider = true;
    panel->Title = dialog::DarkLabel(object, "Title", 0, 230, 300, 56, 40);
    dialog::DarkLabel(object, "ClearRewardTitle", -100, 150, 220, 40, 26, "TowerClearReward");
    dialog::Icon(object, "ClearRewardIcon", "war_tower_powder", 30, 150, 40, 40, 4, kAtlas);
    panel->ClearReward = dialog::DarkLabel(object, "ClearReward", 130, 150, 140, 40, 28);
    dialog::DarkLabel(object, "TryRewardTitle", -100, 95, 220, 40, 26, "TowerTryReward");
    dialog::Icon(object, "TryRewardIcon", "war_tower_powder", 30, 95, 40, 40, 4, kAtlas);
    panel->TryReward = dialog::DarkLabel(object, "TryReward", 130, 95, 140, 40, 28);
    panel->EntryHeros = dialog::DarkLabel(object, "EntryHeros", 0, 25, 460, 40, 26);
    // Gets neither a value nor a callback here, because Show sets both from the model each time
    // the panel opens.
    panel->LowPerformanceMode =
        dialog::CheckBox(object, "LowPerformanceMode", -60, -50, "TowerLowPerformance");
    engine::Ref<WarTowerTowerEntrancePanel> self(panel);
    // The caption starts empty: WriteButton puts either the challenge text or a countdown there.
    ui::ZrButton* challenge = dialog::Button(object, "ChallengeButton", "button_green", "", 0, -170,
                                             [self] {
                                                 if (self) {
                                                     self->OnTouchChallenge();
                                                 }
                                             },
                                             "OnTouchChallenge",
                                             {.width = 260,
                                              .height = 96,
                                              .captionWidth = 230,
                                              .captionHeight = 44,
                                              .fontSize = 30,
                                              .outline = dialog::kButtonOutline});
    engine::GameObject* button = challenge->gameObject();
    // Relies on dialog::Button naming its caption child "Label"; the lookup has to follow if that
    // name changes.
    engine::GameObject* caption = button->transform()->Find("Label")->gameObject();
    // Makes room for the try count under the caption. The caption, 44 high, now covers -6 to 38
    // and the count, 32 high, covers -40 to -8, both within the button's 96.
    caption->transform()->SetLocalPosition({0, 16, 0});
    panel->ButtonTitle = caption->GetComponent<engine::Label>();
    panel->ButtonTryCount = dialog::DarkLabel(button, "ButtonTryCount", 0, -24, 230, 32, 22);
    // Sits in the top right corner at x = 260 - 50 = 210 and y = 280 - 40 = 240. At 80 by 60 it
    // ends 10 short of the panel's right and top edges.
    dialog::Button(object, "CloseButton", "button_red", "Close", kPanelWidth / 2 - 50, kPanelHeight / 2 - 40,
                   [self] {
                       if (self) {
                           self->Close();
                       }
                   },
                   "Close",
                   {.width = 80, .height = 60, .captionWidth = 70, .captionHeight = 40, .fontSize = 22});

    auto* tween = object->AddComponent<engine::TweenScale>();
    // Show in the controller also reads this start scale to reset the panel, so both stay in step
    // when it changes. The z scale is 1 at both ends, so only width and height grow.
    tween->from = {kPanelStartScale, kPanelStartScale, 1.0f};
    tween->to = engine::Vector3::One();
    tween->duration = kPanelTweenSeconds;
    tween->ignoreTimeScale = false;
    // Stays off until the panel's Show enables it and plays it forward.
    tween->SetEnabled(false);
    // One callback serves both directions: TweenFinished looks at the showing flag and hides the
    // panel only after a close.
    tween->onFinished.Add(
        [self] {
            if (self) {
                self->TweenFinished();
            }
        },
        "TweenFinished");
    panel->Tween = tween;
    return panel;
}

}  // namespace

WarTowerTowerViewController* BuildWarTowerLobby(engine::GameObject* parent, engine::GameObject* sceneRoot) {
    // Loads on its first use and stays; the battlefield draws from it too.
    engine::SkeletonAtlas(kAtlas);
    auto* object = engine::GameObject::Create("WarTowerLobby", parent);
    auto* lobby = object->AddComponent<WarTowerTowerViewController>();
    lobby->BG1 = tower_lobby_parts::Cover(object, "BG1", sceneRoot, kAtlas, "war_tower_bg1");
    lobby->BG2 = dialog::Icon(object, "BG2", "war_tower_bg2", 0, -250, 1280, 220, 1, kAtlas);

    // Holds the whole lobby except the two backgrounds. Entering the battle view hides this group
    // alone, so the backgrounds stay visible behind the battle; a widget put directly under the
    // root would stay visible too.
    auto* group = engine::GameObject::Create("Lobby", object);
    lobby->Lobby = group;
    auto* area = engine::GameObject::Create("BGArea", group);
    lobby->BGArea = area;
    for (int32_t tier = 0; tier < game::WarTowerModel::NumberOfTiers; ++tier) {
        // The index is the tier, and the controller's Show passes the same index to Set, so a
        // tower's picture, letter and floors agree.
        lobby->Towers[static_cast<size_t>(tier)] = Tower(area, tier);
    }
    // Half the screen's width in scene units, from which the exit button is placed at the edge. A
    // scene 720 high at 16:9 gives 640.
    const float halfWidth = kSceneHeight * TowerLobbyBase::ScreenRatio() / 2.0f;
    engine::Ref<WarTowerTowerViewController> self(lobby);
    tower_lobby_parts::ExitButton(
        group, halfWidth,
        [self] {
            if (self) {
                self->OnTouchExit();
            }
        },
        "OnTouchExit");
    Outlined(group, "Title", 0, kTopY, 400, 56, 38, "MenuWarTower");
    RewardBar(*lobby, group);
    lobby->EntrancePanel = EntrancePanel(group);
    // Hidden on its own as well as through the lobby, so that activating the lobby does not bring
    // the panel up with it.
    lobby->EntrancePanel->gameObject()->SetActive(false);
    object->SetActive(false);
    // Called directly because the lobby is inactive by now and is first activated through the
    // showLobby hook that this call registers.
    lobby->Install();
    return lobby;
}

}  // namespace screens
