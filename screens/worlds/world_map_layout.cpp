#include "screens/worlds/world_map_layout.h"

#include <array>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tween.h"
#include "screens/worlds/menu_fold.h"
#include "screens/worlds/reward_slot_layout.h"
#include "screens/worlds/world_battle_reward_view.h"
#include "screens/worlds/world_mini_map.h"
#include "screens/worlds/world_view_controller.h"
#include "ui/popup/dialog_layout.h"
#include "ui/widgets/zr_ui_drag_scroll_view.h"

namespace screens {

namespace {

constexpr const char* kWorldAtlas = "Art/World";
// Over the main screen and its menu, under the battle screens; the interface over the map.
constexpr int kMapDepth = 15;
constexpr int kInterfaceDepth = kMapDepth + 1;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
// The ground: eight by eight tiles of 512 units, their kinds in a fixed pattern.
constexpr int kTilesPerSide = 8;
constexpr int kTileSize = kWorldMapSize / kTilesPerSide;
constexpr int kTileKinds = 6;
constexpr std::array<int, kTilesPerSide* kTilesPerSide> kTilePattern = {0, 1, 0, 2, 0, 5, 1, 0,  //
                                                                        5, 0, 3, 0, 1, 0, 2, 1,  //
                                                                        0, 2, 0, 4, 0, 3, 0, 0,  //
                                                                        1, 0, 5, 0, 2, 0, 1, 5,  //
                                                                        0, 3, 0, 1, 0, 4, 0, 2,  //
                                                                        2, 0, 1, 0, 5, 0, 3, 0,  //
                                                                        0, 4, 0, 2, 0, 1, 0, 1,  //
                                                                        1, 0, 5, 0, 3, 0, 2, 0};
// The four reward slots along the left edge, slot 0 at the top; the menu slides them off the
// screen to the left.
constexpr float kSlotX = -520.0f;
constexpr float kFirstSlotY = 200.0f;
constexpr float kSlotStepY = 130.0f;
// The slots' resource pictures, by slot.
constexpr std::array<const char*, 4> kSlotIcons = {"ui_shop_piece ", "ui_main_icon_Fame", "ui_tower_key",
                                                   "ui_worldraid_ticket"};
// The mini map: the whole map at 1/16 at the top right.
constexpr int kMiniSize = kWorldMapSize / 16;
constexpr float kMiniX = 640.0f - kMiniSize / 2.0f - 16.0f;
constexpr float kMiniY = 360.0f - kMiniSize / 2.0f - 16.0f;
constexpr float kMiniFadeSeconds = 0.25f;
constexpr int kMiniFrame = 12;

WorldBattleRewardView* RewardSlot(engine::GameObject* menu, int32_t kind) {
    auto* slot = engine::GameObject::Create("RewardView" + std::to_string(kind), menu);
    slot->transform()->SetLocalPosition({kSlotX, kFirstSlotY - kSlotStepY * static_cast<float>(kind), 0.0f});
    auto* view = slot->AddComponent<WorldBattleRewardView>();
    const RewardSlotControls controls = BuildRewardSlotControls(slot, [view] { view->OnTouchTake(); });
    view->Progress = controls.progress;
    view->TakeButton = controls.take;
    view->CanNotTakeButton = controls.cannotTake;
    ui::dialog::Icon(slot, "Icon", kSlotIcons[static_cast<size_t>(kind)], -30, 10, 56, 56, 5);
    view->AmountADay =
        ui::dialog::OutlinedLabel(slot, ui::dialog::LabelAt("AmountADay", 90, 30, 140, 26, 20), 0.8f);
    view->StockAmount =
        ui::dialog::OutlinedLabel(slot, ui::dialog::LabelAt("StockAmount", 90, 0, 140, 26, 20), 0.8f);
    return view;
}

// The tiles under parent, each of the given size (the whole map or its mini copy).
void LayTiles(engine::GameObject* parent, int tileSize, int depth) {
    const float first = -static_cast<float>(kTilesPerSide - 1) * static_cast<float>(tileSize) / 2.0f;
    for (int row = 0; row < kTilesPerSide; ++row) {
        for (int column = 0; column < kTilesPerSide; ++column) {
            const int kind = kTilePattern[static_cast<size_t>(row * kTilesPerSide + column)] % kTileKinds;
            ui::dialog::Icon(
                parent, "Tile" + std::to_string(row) + "_" + std::to_string(column),
                "world_tile_" + std::to_string(kind), first + static_cast<float>(column * tileSize),
                -first - static_cast<float>(row * tileSize), tileSize, tileSize, depth, kWorldAtlas);
        }
    }
}

// The clipped, scrolling map with its tiles and flags; drags anywhere on it move it.
engine::ScrollView* ScrollingMap(engine::GameObject* world, WorldViewController* map) {
    auto* content = engine::GameObject::Create("WorldMapScrollView", world);
    auto* panel = content->AddComponent<engine::Panel>();
    panel->SetDepth(kMapDepth);
    panel->clipping = engine::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kScreenWidth, kScreenHeight};
    auto* scroll = content->AddComponent<engine::ScrollView>();
    scroll->movement = engine::ScrollView::Movement::Unrestricted;
    constexpr float kHalf = kWorldMapSize / 2.0f;
    scroll->SetBounds(engine::Bounds2D{-kHalf, -kHalf, kHalf, kHalf});
    auto* ground = engine::GameObject::Create("Ground", content);
    LayTiles(ground, kTileSize, 0);
    auto* touch = engine::GameObject::Create("Touch", content);
    auto* area = touch->AddComponent<engine::TextureWidget>();
    area->SetDimensions(kWorldMapSize, kWorldMapSize);
    touch->AddComponent<engine::BoxCollider>()->size = {kWorldMapSize, kWorldMapSize, 0.0f};
    touch->AddComponent<ui::ZrUIDragScrollView>();
    auto* flags = engine::GameObject::Create("Flags", content);
    map->Flags = flags->AddComponent<WorldBattleFlags>();
    return scroll;
}

WorldMiniMap* MiniMap(engine::GameObject* layer, WorldViewController* map, engine::Widget* wholeWorld,
                      engine::Panel* screen, ui::ZrUIDragScrollView* drag) {
    auto* holder = engine::GameObject::Create("WorldMiniMap", layer);
    holder->transform()->SetLocalPosition({kMiniX, kMiniY, 0.0f});
    auto* fadePanel = holder->AddComponent<engine::Panel>();
    fadePanel->SetDepth(kInterfaceDepth + 1);
    fadePanel->SetAlpha(0.0f);
    auto* mini = holder->AddComponent<WorldMiniMap>();
    ui::dialog::Icon(holder, "Frame", "frame_dark", 0, 0, kMiniSize + kMiniFrame, kMiniSize + kMiniFrame, 0);
    auto* area = engine::GameObject::Create("MinimapArea", holder)->AddComponent<engine::TextureWidget>();
    area->SetDimensions(kMiniSize, kMiniSize);
    auto* tiles = engine::GameObject::Create("Tiles", holder);
    LayTiles(tiles, kMiniSize / kTilesPerSide, 1);
    mini->MinimapArea = area;
    mini->MinimapRect = ui::dialog::Icon(holder, "MinimapRect", "frame_light", 0, 0, 1, 1, 2);
    mini->Screen = screen;
    mini->WholeWorld = wholeWorld;
    mini->ScrollObject = map->WorldMapScrollView->transform();
    mini->DragScrollView = drag;
    auto* fade = holder->AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = kMiniFadeSeconds;
    fade->SetEnabled(false);
    mini->Alpha = fade;
    mini->UpdateRect();
    engine::Ref<WorldMiniMap> shown(mini);
    map->Flags->OnDragFlag = [shown] {
        if (WorldMiniMap* minimap = shown.Get()) {
            minimap->OnDragMap();
        }
    };
    return mini;
}

void FoldingMenu(engine::GameObject* layer, WorldViewController* map) {
    engine::GameObject* menu =
        BuildFoldingMenu(layer, map->MenuFlipTweens, map->FlipButton, [map] { map->OnTouchMenuFlip(); });
    for (size_t kind = 0; kind < map->RewardViews.size(); ++kind) {
        map->RewardViews[kind] = RewardSlot(menu, static_cast<int32_t>(kind));
    }
}

}  // namespace

WorldViewController* BuildWorldMap(engine::GameObject* parent) {
    engine::SkeletonAtlas(kWorldAtlas);  // loads once and stays
    auto* root = engine::GameObject::Create("WorldViewController", parent);
    root->AddComponent<engine::Panel>()->SetDepth(kMapDepth);
    auto* map = root->AddComponent<WorldViewController>();
    auto* world = engine::GameObject::Create("WorldMap", root);
    map->WorldMap = world;
    map->WorldMapScrollView = ScrollingMap(world, map);
    engine::Transform* touch = map->WorldMapScrollView->transform()->Find("Touch");

    auto* layer = engine::GameObject::Create("UI", root);
    layer->AddComponent<engine::Panel>()->SetDepth(kInterfaceDepth);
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
    FoldingMenu(layer, map);
    map->MiniMap =
        MiniMap(layer, map, touch->GetComponent<engine::Widget>(), map->WorldMapScrollView->GetPanel(),
                touch->GetComponent<ui::ZrUIDragScrollView>());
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
