/*
 * Builds the second world's map in code and wires its controls to the controller. The root holds
 * two layers: the scrolling map, with the ground, the touch area and the villages' container, and
 * above it the fixed interface with the counter, the folding slots and the buttons. Villages are
 * not made along with the map: BuildSecondWorldVillage adds them one stage at a time to the
 * container. The controller's references are filled here, before its first Show reads them.
 */
#include "screens/worlds/second_world_map_layout.h"

#include <string>

#include "battleview/worlds/world_battle_view.h"
#include "engine/scene/game_object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture_widget.h"
#include "screens/worlds/menu_fold.h"
#include "screens/worlds/reward_slot_layout.h"
#include "screens/worlds/second_world_battle_reward_view.h"
#include "screens/worlds/second_world_view_controller.h"
#include "screens/worlds/second_world_village.h"
#include "ui/popup/dialog_layout.h"
#include "ui/widgets/zr_ui_drag_scroll_view.h"

namespace screens {

namespace {

// Over the main screen and its menu, under the battle screens; the map, then its interface.
constexpr int kMapDepth = 15;
// The root's panel is at 15, the map at 16 and the interface at 17, so slots and buttons are drawn
// over the villages that scroll beneath them.
constexpr int kScrollDepth = kMapDepth + 1;
constexpr int kInterfaceDepth = kMapDepth + 2;
constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;
// The map's ground: tiles of 512 units, eight by eight.
constexpr int kTiles = 8;
// Eight tiles of 512 make 4096, which has to stay equal to kMapSize: the scroll bounds and the
// touch area are taken from that, not from the tiles.
constexpr int kTileSize = 512;
constexpr const char* kTileSprite = "bg_world2";
// The villages: five to a row, 600 units apart in a row and 800 between rows, the rows winding
// down from the top-left corner, the first two right of the slots on the first screen.
constexpr int32_t kVillagesPerRow = 5;
// Columns 0 to 4 stand at x = -1480, -880, -280, 320 and 920.
constexpr float kVillageStep = 600.0f;
constexpr float kRowStep = 800.0f;
constexpr float kFirstVillageX = -1480.0f;
// Rows go down from here: 1640, 840, 40, -760, -1560. The map ends at -2048, so five rows, or 25
// villages, fit on it; a sixth would lie at -2360.
constexpr float kFirstVillageY = 1640.0f;
constexpr float kVillageScale = 2.0f;
constexpr const char* kOpenFlag = "ui_flag_village";
// The four pet-piece slots along the left edge, the melee pieces at the top.
constexpr float kSlotX = -520.0f;
constexpr float kFirstSlotY = 200.0f;
constexpr float kSlotStepY = 130.0f;

void Tile(engine::GameObject* ground, int column, int row) {
    const float half = SecondWorldViewController::kMapSize / 2.0f;
    // The map is centred on zero and icons are placed by their middle, hence the half tile. Column
    // 0 of row 0 lies at (-1792, 1792), column 7 of row 7 at (1792, -1792); y falls as the row
    // grows.
    const float x = -half + static_cast<float>(kTileSize) * (static_cast<float>(column) + 0.5f);
    const float y = half - static_cast<float>(kTileSize) * (static_cast<float>(row) + 0.5f);
    ui::dialog::Icon(ground, "Tile" + std::to_string(row * kTiles + column), kTileSprite, x, y, kTileSize,
                     kTileSize, 0);
}

engine::ScrollView* ScrollingMap(engine::GameObject* world) {
    auto* holder = engine::GameObject::Create("WorldMapScrollView", world);
    auto* panel = holder->AddComponent<engine::Panel>();
    panel->SetDepth(kScrollDepth);
    panel->clipping = engine::Clipping::SoftClip;
    // The controller reads this width and height back to work out the offset of the top-left
    // corner, so the clip and the first view stay in step.
    panel->baseClipRegion = {0, 0, kScreenWidth, kScreenHeight};
    auto* view = holder->AddComponent<engine::ScrollView>();
    view->movement = engine::ScrollView::Movement::Unrestricted;
    const float half = SecondWorldViewController::kMapSize / 2.0f;
    // The bounds cover the whole map, from -2048 to 2048 on both axes, whatever has been placed on
    // it so far.
    view->SetBounds(engine::Bounds2D{-half, -half, half, half});
    auto* ground = engine::GameObject::Create("Ground", holder);
    for (int row = 0; row < kTiles; ++row) {
        for (int column = 0; column < kTiles; ++column) {
            Tile(ground, column, row);
        }
    }
    // Drags anywhere on the map move it.
    auto* touch = engine::GameObject::Create("Touch", holder);
    const int size = static_cast<int>(SecondWorldViewController::kMapSize);
    // No texture is set here: the widget and its collider only take up the map's full area, so
    // that bare ground between the villages catches a drag too.
    touch->AddComponent<engine::TextureWidget>()->SetDimensions(size, size);
    touch->AddComponent<engine::BoxCollider>()->size = {SecondWorldViewController::kMapSize,
                                                        SecondWorldViewController::kMapSize, 0.0f};
    touch->AddComponent<ui::ZrUIDragScrollView>();
    return view;
}

SecondWorldBattleRewardView* RewardSlot(engine::GameObject* layer, int32_t type) {
    auto* slot = engine::GameObject::Create("RewardView" + std::to_string(type), layer);
    // Types 0 to 3 stand at y = 200, 70, -60 and -190.
    slot->transform()->SetLocalPosition({kSlotX, kFirstSlotY - kSlotStepY * static_cast<float>(type), 0.0f});
    auto* view = slot->AddComponent<SecondWorldBattleRewardView>();
    // The view sits on the slot that also carries the button, so the captured pointer stays valid
    // as long as the button can be touched.
    const RewardSlotControls controls = BuildRewardSlotControls(slot, [view] { view->OnTouchTake(); });
    view->Progress = controls.progress;
    view->TakeButton = controls.take;
    view->CanNotTakeButton = controls.cannotTake;
    // The title icon is also the target ThrowStageRewards sends the pieces to; without it that
    // type's throw is skipped.
    view->Title = ui::dialog::Icon(slot, "Title", PetPieceSprite(type), -30, 10, 56, 56, 5, kPetPieceAtlas)
                      ->gameObject();
    view->StockAmount =
        ui::dialog::OutlinedLabel(slot, ui::dialog::LabelAt("StockAmount", 90, 12, 140, 30, 22), 0.8f);
    return view;
}

}  // namespace

std::string PetPieceSprite(int32_t type) {
    // Types count from 0 but the sprites from 1: type 0 is "pet_piece_1", type 3 is "pet_piece_4".
    return "pet_piece_" + std::to_string(type + 1);
}

std::string VillageSprite(int32_t image) {
    // Unlike the pieces, the number goes in unshifted: image 0 is "ui_world_village_0".
    return "ui_world_village_" + std::to_string(image);
}

SecondWorldVillage* BuildSecondWorldVillage(engine::GameObject* villages, int32_t stage, int32_t /*count*/) {
    const int32_t row = stage / kVillagesPerRow;
    const int32_t place = stage % kVillagesPerRow;
    // Odd rows run from right to left, so the road never jumps back across the map. Stage 4 ends
    // row 0 in column 4; stage 5 is row 1, place 0, which becomes column 4 again, straight below
    // it. Stage 9 reaches column 0, and stage 10 goes on beneath that.
    const int32_t column = row % 2 == 0 ? place : kVillagesPerRow - 1 - place;
    auto* holder = engine::GameObject::Create("SecondWorldVillage" + std::to_string(stage), villages);
    holder->transform()->SetLocalPosition({kFirstVillageX + kVillageStep * static_cast<float>(column),
                                           kFirstVillageY - kRowStep * static_cast<float>(row), 0.0f});
    auto* village = holder->AddComponent<SecondWorldVillage>();
    // Enlarged by a parent of its own: a button puts its own scale back whenever it shows.
    auto* art = engine::GameObject::Create("Art", holder);
    art->transform()->SetLocalScale({kVillageScale, kVillageScale, 1.0f});
    ui::ZrButton* button = ui::dialog::Button(
        art, "Village", VillageSprite(0), {}, 0, 0, [village] { village->OnTouch(); }, "OnTouch",
        {.width = 64, .height = 64, .captionWidth = 0, .captionHeight = 0, .depth = 2});
    village->VillageImage = button->GetComponent<engine::Sprite>();
    if (village->VillageImage) {
        // The touch area follows the sprite's size, so a village picture of other dimensions is
        // still touched where it is seen.
        village->VillageImage->autoResizeBoxCollider = true;
    }
    // The flag, labels and reward hang on the holder and not on the art, so the doubling does not
    // reach them and their sizes are as written.
    village->FlagImage = ui::dialog::Icon(holder, "Flag", kOpenFlag, -80, 70, 48, 48, 3);
    village->Stage =
        ui::dialog::OutlinedLabel(holder, ui::dialog::LabelAt("Stage", 0, -92, 160, 40, 32), 0.8f);
    village->RewardImage =
        ui::dialog::Icon(holder, "RewardImage", PetPieceSprite(0), -28, -138, 44, 44, 3, kPetPieceAtlas);
    village->RewardAmount =
        ui::dialog::OutlinedLabel(holder, ui::dialog::LabelAt("RewardAmount", 22, -138, 60, 36, 28), 0.8f);
    return village;
}

SecondWorldViewController* BuildSecondWorldMap(engine::GameObject* parent,
                                               battleview::WorldBattleViewController* battle) {
    auto* root = engine::GameObject::Create("SecondWorldViewController", parent);
    root->AddComponent<engine::Panel>()->SetDepth(kMapDepth);
    auto* map = root->AddComponent<SecondWorldViewController>();
    map->BattleViewController = battle;
    // Without a battle screen both references stay empty; the controller tests them before each
    // use.
    if (battle != nullptr) {
        map->ResultView = battle->Result;
    }
    auto* world = engine::GameObject::Create("WorldMap", root);
    map->WorldMap = world;
    engine::ScrollView* scroll = ScrollingMap(world);
    map->WorldMapScrollView = scroll;
    // Placed under the scroll view, so the villages move with the ground and are clipped with it.
    auto* villages = engine::GameObject::Create("Villages", scroll->gameObject());
    map->Flags = villages->AddComponent<SecondWorldVillages>();

    auto* layer = engine::GameObject::Create("UI", root);
    layer->AddComponent<engine::Panel>()->SetDepth(kInterfaceDepth);
    map->UI = layer;
    ui::dialog::Icon(layer, "CounterFrame", "frame_dark", 0, 320, 220, 48, 4);
    auto* counter = engine::GameObject::Create("ClearedStages", layer);
    // Switched off while its label and villages are filled in, so the counter does not wake with
    // empty references.
    counter->SetActive(false);
    map->ClearedStages = counter->AddComponent<SecondWorldClearedStages>();
    map->ClearedStages->Stages =
        ui::dialog::OutlinedLabel(counter, ui::dialog::LabelAt("Stages", 0, 320, 200, 40, 30), 0.8f);
    map->ClearedStages->Villages = map->Flags;
    counter->SetActive(true);
    // Only what goes into the returned menu slides away. The fold button is a child of the layer,
    // like the counter and the two buttons below, and stays in reach while the slots are gone.
    engine::GameObject* menu =
        BuildFoldingMenu(layer, map->MenuFlipTweens, map->FlipButton, [map] { map->OnTouchMenuFlip(); });
    // The slot's index is its piece type, which the controller relies on when it binds, refreshes
    // or throws to a slot.
    for (size_t type = 0; type < map->RewardView.size(); ++type) {
        map->RewardView[type] = RewardSlot(menu, static_cast<int32_t>(type));
    }
    ui::dialog::Button(
        layer, "World1Button", "button_green", "FirstWorldMap", 380, -310, [map] { map->OnTouchToWorld1(); },
        "OnTouchToWorld1");
    ui::dialog::Button(layer, "ExitButton", "button_red", "TowerExit", 560, -310,
                       [map] { map->OnTouchExit(); }, "OnTouchExit",
                       {.width = 130, .height = 64, .captionWidth = 110, .captionHeight = 48});
    // Show switches the root on. Until then LateUpdate does not run, so the unscrolled position of
    // a fresh map is not written over the saved one.
    root->SetActive(false);
    return map;
}

}  // namespace screens
