/*
 * Builds the decoration shop's window and runs it from opening to closing. StartPopup empties the
 * lists and opens a tab; OpenTab hides everything, shows the chosen list and has it filled if this
 * is its first showing. The layer lists' scroll positions pass through a static array, which
 * HideAll writes and OpenTab reads, so the hiding must come first. The grids hold raw pointers to
 * row data owned by the popup, and therefore have to be cleared before that data is destroyed.
 * During the tutorial, ApplyTutorialTabs picks the tab in place of the player.
 */
#include "ui/popups/decoration_purchase_popup.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/decoration_purchase_cells.h"
#include "ui/popups/decoration_purchase_dungeon_cell.h"
#include "ui/popups/list_layout.h"
#include "ui/render/deco_render_textures.h"
#include "ui/text/label_text.h"
#include "ui/widgets/package_button.h"

namespace ui {

namespace {

using Tabs = DecorationPurchasePopup::Tabs;

constexpr int kListWidth = 1200;
constexpr int kListHeight = 460;
constexpr float kListY = -40;
// The tabs along the top, the close button at the top right clear of them.
constexpr float kFirstTabX = -520.0f;
// Five tabs from -520 in steps of 200 stand at -520, -320, -120, 80 and 280, which leaves 240 to
// the close button at 520.
constexpr float kTabStep = 200.0f;
constexpr float kCloseX = 520.0f;
// The page-skip buttons in a row under the list.
constexpr float kSkipY = -300.0f;
constexpr float kSkipStep = 70.0f;
// With a step of 70, a size of 56 leaves a gap of 14 between neighbouring buttons.
constexpr int kSkipSize = 56;
constexpr float kWideScreen = 1.6f;

// Takes null so that the results of FrontGridObject and SkyGridObject can be passed straight in;
// both are null while their render texture has no instance.
void ShowGridObject(engine::GameObject* object, bool show) {
    if (object != nullptr) {
        object->SetActive(show);
    }
}

engine::GameObject* FrontGridObject() {
    FrontDecoRenderTexture* grid = FrontDecoRenderTexture::Instance();
    return grid != nullptr ? grid->gameObject() : nullptr;
}

engine::GameObject* SkyGridObject() {
    SkyDecoRenderTexture* grid = SkyDecoRenderTexture::Instance();
    return grid != nullptr ? grid->gameObject() : nullptr;
}

// ScrollPosition and Skip work on x alone, so a layer list has to keep the horizontal movement
// given here by default.
UIReuseGrid* LayerGrid(engine::GameObject* window, const char* name, const char* cellTemplate,
                       engine::ScrollView::Movement movement = engine::ScrollView::Movement::Horizontal) {
    layout::ListSpec list;
    list.name = name;
    list.y = kListY;
    list.width = kListWidth;
    list.height = kListHeight;
    list.movement = movement;
    list.cellWidth = DecorationPurchaseCellTemplates::kWidth;
    list.cellHeight = DecorationPurchaseCellTemplates::kHeight;
    list.cellTemplate = cellTemplate;
    return layout::MakeList(window, list);
}

}  // namespace

void DecorationPurchasePopupScrollView::Initialize(game::DecorationData* data) {
    m_data = data;
    m_bIsPrepared = false;
    // The grid was given raw pointers to the entries of m_items, so it has to let go of them
    // before the vector is cleared.
    if (Grid) {
        Grid->InitData(nullptr);
        Grid->ClearItem(false);
    }
    m_items.clear();
}

void DecorationPurchasePopupScrollView::Show(float position) {
    if (!ScrollView || !Grid) {
        return;
    }
    if (!m_bIsPrepared) {
        // Null data, as passed when the model has no tables, gives zero rows and an empty list.
        const int32_t rows = m_data != nullptr ? m_data->Count() : 0;
        auto pair = std::make_unique<DecorationPurchasePopupCellDecoData>(m_data);
        for (int32_t row = 0; row < rows; ++row) {
            // Add returns false once the pair has taken its last row, so the row is not offered
            // again. Five rows make the cells 0-1 and 2-3 in the loop and leave row 4 in an
            // unfinished pair.
            if (!pair->Add(row)) {
                Grid->AddItem(pair.get(), false);
                // Moving the unique_ptr does not move the object, so the pointer just given to the
                // grid stays valid.
                m_items.push_back(std::move(pair));
                pair = std::make_unique<DecorationPurchasePopupCellDecoData>(m_data);
            }
        }
        // After an even number of rows the last pair is still empty, its first index being -1, and
        // must not become a blank cell.
        if (pair->m_indice[0] != -1) {
            Grid->AddItem(pair.get(), false);
            m_items.push_back(std::move(pair));
        }
        Grid->UpdateAllCellBound();
        m_bIsPrepared = true;
    }
    ScrollView->SetActive(true);
    // The list's x falls below 0 as it moves on from its start, so 0 needs no move. MoveRelative
    // takes a distance: for a kept position of -600 and a current one of -200 the list moves by
    // -400. The bounds check then corrects a position that no longer fits the content.
    if (position < 0) {
        UIReuseScrollView* view = Grid->m_ReuseScrollView.Get();
        view->MoveRelative({position - ScrollPosition(), 0, 0});
        view->RestrictWithinBounds(true);
    }
}

void DecorationPurchasePopupScrollView::Hide() {
    if (ScrollView) {
        ScrollView->SetActive(false);
    }
}

float DecorationPurchasePopupScrollView::ScrollPosition() const {
    return ScrollView ? ScrollView->transform()->LocalPosition().x : 0.0f;
}

void DecorationPurchasePopupScrollView::Skip(float pages) {
    if (!Grid || !Grid->m_ReuseScrollView) {
        return;
    }
    UIReuseScrollView* view = Grid->m_ReuseScrollView.Get();
    const engine::Panel* panel = view->GetPanel();
    // Without a panel a page has width 0, so a list within its range stays where it is.
    const float w = panel != nullptr ? panel->baseClipRegion.w : 0.0f;
    const float x = ScrollPosition();
    const float total = static_cast<float>(Grid->m_cellWidth) * static_cast<float>(Grid->Count());
    // Positive pages lead back to the start, negative ones onward, and x may run from -(total - w)
    // to 0. With w = 1200 and total = 3000 the lowest x is -1800. From x = -600, two pages on
    // would reach -3000, so the second branch moves by -(-600 + 3000 - 1200) = -1200 and lands on
    // -1800. Two pages back would reach 1800, so the first branch moves by 600 and lands on 0.
    const float target = x + w * pages;
    if (target > 0) {
        view->MoveRelative({-x, 0, 0});
    } else if (target < -(total - w)) {
        view->MoveRelative({-(x + total - w), 0, 0});
    } else {
        view->MoveRelative({w * pages, 0, 0});
    }
    view->RestrictWithinBounds(true);
}

// Skip does not look at this lock, so a list that must stand still also needs its page buttons
// disabled, as ApplyTutorialTabs does.
void DecorationPurchasePopupScrollView::SetScrollLock(bool locked) {
    if (Grid && Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->scrollLock = locked;
    }
}

void DecorationPurchasePopupRoadScrollView::Initialize() {
    m_bIsPrepared = false;
    // The same order as for the layer lists: the grid lets go of the items before they are
    // destroyed.
    if (Grid) {
        Grid->InitData(nullptr);
        Grid->ClearItem(false);
    }
    m_items.clear();
}

void DecorationPurchasePopupRoadScrollView::Show() {
    if (!ScrollView || !Grid) {
        return;
    }
    if (!m_bIsPrepared) {
        // Two roads share a cell and the division is rounded up: 5 roads need (5 + 1) / 2 = 3
        // cells.
        const int32_t cells = (DecorationPurchasePopupRoadCellData::NumberOfRoads + 1) / 2;
        for (int32_t i = 0; i < cells; ++i) {
            // The vector may reallocate as it grows, but that moves only the unique_ptrs; the
            // items the grid points to stay in place.
            m_items.push_back(std::make_unique<DecorationPurchasePopupRoadCellData>());
            Grid->AddItem(m_items.back().get(), false);
        }
        Grid->UpdateAllCellBound();
        m_bIsPrepared = true;
    }
    ScrollView->SetActive(true);
}

void DecorationPurchasePopupRoadScrollView::Hide() {
    if (ScrollView) {
        ScrollView->SetActive(false);
    }
}

// Null for the road and dungeon tabs, which makes the page buttons do nothing there.
DecorationPurchasePopupScrollView* DecorationPurchasePopup::LayerList(Tabs tab) {
    switch (tab) {
        case Tabs::Front:
            return &Front;
        case Tabs::Back:
            return &Back;
        case Tabs::Sky:
            return &Sky;
        default:
            return nullptr;
    }
}

void DecorationPurchasePopup::InitializePopup() {
    PopupBase::InitializePopup();
    SetAppearAnimationType(PopupAnimationType::None);
    // Both sides are cast because an integer division would turn 1920 / 1080 into 1.
    const float ratio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // A 1024 x 768 screen has a ratio of 1.33 and gets the left anchor changed; at 1920 x 1080 the
    // ratio is 1.78 and the background stays as built.
    if (ratio < kWideScreen && BackgroundObject) {
        if (auto* background = BackgroundObject->GetComponent<engine::Sprite>()) {
            background->leftAnchor.relative = 0;
            background->leftAnchor.absolute = -1;
        }
    }
}

void DecorationPurchasePopup::StartPopup() {
    SingletonPopupBase::StartPopup();
    game::DecorationModel& model = game::DecorationModel::Instance();
    const bool tables = model.HasTables();
    // The lists must be reset before a tab is opened below, since opening one fills it from the
    // data set here.
    Front.Initialize(tables ? &model.FrontData() : nullptr);
    Back.Initialize(tables ? &model.BackData() : nullptr);
    Sky.Initialize(tables ? &model.SkyData() : nullptr);
    Road.Initialize();
    // Decided at opening; ClosePopup returns without doing anything while this is false.
    CanClosePopup = game::TutorialModel::Finished();
    // Makes the dungeon tab build its rows again the first time it is shown in this opening.
    m_bDungeonDecoGridInitialized = false;
    if (game::TutorialModel::Finished()) {
        OpenTab(Tabs::Front);
    } else {
        ApplyTutorialTabs();
    }
    // The jobs started here and the disabled main menu are undone in ClosePopup, so a new way of
    // closing has to go through it.
    if (SkyDecoRenderTexture* sky = SkyDecoRenderTexture::Instance()) {
        sky->StartJob();
    }
    if (FrontDecoRenderTexture* front = FrontDecoRenderTexture::Instance()) {
        front->StartJob();
    }
    game::MainMenuPort::Current().SetEnabled(false);
    PackageButton::Show();
}

void DecorationPurchasePopup::OpenTab(Tabs tab) {
    // Touching the current tab changes nothing. m_curTab starts as NumberOfTabs, which is no real
    // tab, so the first call gets past this check.
    if (tab == m_curTab) {
        return;
    }
    m_curTab = tab;
    // Must precede the switch: it stores the positions of the lists being left, and the Show calls
    // below read that array.
    HideAll();
    switch (tab) {
        case Tabs::Front:
            // Front and Sky each have a render texture object to show along with the list; Back
            // has none.
            ShowGridObject(FrontGridObject(), true);
            Front.Show(LastScrollPositions[0]);
            break;
        case Tabs::Back:
            Back.Show(LastScrollPositions[1]);
            break;
        case Tabs::Sky:
            ShowGridObject(SkyGridObject(), true);
            Sky.Show(LastScrollPositions[2]);
            break;
        case Tabs::Road:
            Road.Show();
            break;
        case Tabs::DungeonDeco:
            if (DungeonDecoScrollView) {
                DungeonDecoScrollView->SetActive(true);
            }
            // Filled once per opening. Later visits only activate the list, and changed levels
            // reach it through RefreshDungeonCells.
            if (!m_bDungeonDecoGridInitialized && DungeonDecoGrid) {
                DungeonDecoGrid->InitData(nullptr);
                DungeonDecoGrid->ClearItem(false);
                m_dungeonItems.clear();
                // The counter is cast to the type, so the enum values have to run from 0 to 13
                // without gaps.
                for (int32_t type = 0; type < kDungeonDecorations; ++type) {
                    m_dungeonItems.push_back(std::make_unique<DecorationPurchasePopupDungeonCellData>(
                        static_cast<game::DungeonDecoTypes>(type)));
                    DungeonDecoGrid->AddItem(m_dungeonItems.back().get(), false);
                }
                DungeonDecoGrid->UpdateAllCellBound();
                m_bDungeonDecoGridInitialized = true;
            }
            break;
        case Tabs::NumberOfTabs:
            break;
    }
}

void DecorationPurchasePopup::HideAll() {
    Front.Hide();
    Back.Hide();
    Sky.Hide();
    Road.Hide();
    if (DungeonDecoScrollView) {
        DungeonDecoScrollView->SetActive(false);
    }
    ShowGridObject(FrontGridObject(), false);
    ShowGridObject(SkyGridObject(), false);
    // The order matches LastScrollPositions and the first three values of Tabs, as OpenTab reads
    // the array by the same fixed indices.
    const std::array<DecorationPurchasePopupScrollView*, 3> lists = {&Front, &Back, &Sky};
    for (size_t i = 0; i < lists.size(); ++i) {
        const float position = lists[i]->ScrollPosition();
        // A layer not yet shown in this opening stands at 0, and storing that would wipe out the
        // position kept for it.
        if (position != 0.0f) {
            LastScrollPositions[i] = position;
        }
    }
}

void DecorationPurchasePopup::Skip(float pages) {
    if (DecorationPurchasePopupScrollView* list = LayerList(m_curTab)) {
        list->Skip(pages);
    }
}

// Opens the first layer that has no decoration points yet and disables the other ways of moving
// around the shop. It runs at opening and again from SetVisible, so once a layer has points the
// next call goes on to the following one: with points in front and none in back, Back is opened.
void DecorationPurchasePopup::ApplyTutorialTabs() {
    if (game::TutorialModel::State() != game::TutorialState::PurchaseDecos) {
        return;
    }
    // The index into this array is cast to Tabs below, so the layers must stand in the order
    // Front, Back, Sky.
    const std::array<game::DecoIndexWrapper*, 3> layers = {
        &game::DecorationStatus::Front(), &game::DecorationStatus::Back(), &game::DecorationStatus::Sky()};
    size_t chosen = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i]->DecorationPoint() == 0) {
            const auto tab = static_cast<Tabs>(i);
            OpenTab(tab);
            // Repeated even when the tab is already open and OpenTab returned early. LayerList
            // cannot be null here, as the index is at most 2.
            LayerList(tab)->SetScrollLock(true);
            chosen = i;
            break;
        }
    }
    for (size_t i = 0; i < TabToggles.size(); ++i) {
        ZrToggle* toggle = TabToggles[i].Get();
        if (toggle == nullptr) {
            continue;
        }
        // The tab's button and toggle sit on the same object, so disabling its collider keeps
        // touches from both.
        if (auto* collider = toggle->gameObject()->GetComponent<engine::BoxCollider>()) {
            collider->SetEnabled(false);
        }
        toggle->SetEnabled(false);
        // Touches no longer reach the toggles, so the mark on the chosen tab has to be set from
        // here.
        toggle->Set(i == chosen, false);
    }
    for (const engine::Ref<engine::BoxCollider>& button : TopScrollButtons) {
        if (button) {
            button->SetEnabled(false);
        }
    }
}

