/*
 * Builds the village's object tree in code and hands its parts to the controllers that run it.
 * BuildVillageView makes the scaled root and the clipped scroll view, then adds the landscape, the
 * store grid, the captain house and the view controller, and last the overlay. Store cells come
 * from a callback given to the store list, which calls MakeStoreCell. Positions in the strip count
 * down from its top edge as negative y, but the landscape's children count up from its bottom
 * edge.
 */
#include "screens/village/village_layout.h"

#include <string>

#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "screens/decoration/village_decoration_cell.h"
#include "screens/menu/main_menu.h"
#include "screens/village/captain_house.h"
#include "screens/village/hero_store_list.h"
#include "screens/village/landscape_view.h"
#include "screens/village/resolution_helper.h"
#include "screens/village/village_deco_cell.h"
#include "screens/village/village_view.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/text/label_text.h"
#include "ui/widgets/zr_button.h"

namespace screens {

namespace {

constexpr const char* kTownAtlas = "Art/Town";
constexpr const char* kUiAtlas = "Art/UI";
// The screen's width in village units.
constexpr int kViewWidth = 2560;
constexpr int kClouds = 7;
constexpr int kCloudWidth = 256;
constexpr int kCloudHeight = 96;
constexpr float kCloudStep = 600.0f;
// Heights in the strip (y runs down from its top edge at 0).
constexpr float kGroundTop = -304.0f;
// The store ground is 90 high on top of 74 of bottom and 252 of road, so in the 720 strip it spans
// y -394 to -304. A base of -372 stands the stores and the captain house inside that band.
constexpr float kStoreBase = -372.0f;
constexpr float kFrontDecoY = -690.0f;
constexpr float kBackDecoY = -250.0f;
constexpr float kSkyDecoY = -110.0f;
// The house, the package button and the purchase button all have to fit in the 650 units before
// the first store cell. The house is 200 wide around 330, so it takes x 230 to 430.
constexpr float kHouseX = 330.0f;

// Makes a child object with a sprite on it and returns the sprite. The position is that of the
// pivot, so the same x and y place the picture's centre by default but its foot with
// Pivot::Bottom.
engine::Sprite* Picture(engine::GameObject* parent, const std::string& name, const char* atlas,
                        const std::string& sprite, int width, int height, int depth, float x, float y,
                        engine::Pivot pivot = engine::Pivot::Center) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* picture = object->AddComponent<engine::Sprite>();
    picture->SetSprite(atlas, sprite);
    picture->SetPivot(pivot);
    picture->SetDimensions(width, height);
    picture->SetDepth(depth);
    return picture;
}

// Taps on the picture go to the action; drags still scroll the strip.
template <typename Action>
void Tappable(engine::Sprite* picture, Action action, const std::string& name) {
    // The collider is added first because the two sizing lines below act on it. Size the picture
    // before calling this, so that the collider is fitted to its final dimensions.
    picture->gameObject()->AddComponent<engine::BoxCollider>();
    picture->autoResizeBoxCollider = true;
    picture->ResizeCollider();
    picture->gameObject()->AddComponent<ui::UIReuseDragScrollView>();
    picture->gameObject()->AddComponent<ui::ZrButton>()->onClick.Add(std::move(action), name);
}

// Makes a slot whose own position is the middle of its foot, with the image as a child. Keeping
// the two apart lets VillageDecoCell::Set shift the image for a wide decoration without moving the
// slot itself.
VillageDecoCell* DecoCell(engine::GameObject* parent, const std::string& name, VillageDecoCell::Layer layer,
                          int slotWidth, float x, float y, int depth) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* cell = object->AddComponent<VillageDecoCell>();
    cell->DecoLayer = layer;
    cell->SlotWidth = slotWidth;
    cell->Image =
        Picture(object, "Image", kTownAtlas, "", slotWidth, slotWidth, depth, 0, 0, engine::Pivot::Bottom);
    // The image has no decoration yet, so it stays hidden until Set finds a row for its slot.
    cell->Image->gameObject()->SetActive(false);
    return cell;
}

