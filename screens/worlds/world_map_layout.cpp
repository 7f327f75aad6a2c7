#include "screens/worlds/world_map_layout.h"

#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "screens/worlds/world_view_controller.h"
#include "ui/popup/dialog_layout.h"

namespace screens {

namespace {

// Over the main screen and its menu, under the battle screens.
constexpr int kMapDepth = 15;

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