void DecorationPurchasePopup::ClosePopup() {
    if (!CanClosePopup) {
        return;
    }
    PopupBase::ClosePopup();
    game::MainMenuPort::Current().SetEnabled(true);
    if (FrontDecoRenderTexture* front = FrontDecoRenderTexture::Instance()) {
        front->EndJob();
    }
    if (SkyDecoRenderTexture* sky = SkyDecoRenderTexture::Instance()) {
        sky->EndJob();
    }
    ReleaseInstance();
    LastScrollPositions = {Front.ScrollPosition(), Back.ScrollPosition(), Sky.ScrollPosition()};
    PackageButton::Hide();
}

void DecorationPurchasePopup::SetVisible(bool show) {
    DecorationPurchasePopup* shop = Instance();
    if (shop == nullptr) {
        return;
    }
    shop->gameObject()->SetActive(show);
    if (PopupManager* manager = PopupManager::Instance()) {
        if (manager->TouchBlockingObject) {
            manager->TouchBlockingObject->SetActive(show);
        }
    }
    shop->ApplyTutorialTabs();
}

void DecorationPurchasePopup::RefreshDungeonCells() {
    DecorationPurchasePopup* shop = Instance();
    // If the dungeon tab has not been filled, nothing needs refreshing: its rows read the current
    // levels when they are first bound. Row data holds no level, so rebinding the cells is enough.
    if (shop != nullptr && shop->m_bDungeonDecoGridInitialized && shop->DungeonDecoGrid) {
        shop->DungeonDecoGrid->UpdateAllCellData();
    }
}

void DecorationPurchasePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<DecorationPurchasePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, 1260, 680);
    const std::array<const char*, 5> tabKeys = {"DecoTabFront", "DecoTabBack", "DecoTabSky", "DecoTabRoad",
                                                "DecoTabDungeon"};
    // One index runs through the captions, these actions and TabToggles, so all three must follow
    // the order of Tabs; ApplyTutorialTabs marks a toggle by the same index.
    const std::array<void (DecorationPurchasePopup::*)(), 5> tabActions = {
        &DecorationPurchasePopup::OnTouchTab1, &DecorationPurchasePopup::OnTouchTab2,
        &DecorationPurchasePopup::OnTouchTab3, &DecorationPurchasePopup::OnTouchTab4,
        &DecorationPurchasePopup::OnTouchTab5};
    for (size_t i = 0; i < tabKeys.size(); ++i) {
        const std::string name = "Tab" + std::to_string(i + 1);
        ZrButton* button = dialog::Button(
            window, name, "button_blue", tabKeys[i], kFirstTabX + kTabStep * static_cast<float>(i), 280,
            [popup, action = tabActions[i]] { (popup->*action)(); }, "OnTouchTab" + std::to_string(i + 1));
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        // The five toggles share one group, so that switching one on switches the others off.
        toggle->groupType = ZrToggleGroup::DecorationPopup;
        toggle->group = static_cast<int>(ZrToggleGroup::DecorationPopup);
        popup->TabToggles[i] = toggle;
    }
    popup->CloseButton = dialog::Button(
                             window, "CloseButton", "button_red", "Close", kCloseX, 280,
                             [popup] { popup->ClosePopup(); }, "ClosePopup")
                             ->gameObject()
                             ->GetComponent<engine::Sprite>();
    // Generic because the layer lists and the road list are unrelated classes that merely share
    // the field names Grid and ScrollView. ScrollView is the scroll view's own object, the one
    // that is shown, hidden and read for its x.
    const auto layer = [window](auto& list, const char* name, const char* cellTemplate) {
        UIReuseGrid* grid = LayerGrid(window, name, cellTemplate);
        list.Grid = grid;
        list.ScrollView = grid->m_ReuseScrollView->gameObject();
    };
    layer(popup->Front, "Front", DecorationPurchaseCellTemplates::kFront);
    layer(popup->Back, "Back", DecorationPurchaseCellTemplates::kBack);
    layer(popup->Sky, "Sky", DecorationPurchaseCellTemplates::kSky);
    layer(popup->Road, "Road", DecorationPurchaseCellTemplates::kRoad);
    // Set up apart from LayerGrid, which fixes the cell size of the layer and road cells; dungeon
    // rows have their own size.
    layout::ListSpec dungeon;
    dungeon.name = "DungeonDeco";
    dungeon.y = kListY;
    dungeon.width = kListWidth;
    dungeon.height = kListHeight;
    dungeon.cellWidth = DecorationPurchasePopupDungeonCell::kWidth;
    dungeon.cellHeight = DecorationPurchasePopupDungeonCell::kHeight;
    dungeon.cellTemplate = DecorationPurchasePopupDungeonCell::kTemplate;
    popup->DungeonDecoGrid = layout::MakeList(window, dungeon);
    popup->DungeonDecoScrollView = popup->DungeonDecoGrid->m_ReuseScrollView->gameObject();
    // The left buttons carry positive pages because a growing x leads back to the start. skipX and
    // skipKeys are read with the same index and must keep this order.
    const std::array<std::pair<const char*, float>, 4> skips = {
        {{"SkipLeft1", 4}, {"SkipLeft2", 2}, {"SkipRight1", -2}, {"SkipRight2", -4}}};
    // A pager under the list: four and two pages back, two and four pages on.
    const std::array<float, 4> skipX = {-2 * kSkipStep, -kSkipStep, kSkipStep, 2 * kSkipStep};
    const std::array<const char*, 4> skipKeys = {"SkipLeft", "SkipLeftShort", "SkipRightShort", "SkipRight"};
    for (size_t i = 0; i < skips.size(); ++i) {
        const float pages = skips[i].second;
        ZrButton* button = dialog::Button(
            window, skips[i].first, "button_yellow", skipKeys[i], skipX[i], kSkipY,
            [popup, pages] { popup->Skip(pages); }, skips[i].first);
        auto* face = button->gameObject()->GetComponent<engine::Sprite>();
        face->SetDimensions(kSkipSize, kSkipSize);
        auto* collider = button->gameObject()->GetComponent<engine::BoxCollider>();
        // A collider already on the button is reused, so the one stored for the tutorial is the
        // one that receives the touches.
        if (collider == nullptr) {
            collider = button->gameObject()->AddComponent<engine::BoxCollider>();
        }
        face->autoResizeBoxCollider = true;
        // Comes after SetDimensions so that the touch area takes the new size of 56 by 56.
        face->ResizeCollider();
        popup->TopScrollButtons.push_back(collider);
    }
    // Every list starts hidden, and OpenTab then activates just the one it needs.
    for (engine::GameObject* list :
         {popup->Front.ScrollView.Get(), popup->Back.ScrollView.Get(), popup->Sky.ScrollView.Get(),
          popup->Road.ScrollView.Get(), popup->DungeonDecoScrollView.Get()}) {
        list->SetActive(false);
    }
}

namespace {

// The lists refer to their cells by template name, so these templates have to be registered before
// a list creates its first cell.
void RegisterParts() {
    DecorationPurchaseCellTemplates::Register();
    DecorationPurchasePopupDungeonCell::RegisterTemplate();
}

// Constructing this static object enters the popup under its kind with no explicit call. It passes
// only function pointers, so neither the parts nor the window are built at this point.
const PopupRegistration kRegistration{{.kind = ZrPopupType::PurchaseDecorationPopup,
                                       .parts = &RegisterParts,
                                       .build = &DecorationPurchasePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