// One store cell: its stretch of land from the top edge down, the store on the ground band, the
// decoration slots of the three layers and the marks of rearranging and reinforcing.
engine::GameObject* MakeStoreCell(engine::GameObject* grid) {
    auto* object = engine::GameObject::Create("HeroStoreCell", grid);
    auto* area = object->AddComponent<engine::Sprite>();
    area->SetSprite(kTownAtlas, "");
    area->SetPivot(engine::Pivot::TopLeft);
    // The top-left pivot puts the cell's origin at its upper left corner. Everything added below
    // therefore uses x from 0 to 222 and negative y, in the same heights as the strip.
    area->SetDimensions(ResolutionHelper::StoreCellWidth, kVillageHeight);
    area->SetAlpha(0.0f);
    object->AddComponent<ui::UIReuseDragScrollView>();
    auto* cell = object->AddComponent<HeroStoreCell>();
    const float middle = ResolutionHelper::StoreCellWidth / 2.0f;

    // Two back slots share the 222 units of a cell, 111 each, with their centres at 55.5 and
    // 166.5. The division is on whole numbers, so a new slot count should divide the cell width
    // evenly or a strip at the right edge is left over.
    const int backWidth = ResolutionHelper::StoreCellWidth / ResolutionHelper::BackDecoPerCell;
    for (int k = 0; k < ResolutionHelper::BackDecoPerCell; ++k) {
        cell->BackDeco.emplace_back(DecoCell(object, "BackDeco" + std::to_string(k),
                                             VillageDecoCell::Layer::Back, backWidth, backWidth * (k + 0.5f),
                                             kBackDecoY, 2));
    }
    cell->SkyDeco = DecoCell(object, "SkyDeco", VillageDecoCell::Layer::Sky, ResolutionHelper::StoreCellWidth,
                             middle, kSkyDecoY, 1);

    auto* storeArea = engine::GameObject::Create("StoreArea", object);
    storeArea->transform()->SetLocalPosition({middle, kStoreBase, 0});
    engine::Sprite* store =
        Picture(storeArea, "StoreImage", kTownAtlas, "House_1", 150, 180, 4, 0, 0, engine::Pivot::Bottom);
    cell->StoreImage = store;
    // The action holds a Ref to the cell and tests it before use, so a tap that arrives after the
    // cell is gone does nothing.
    Tappable(
        store,
        [target = engine::Ref<HeroStoreCell>(cell)] {
            if (target) {
                target->OnTouchCell();
            }
        },
        "OnTouchCell");
    // Tappable is what adds this collider, so the lookup has to come after that call.
    cell->StoreCollider = store->gameObject()->GetComponent<engine::BoxCollider>();

    // Three front slots of 74 have their centres at 37, 111 and 185. Their depth of 8 is the
    // highest among the pictures made here for the cell, which puts them in front of the store at
    // depth 4.
    const int frontWidth = ResolutionHelper::StoreCellWidth / ResolutionHelper::FrontDecoPerCell;
    for (int k = 0; k < ResolutionHelper::FrontDecoPerCell; ++k) {
        cell->FrontDeco.emplace_back(DecoCell(object, "FrontDeco" + std::to_string(k),
                                              VillageDecoCell::Layer::Front, frontWidth,
                                              frontWidth * (k + 0.5f), kFrontDecoY, 8));
    }
    // Edit cells are placed by their left edge, not their centre: the front ones start at 0, 74
    // and 148 and the back ones at 0 and 111. Both sets use the same slot widths and heights as
    // the decorations, so a change to one must be made to the other.
    for (int k = 0; k < ResolutionHelper::FrontDecoPerCell; ++k) {
        cell->FrontEdit.emplace_back(MakeDecorationEditCell(object, game::DecorationLayer::Front, k,
                                                            static_cast<float>(frontWidth * k), kFrontDecoY));
    }
    for (int k = 0; k < ResolutionHelper::BackDecoPerCell; ++k) {
        cell->BackEdit.emplace_back(MakeDecorationEditCell(object, game::DecorationLayer::Back, k,
                                                           static_cast<float>(backWidth * k), kBackDecoY));
    }
    cell->SkyEdit = MakeDecorationEditCell(object, game::DecorationLayer::Sky, 0, 0, kSkyDecoY);
    // The store picture is 180 high, so its top is at -192. This mark is centred 200 above the
    // base, at -172, and 60 right of the middle, on the store's upper right. It starts hidden,
    // like the arrow and the touch box below.
    cell->CanReinforce = Picture(object, "CanReinforce", kUiAtlas, "ui_store_upgrade", 48, 48, 6, middle + 60,
                                 kStoreBase + 200)
                             ->gameObject();
    cell->CanReinforce->SetActive(false);
    cell->Arrow =
        Picture(object, "Arrow", kTownAtlas, "ui_arrow", 56, 56, 7, middle, kStoreBase + 250)->gameObject();
    cell->Arrow->SetActive(false);
    // The frame is centred 110 above the base and is 230 high, so it runs from -377 to -147 and
    // encloses the store, which stands between -372 and -192. Depth 3 keeps it behind the store
    // picture at 4.
    engine::Sprite* box =
        Picture(object, "TouchBox", kUiAtlas, "frame_light", 200, 230, 3, middle, kStoreBase + 110);
    box->type = engine::SpriteType::Sliced;
    cell->TouchBox = box->gameObject();
    cell->TouchBox->SetActive(false);
    return object;
}

