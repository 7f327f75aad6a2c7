#include "screens/worlds/world_map_layout.h"

#include <array>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "screens/worlds/world_battle_reward_view.h"
#include "screens/worlds/world_view_controller.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

// Over the main screen and its menu, under the battle screens.
constexpr int kMapDepth = 15;
// The four reward slots along the left edge, slot 0 at the top.
constexpr float kSlotX = -520.0f;
constexpr float kFirstSlotY = 200.0f;
constexpr float kSlotStepY = 130.0f;
constexpr int kBarWidth = 180;
// The slots' resource pictures, by slot.
constexpr std::array<const char*, 4> kSlotIcons = {"frame_light", "frame_light", "ui_tower_key",
                                                   "ui_worldraid_ticket"};

WorldBattleRewardView* RewardSlot(engine::GameObject* layer, int32_t kind) {
    auto* slot = engine::GameObject::Create("RewardView" + std::to_string(kind), layer);
    slot->transform()->SetLocalPosition({kSlotX, kFirstSlotY - kSlotStepY * static_cast<float>(kind), 0.0f});
    auto* view = slot->AddComponent<WorldBattleRewardView>();
    ui::dialog::Icon(slot, "Frame", "frame_dark", 60, 0, 240, 110, 4);
    ui::dialog::Icon(slot, "Icon", kSlotIcons[static_cast<size_t>(kind)], -30, 10, 56, 56, 5);
    view->AmountADay =
        ui::dialog::OutlinedLabel(slot, ui::dialog::LabelAt("AmountADay", 90, 30, 140, 26, 20), 0.8f);
    view->StockAmount =
        ui::dialog::OutlinedLabel(slot, ui::dialog::LabelAt("StockAmount", 90, 0, 140, 26, 20), 0.8f);
    auto* bar = engine::GameObject::Create("ProgressHolder", slot);
    bar->transform()->SetLocalPosition({-30.0f, -36.0f, 0.0f});
    view->Progress = ui::dialog::Icon(bar, "Progress", "ui_hp_blue", 0, 0, kBarWidth, 10, 6);
    view->Progress->SetPivot(engine::Pivot::Left);
    view->TakeButton =
        ui::dialog::Button(
            slot, "TakeButton", "button_green", "TakeReward", 140, -36, [view] { view->OnTouchTake(); },
            "OnTouchTake",
            {.width = 90, .height = 40, .captionWidth = 80, .captionHeight = 30, .fontSize = 18})
            ->gameObject();
    view->CanNotTakeButton = ui::dialog::Face(
        slot, "CanNotTakeButton", "frame_light", "TakeReward", 140, -36,
        {.width = 90, .height = 40, .captionWidth = 80, .captionHeight = 30, .fontSize = 18});
    return view;
}

}  // namespace

WorldViewController* BuildWorldMap(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("WorldViewController", parent);
    root->AddComponent<engine::Panel>()->SetDepth(kMapDepth);
    auto* map = root->AddComponent<WorldViewController>();
    auto* world = engine::GameObject::Create("WorldMap", root);
    map->WorldMap = world;
    ui::dialog::Icon(world, "Ground", "bg_world", 0, 0, 1280, 720, 0);
    auto* flags = engine::GameObject::Create("Flags", world);
    map->Flags = flags->AddComponent<WorldBattleFlags>();

    auto* layer = engine::GameObject::Create("UI", root);
    map->UI = layer;
    ui::dialog::Icon(layer, "CounterFrame", "frame_dark", 0, 320, 220, 48, 4);
    map->ClearedStages =
        ui::dialog::OutlinedLabel(layer, ui::dialog::LabelAt("ClearedStages", 0, 320, 200, 40, 30), 0.8f);
    auto* waiting = engine::GameObject::Create("NeedMoreTimePanel", layer);
    waiting->transform()->SetLocalPosition({0.0f, 262.0f, 0.0f});
    ui::dialog::Icon(waiting, "Frame", "frame_dark", 0, 0, 200, 44, 4);
    map->NeedTime =
        ui::dialog::OutlinedLabel(waiting, ui::dialog::LabelAt("NeedTime", 0, 0, 180, 36, 28), 0.8f);
    map->NeedMoreTimePanel = waiting;
    waiting->SetActive(false);
    for (size_t kind = 0; kind < map->RewardViews.size(); ++kind) {
        map->RewardViews[kind] = RewardSlot(layer, static_cast<int32_t>(kind));
    }
    ui::dialog::Button(
        layer, "World2Button", "button_green", "MenuWorld", 380, -310, [map] { map->OnTouchWorld2(); },
        "OnTouchWorld2");
    ui::dialog::Button(layer, "ExitButton", "button_red", "TowerExit", 560, -310,
                       [map] { map->OnTouchExit(); }, "OnTouchExit",
                       {.width = 130, .height = 64, .captionWidth = 110, .captionHeight = 48});
    root->SetActive(false);
    return map;
}

}  // namespace screens
