/*
 * Builds the UI's object tree in code and hands back its root. Build first sets up what the
 * objects draw with and resets the popups' choices, then makes the camera, the two popup areas and
 * the manager that is given them, with the ports last. Layering rests on two separate means: fixed
 * render queues for the popup area and the busy indicator, and a named sorting layer for the
 * in-game popup area.
 */
#include "ui/root/ui_root.h"

#include <array>
#include <utility>

#include "engine/render/sorting_layers.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_camera.h"
#include "framework/text/language_fonts.h"
#include "framework/text/locale_manager.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/village_updrade_popup.h"
#include "ui/render/unit_render_texture.h"
#include "ui/root/ui_ports.h"
#include "ui/units/captain_upgrade_popup.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/item_combine_popup.h"
#include "ui/units/item_inventory_popup.h"
#include "ui/units/management_popup.h"
#include "ui/widgets/loading_notification.h"

namespace ui {

namespace {

constexpr const char* kAtlas = UIRoot::kInterfaceAtlas;

// A rectangle covering the popup area whatever the screen's shape.
engine::Sprite* Cover(engine::GameObject* parent, const char* name, engine::GameObject* area,
                      engine::Color color) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* cover = object->AddComponent<engine::Sprite>();
    cover->SetColor(color);
    cover->SetAnchor(area->transform());
    return cover;
}

// The indicator is a child of the popup area but has a panel of its own, whose queue starts at
// 3900 against the area's 3500, so it draws over the popups. The collider on its dimming sprite
// resizes with it and so covers the whole area.
void BuildBusyIndicator(engine::GameObject* area) {
    auto* object = engine::GameObject::Create("LoadingNotification", area);
    auto* panel = object->AddComponent<engine::Panel>();
    panel->renderQueue = engine::RenderQueue::StartAt;
    panel->startingRenderQueue = UIRoot::kBusyRenderQueue;
    auto* indicator = object->AddComponent<LoadingNotification>();
    engine::Sprite* bg = Cover(object, "BG", area, engine::Color(0, 0, 0, 0.35f));
    bg->gameObject()->AddComponent<engine::BoxCollider>();
    bg->autoResizeBoxCollider = true;
    indicator->BG = bg->gameObject();
    auto* spinner = engine::GameObject::Create("Spinner", object);
    auto* wheel = spinner->AddComponent<engine::Sprite>();
    wheel->SetSprite(kAtlas, "ui_loading");
    wheel->SetDimensions(72, 72);
    wheel->SetDepth(1);
    auto* turn = spinner->AddComponent<engine::TweenRotation>();
    turn->from = {0, 0, 0};
    // A full turn ends where it began, so the loop restarts each second without a visible jump.
    turn->to = {0, 0, -360};
    turn->duration = 1.0f;
    turn->style = engine::Tweener::Style::Loop;
    indicator->Tween = turn;
}

}  // namespace

// Build runs this before it makes any panel. The in-game popup panel refers to "ScreenChanger" by
// name, so both spellings must match.
void UIRoot::AddSortingLayers() {
    const std::array<std::pair<const char*, int>, 6> layers = {{
        {"Effects", 1},
        {"Character", 2},
        {"OverSkeleton", 3},
        {"OverVillageSkeleton", 4},
        {"OverVillageEffect", 5},
        {"ScreenChanger", 6},
    }};
    for (const auto& [name, order] : layers) {
        engine::SortingLayers::Add(name, order);
    }
}

engine::GameObject* UIRoot::Build() {
    AddSortingLayers();
    // Called for the loading alone; the busy indicator's spinner takes its sprite from this atlas.
    engine::SkeletonAtlas(kAtlas);
    framework::LanguageFonts::Apply(framework::LocaleManager::CurrentLanguage());
    PopupRegistry::RegisterTemplates();
    // The hero popups' choices (steps, last tabs) last for the run of one root.
    ManagementPopup::ResetChoices();
    CaptainUpgradePopup::ResetChoices();
    HeroStoreUpgradePopup::ResetChoices();
    ShopPopup::ResetChoices();
    RuneInventoryPopup::ResetChoices();
    EquipmentInventoryPopup::ResetChoices();
    PetInventoryPopup::ResetChoices();
    RuneCombinePopup::ResetChoices();
    EquipmentCombinePopup::ResetChoices();
    PetCombinePopup::ResetChoices();
    VillageUpdradePopup::ResetChoices();

    auto* root = engine::GameObject::Create("UIRoot");
    root->DontDestroyOnLoad();
    root->AddComponent<engine::UICamera>()->virtualHeight = kVirtualHeight;
    root->AddComponent<engine::Panel>();

    // The popup area draws over the screens beside it; the blocker and the background are its
    // own drawables, so they lie under every popup placed in it.
    auto* area = engine::GameObject::Create("PopupPanel", root);
    auto* areaPanel = area->AddComponent<engine::Panel>();
    areaPanel->renderQueue = engine::RenderQueue::StartAt;
    areaPanel->startingRenderQueue = kPopupAreaRenderQueue;
    engine::Sprite* background = Cover(area, "Background", area, engine::Color(0, 0, 0, 0));
    engine::Sprite* blocker = Cover(area, "TouchBlocker", area, engine::Color(0, 0, 0, 0));
    // The blocker is fully transparent, so its collider is what counts. It starts inactive,
    // because an active one would lie over the whole popup area; the popup manager is given the
    // object below.
    blocker->gameObject()->AddComponent<engine::BoxCollider>();
    blocker->autoResizeBoxCollider = true;
    blocker->gameObject()->SetActive(false);

    auto* ingame = engine::GameObject::Create("IngamePopupPanel", root);
    auto* ingamePanel = ingame->AddComponent<engine::Panel>();
    ingamePanel->sortingLayerName = "ScreenChanger";

    auto* managerObject = engine::GameObject::Create("PopupManager", root);
    auto* manager = managerObject->AddComponent<PopupManager>();
    manager->PopupParent = area;
    manager->IngamePopupParent = ingame;
    manager->Bakcground = background;
    manager->TouchBlockingObject = blocker->gameObject();

    BuildBusyIndicator(area);
    // At the default size the 1120 x 1024 texture holds 7 x 4 cells, so a cell is 160 x 256. The
    // grid hangs under the root, not under the popup area.
    UnitRenderTexture::Create(root);
    // Added last, so the UI answers the models only once the manager, the indicator and the grid
    // exist.
    root->AddComponent<UiPorts>();
    return root;
}

}  // namespace ui