void BuildLandscape(engine::GameObject* strip) {
    auto* object = engine::GameObject::Create("Landscape", strip);
    // Moving the origin to the strip's lower left corner lets the bands be placed by their height
    // above the bottom, which is how ResolutionHelper gives them.
    object->transform()->SetLocalPosition({0, -static_cast<float>(kVillageHeight), 0});
    auto* area = object->AddComponent<engine::Sprite>();
    area->SetSprite(kTownAtlas, "town_sky");
    area->SetPivot(engine::Pivot::BottomLeft);
    area->SetDimensions(kViewWidth, kVillageHeight);
    // The depths from -10 to -5 stack the land from back to front: sky, clouds, mountains, store
    // ground, road and bottom. All are below the cells' depths, which start at 1.
    area->SetDepth(-10);
    // Drags anywhere on the land scroll the strip.
    object->AddComponent<engine::BoxCollider>();
    area->autoResizeBoxCollider = true;
    area->ResizeCollider();
    object->AddComponent<ui::UIReuseDragScrollView>();
    auto* landscape = object->AddComponent<LandscapeView>();
    landscape->LandscapeViewArea = area;
    // The sky band holds clouds drawn at their own size along the strip (one picture stretched
    // over the whole band would blur).
    landscape->BackSky = Picture(object, "BackSky", kTownAtlas, "", kViewWidth, kVillageHeight / 2, -9, 0, 0,
                                 engine::Pivot::TopLeft);
    landscape->BackSky->SetAlpha(0.0f);
    // Clouds start at x 180 and repeat every 600 units, so the seventh begins at 3780, well past
    // one screen width of 2560. Alternating heights of -40 and -85 keep them from forming a
    // straight row.
    for (int cloud = 0; cloud < kClouds; ++cloud) {
        Picture(landscape->BackSky->gameObject(), "Cloud" + std::to_string(cloud), kTownAtlas, "town_clouds",
                kCloudWidth, kCloudHeight, -9, kCloudStep * (cloud + 0.3f), cloud % 2 == 0 ? -40.0f : -85.0f,
                engine::Pivot::TopLeft);
    }
    // The foot of the mountains is at 720 - 304 = 416 above the bottom. That is also 74 + 252 +
    // 90, the top of the store ground, so the two bands meet without a gap.
    landscape->Mountain = Picture(object, "Mountain", kTownAtlas, "town_mountain", kViewWidth, 200, -8, 0,
                                  static_cast<float>(kVillageHeight) + kGroundTop, engine::Pivot::BottomLeft);
    // The ground, road and bottom are all created at height 0 and one screen wide. These are only
    // starting values, since LandscapeView lays the bands out in its prepare routine and widens
    // them through UpdateWidth.
    landscape->CatTowerGround =
        Picture(object, "CatTowerGround", kTownAtlas, "town_ground", kViewWidth,
                ResolutionHelper::StoreGroundHeight, -7, 0, 0, engine::Pivot::BottomLeft);
    landscape->Road = Picture(object, "Road", kTownAtlas, "road_0", kViewWidth, ResolutionHelper::RoadHeight,
                              -6, 0, 0, engine::Pivot::BottomLeft);
    landscape->Bottom = Picture(object, "Bottom", kTownAtlas, "town_bottom", kViewWidth,
                                ResolutionHelper::BottomHeight, -5, 0, 0, engine::Pivot::BottomLeft);
}

