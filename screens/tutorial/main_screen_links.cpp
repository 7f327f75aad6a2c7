/*
 * Connects the main screen's objects to decoration editing and the tutorial. MainScreenLinks
 * installs a handler for each hook in Awake and keeps the handles until OnDestroy. The widget and
 * scroll handlers look up their screen when they are called, so a screen that is absent gives
 * null, false or no action instead of a stale pointer. VillageEditingLink passes the editing
 * port's calls on to the village, the store list and the main menu.
 */
#include "screens/tutorial/main_screen_links.h"

#include <optional>
#include <vector>

#include "engine/render/screen.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/widget.h"
#include "screens/decoration/decoration_view_controller.h"
#include "screens/decoration/village_decoration_cell.h"
#include "screens/menu/guide_mission_view.h"
#include "screens/menu/main_menu.h"
#include "screens/tutorial/tutorial_view_controller.h"
#include "screens/village/hero_store_list.h"
#include "screens/village/village_view.h"
#include "ui/topbar/resource_panel.h"

namespace screens {

namespace {

using game::TutorialTarget;

engine::Widget* WidgetOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Widget>() : nullptr;
}

// The controller, its grid and the grid's scroll view may each be missing; the result is null in
// all three cases, and the callers test for it.
ui::UIReuseScrollView* StoreScroll() {
    HeroStoreViewController* stores = HeroStoreViewController::Instance();
    return stores != nullptr && stores->Grid ? stores->Grid->m_ReuseScrollView.Get() : nullptr;
}

void Lock(bool locked) {
    if (MainMenu* menu = MainMenu::Instance()) {
        // The sense is inverted: locked hides the top menus, and unlocking shows them again.
        menu->SetVisibleTopMenus(!locked);
    }
    // Folding toggles the banner (it folds while it shows); unfolding only unfolds.
    GuideMissionVIew::DoFold(!locked);
    if (HeroStoreViewController* stores = HeroStoreViewController::Instance()) {
        if (locked) {
            stores->ScrollLockChanged();
        } else {
            stores->SetScrollLock(false);
        }
    }
}

// The first slot on screen that shows it takes the decoration being placed (its arrow is up).
engine::Widget* FreeDecorationSlot() {
    HeroStoreViewController* stores = HeroStoreViewController::Instance();
    if (stores == nullptr || !stores->Grid) {
        return nullptr;
    }
    // The grid reuses a pool of cells, so the walk follows pool order, not necessarily the order
    // on screen. Cells that are not active in the hierarchy show nothing and are passed over.
    for (int i = 0; i < stores->Grid->PoolSize(); ++i) {
        auto* cell = dynamic_cast<HeroStoreCell*>(stores->Grid->GetCell(i));
        if (cell == nullptr || !cell->gameObject()->ActiveInHierarchy()) {
            continue;
        }
        // The three groups are joined in a copy so that one loop can try them: front slots first,
        // then back, then the single sky slot. The cell's own lists stay as they are.
        std::vector<engine::Ref<VillageDecorationCell>> slots = cell->FrontEdit;
        slots.insert(slots.end(), cell->BackEdit.begin(), cell->BackEdit.end());
        slots.push_back(cell->SkyEdit);
        for (const engine::Ref<VillageDecorationCell>& slot : slots) {
            if (!slot || !slot->Arrow || !slot->Arrow->ActiveInHierarchy() || !slot->BoxGuide) {
                continue;
            }
            const std::optional<engine::PointF> at =
                engine::UICamera::ScreenPointOf(slot->BoxGuide->gameObject());
            // Only x is tested, as the store list moves sideways. On a screen 1280 wide, 0 and
            // 1280 pass while -1 and 1281 do not. A guide without a screen point leaves the
            // optional empty and is skipped too.
            if (at && at->x >= 0 && at->x <= static_cast<float>(engine::Screen::Width())) {
                return slot->BoxGuide.Get();
            }
        }
    }
    return nullptr;
}

}  // namespace

VillageStates VillageEditingLink::State() {
    // The cast goes by number, here and back in SetState, so VillageStates and the controller's
    // States must give the same number to the same state. A state inserted in just one of them
    // would shift the meaning of those after it.
    return static_cast<VillageStates>(VillageViewController::CurrentState());
}

void VillageEditingLink::SetState(VillageStates state) {
    if (VillageViewController* village = VillageViewController::Instance()) {
        village->SetState(static_cast<VillageViewController::States>(state));
    } else {
        // With no village on the scene, the base port handles the state instead, so the call is
        // not dropped.
        VillageEditingPort::SetState(state);
    }
}

void VillageEditingLink::UpdateAllCell() {
    HeroStoreViewController::UpdateAllCell();
}

// The menu hears of the end first, then the village goes back to Play. A missing menu does not
// hold up the return to Play.
void VillageEditingLink::OnEditingComplete() {
    if (MainMenu* menu = MainMenu::Instance()) {
        menu->OnEditingComplete();
    }
    SetState(VillageStates::Play);
}

void MainScreenLinks::Awake() {
    // The port is a member, so it lives as long as this component, and OnDestroy takes the
    // installation back before the member goes.
    m_installed += VillageEditingPort::Install(m_editing);
    m_installed += TutorialViewController::Target(TutorialTarget::PurchaseStoreButton).Install([] {
        VillageViewController* village = VillageViewController::Instance();
        return village != nullptr ? WidgetOf(village->PurchaseStoreButton.Get()) : nullptr;
    });
    m_installed += TutorialViewController::Target(TutorialTarget::DecoButton).Install([] {
        MainMenu* menu = MainMenu::Instance();
        return menu != nullptr ? WidgetOf(menu->DecoButton.Get()) : nullptr;
    });
    m_installed += TutorialViewController::Target(TutorialTarget::ResourcePanelGuide).Install([] {
        ui::ResourcePanel* panel = ui::ResourcePanel::Instance();
        return panel != nullptr ? WidgetOf(panel->TutorialGuide.Get()) : nullptr;
    });
    m_installed +=
        TutorialViewController::Target(TutorialTarget::FreeDecorationSlot).Install(&FreeDecorationSlot);
    m_installed += TutorialViewController::Locks().Install(&Lock);
    StoreRearranging& stores = StoreRearranging::Instance();
    m_installed += stores.workingIndex.Install([] { return DecorationViewController::WorkingIndex(); });
    m_installed +=
        stores.heroStoreTouch.Install([](int32_t index) { DecorationViewController::HeroStoreTouch(index); });
    m_installed += TutorialViewController::StoresToEnd().Install([] {
        if (ui::UIReuseScrollView* scroll = StoreScroll()) {
            scroll->MoveHorEnd();
        }
    });
    m_installed += TutorialViewController::StoresToFront().Install([] {
        ui::UIReuseScrollView* scroll = StoreScroll();
        // The result tells the caller whether a step was made. A missing scroll view answers false
        // just like a list already at its front, so a caller that repeats until false stops in
        // both cases.
        if (scroll == nullptr || !scroll->CanForceMoveToFront()) {
            return false;
        }
        scroll->MoveHorToFront();
        return true;
    });
}

}  // namespace screens