CaptainHouse* BuildCaptainHouse(engine::GameObject* strip) {
    auto* object = engine::GameObject::Create("CaptainHouse", strip);
    object->transform()->SetLocalPosition({kHouseX, kStoreBase, 0});
    auto* house = object->AddComponent<CaptainHouse>();
    engine::Sprite* image =
        Picture(object, "Image", kTownAtlas, "captain_house", 200, 220, 4, 0, 0, engine::Pivot::Bottom);
    house->Image = image;
    Tappable(
        image,
        [target = engine::Ref<CaptainHouse>(house)] {
            if (target) {
                target->OnTouchHouse();
            }
        },
        "OnTouchHouse");
    auto* door = engine::GameObject::Create("Door", object);
    // The door is an empty marker whose place is used as a walking point. In the strip it lies at
    // x 370 and y -500, below the house and within the height of the road, which spans -646 to
    // -394.
    door->transform()->SetLocalPosition({40, -128, 0});
    house->Door = door;
    house->ReadyForBattle =
        Picture(object, "ReadyForBattle", kUiAtlas, "ui_buff_att", 44, 44, 6, 70, 200)->gameObject();

    auto* timer = engine::GameObject::Create("Timer", object);
    timer->transform()->SetLocalPosition({0, 110, 0});
    Picture(timer, "Frame", kUiAtlas, "ui_hp_frame", 160, 28, 7, 0, 0);
    // The bar is 4 units smaller than its frame each way, leaving a rim of 2 units around it.
    // Being a Filled sprite, it can show progress by its fill without a change of size.
    engine::Sprite* progress = Picture(timer, "Progress", kUiAtlas, "ui_hp_blue", 156, 24, 8, 0, 0);
    progress->type = engine::SpriteType::Filled;
    house->TimerProgress = progress;
    ui::LabelSpec spec;
    spec.name = "RemainTime";
    spec.width = 150;
    spec.height = 30;
    spec.fontSize = 26;
    spec.depth = 9;
    house->TimerRemainTime = ui::MakeLabel(timer, spec);
    // The whole timer is switched off as one object, so the frame, bar and label appear and vanish
    // together.
    timer->SetActive(false);
    house->Timer = timer;

    // The package button beside the house; it never shows.
    auto* package = engine::GameObject::Create("CatPackageButton", strip);
    package->transform()->SetLocalPosition({kHouseX - 190, kStoreBase + 60, 0});
    engine::Sprite* face = Picture(package, "Face", kTownAtlas, "package_button", 96, 96, 6, 0, 0);
    auto* button = package->AddComponent<CatPackageButton>();
    package->AddComponent<engine::BoxCollider>();
    face->autoResizeBoxCollider = true;
    button->Collider = package->GetComponent<engine::BoxCollider>();
    return house;
}

}  // namespace

VillageViewController* BuildVillageView(engine::GameObject* parent, MainMenu* menu) {
    engine::SkeletonAtlas(kTownAtlas);
    auto* object = engine::GameObject::Create("VillageViewController", parent);
    // The strip's top-left corner at the screen's, shown at half size.
    object->transform()->SetLocalPosition({-640.0f, 360.0f, 0});
    // The root is at the upper left of a 1280 by 720 screen with its origin in the centre. At half
    // scale the 2560 by 720 strip covers 1280 by 360, exactly the upper half.
    object->transform()->SetLocalScale({kVillageScale, kVillageScale, 1.0f});

    auto* scrollObject = engine::GameObject::Create("HeroStoreScroll", object);
    auto* panel = scrollObject->AddComponent<engine::Panel>();
    panel->SetDepth(1);
    panel->clipping = engine::Clipping::SoftClip;
    // The region is given as centre and size. As the strip hangs down and right from its origin,
    // the centre is (1280, -360).
    panel->baseClipRegion = {kViewWidth / 2.0f, -kVillageHeight / 2.0f, static_cast<float>(kViewWidth),
                             static_cast<float>(kVillageHeight)};
    auto* scroll = scrollObject->AddComponent<ui::UIReuseScrollView>();
    scroll->movement = engine::ScrollView::Movement::Horizontal;

    BuildLandscape(scrollObject);

    auto* gridObject = engine::GameObject::Create("Grid", scrollObject);
    // The grid stays inactive while it is being set up, so that it is switched on with its scroll
    // view, cell size and header already in place. Keep new settings between the two SetActive
    // calls.
    gridObject->SetActive(false);
    auto* grid = gridObject->AddComponent<ui::UIReuseGrid>();
    grid->m_ReuseScrollView = scroll;
    grid->m_cellWidth = ResolutionHelper::StoreCellWidth;
    grid->m_cellHeight = kVillageHeight;
    auto* header = engine::GameObject::Create("Header", gridObject);
    // An invisible widget: only its size counts.
    auto* headerWidget = header->AddComponent<engine::Sprite>();
    headerWidget->SetAlpha(0.0f);
    headerWidget->SetPivot(engine::Pivot::TopLeft);
    // The header keeps the first 650 units free of cells for the captain house and the buttons.
    // GetEntrancePosition starts from the same constant, so the entrance stays in line with the
    // stores.
    headerWidget->SetDimensions(ResolutionHelper::CatTowerStartPositionX, kVillageHeight);
    grid->m_header = header;
    gridObject->SetActive(true);

    auto* stores = scrollObject->AddComponent<HeroStoreViewController>();
    stores->ScrollView = scroll;
    stores->Grid = grid;
    stores->Header = headerWidget;
    // Each call builds one new cell under the grid. The callback keeps a Ref to the grid object
    // and not a pointer to anything local to this function, since it is called after the function
    // has returned.
    stores->MakeCell = [grid = engine::Ref<engine::GameObject>(gridObject)] {
        return MakeStoreCell(grid.Get());
    };
    auto* walkers = engine::GameObject::Create("Walkers", scrollObject);
    stores->Walkers = walkers->transform();

    BuildCaptainHouse(scrollObject);

    // The controller's references are filled in after it is added. Its Awake reads none of them,
    // and its position methods fall back on the VillagePort defaults while the parts they need are
    // not set.
    auto* view = object->AddComponent<VillageViewController>();
    view->HeroStores = stores;
    view->Menus = menu;
    auto* novice = engine::GameObject::Create("NoviceGenArea", scrollObject);
    novice->transform()->SetLocalPosition(
        {game::VillagePort::NoviceAreaX, game::VillagePort::NoviceAreaCentreY, 0});
    auto* noviceArea = novice->AddComponent<engine::Sprite>();
    noviceArea->SetAlpha(0.0f);
    // The area is never seen. GenNovicePosition reads its height to choose a random point, so this
    // size decides how far apart newcomers appear vertically.
    noviceArea->SetDimensions(40, game::VillagePort::NoviceAreaHeight);
    view->NoviceGenArea = noviceArea;
    // The x of 0 is provisional: GetEntrancePosition moves the entrance past the last store
    // whenever it is asked for the spot. Its y is the same constant here and there.
    view->DungeonEntrance = Picture(scrollObject, "DungeonEntrance", kTownAtlas, "dungeon_entrance", 120, 160,
                                    3, 0, game::VillagePort::NoviceAreaCentreY, engine::Pivot::Center)
                                ->gameObject();
    // At x 560 and 90 wide the button takes 515 to 605, between the captain house and the first
    // cell at 650.
    engine::Sprite* purchase = Picture(scrollObject, "PurchaseStoreButton", kTownAtlas, "purchase_store", 90,
                                       90, 6, 560, kStoreBase + 90);
    Tappable(
        purchase,
        [target = engine::Ref<VillageViewController>(view)] {
            if (target) {
                target->OnPurchaseCatTower();
            }
        },
        "OnPurchaseCatTower");
    view->PurchaseStoreButton = purchase->gameObject();

    // The macro block covers the village with its countdown.
    auto* blocked = engine::GameObject::Create("MacroBlocked", object);
    // The overlay hangs from the root and not from the scroll object, so it stays in place as the
    // strip scrolls. Its panel depth of 5 puts it above the strip's panel at 1.
    auto* blockedPanel = blocked->AddComponent<engine::Panel>();
    blockedPanel->SetDepth(5);
    engine::Sprite* shade = Picture(blocked, "Shade", kTownAtlas, "", kViewWidth, kVillageHeight, 0, 0, 0,
                                    engine::Pivot::TopLeft);
    shade->SetColor(engine::Color(0, 0, 0, 0.7f));
    shade->gameObject()->AddComponent<engine::BoxCollider>();
    shade->autoResizeBoxCollider = true;
    ui::LabelSpec title;
    title.name = "Title";
    title.x = kViewWidth / 2.0f;
    title.y = -300;
    title.width = 1600;
    title.height = 80;
    title.fontSize = 56;
    title.depth = 1;
    title.textKey = "MacroBlocked";
    ui::MakeLabel(blocked, title);
    // The countdown copies the title's font and width and sits 120 units lower. Its text key is
    // cleared because the view writes the text itself in LateUpdate.
    ui::LabelSpec remain = title;
    remain.name = "MacroBlockRemainTime";
    remain.y = -420;
    remain.textKey.clear();
    view->MacroBlockRemainTime = ui::MakeLabel(blocked, remain);
    blocked->SetActive(false);
    view->MacroBlocked = blocked;
    return view;
}

}  // namespace screens
