/*
 * Runs the village strip: it waits for game data, switches between play and the editing states,
 * and answers the game models' questions about where things stand. Awake installs it as the
 * village port, Start publishes the instance, and a routine fills the store list before updates
 * are allowed. Position queries turn points on the strip into the walkers' layer, or use the
 * port's defaults when a part is absent. Most other port calls are passed on to the store list,
 * the captain house or the dungeon's village.
 */
#include "screens/village/village_view.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/waits.h"
#include "engine/text/format.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/dungeon/dungeon_battle_model.h"
#include "game/battle/hero.h"
#include "game/core/common_status.h"
#include "game/ports/dungeon_view_port.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/session/data_manager.h"
#include "game/town/land_status.h"
#include "screens/changer/screen_changer.h"
#include "screens/decoration/decoration_point_view.h"
#include "screens/menu/main_menu.h"
#include "screens/village/captain_house.h"
#include "screens/village/hero_store_list.h"
#include "screens/village/landscape_view.h"
#include "screens/village/resolution_helper.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/decoration_purchase_popup.h"

namespace screens {

namespace {

bool DataLoaded() {
    const game::DataManager* data = game::DataManager::Instance();
    return data != nullptr && data->IsLoadCompleted();
}

}  // namespace

VillageViewController::States VillageViewController::CurrentState() {
    const VillageViewController* view = Instance();
    return view != nullptr ? view->State() : States::Play;
}

std::string VillageViewController::RemainText(float seconds) {
    const int32_t whole = static_cast<int32_t>(seconds);
    // Fractions are cut off and minutes are taken modulo 60. So 125.7 gives "02:05", and so does
    // 3725, because hours are not shown.
    return engine::Format("{0:D2}:{1:D2}", whole / 60 % 60, whole % 60);
}

void VillageViewController::Awake() {
    // The installed hooks are collected in m_installed, and OnDestroy removes them together, so
    // nothing keeps calling a view that is gone.
    m_installed += game::VillagePort::Install(*this);
    // Behind other screens the walkers stop and their figures hide.
    m_installed +=
        ScreenChanger::Views().villageHerosActive.Install(&VillageViewController::SetAllHerosActive);
}

void VillageViewController::Start() {
    // Until this line runs, CurrentState answers Play even though the view already exists and
    // serves as the port.
    m_instance = this;
    m_bReadyForUpdate = false;
    if (MacroBlocked) {
        MacroBlocked->SetActive(false);
    }
    StartRoutine(WaitForData());
}

void VillageViewController::OnDestroy() {
    m_installed.RemoveAll();
    // The instance is cleared only if it is still this view, so that a newer view that has taken
    // the place is left alone.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    // Editing never outlives the village: time runs again.
    if (m_state != States::Play) {
        // SetState stopped time with a scale of 0, and no Complete call may follow once the view
        // is destroyed.
        engine::Time::SetTimeScale(1.0f);
    }
}

engine::Routine VillageViewController::WaitForData() {
    while (!DataLoaded()) {
        co_await engine::NextFrame{};
    }
    if (HeroStores) {
        HeroStores->Initialize();
    }
    // Set only after the store list is initialised, because LateUpdate does nothing until then.
    m_bReadyForUpdate = true;
    game::DungeonViewPort::Current().CheckDecos();
}

void VillageViewController::LateUpdate() {
    if (!m_bReadyForUpdate) {
        return;
    }
    const float remain = game::CommonStatus::Instance().MacroBlockedDuration.Value();
    if (m_bMacroDetected && remain > 0.0f && MacroBlockRemainTime) {
        MacroBlockRemainTime->SetText(RemainText(remain));
    }
}

void VillageViewController::SetState(States value) {
    if (value == m_state) {
        return;
    }
    // Play is not entered like the other states: leaving an edit always goes through Complete,
    // which undoes what the lines below set up.
    if (value == States::Play) {
        Complete();
        return;
    }
    if (static_cast<int32_t>(value) < 0 ||
        static_cast<int32_t>(value) > static_cast<int32_t>(States::EditHeroStores)) {
        return;
    }
    // The state has to change before the cells are refreshed, since decoration cells read
    // CurrentState to learn whether their layer is being edited.
    m_state = value;
    engine::Time::SetTimeScale(0.0f);
    HeroStoreViewController::UpdateAllCell();
    if (Menus) {
        engine::Ref<VillageViewController> self(this);
        // The menu may keep this callback longer than the view lives, so it holds a Ref and checks
        // it. Going straight from one editing state to another calls StartEditing again.
        Menus->StartEditing([self] {
            if (self) {
                self->Complete();
            }
        });
    }
}

void VillageViewController::Complete() {
    // As in SetState, the new state comes before the cell refresh, so the cells are updated as in
    // play and drop their editing look.
    m_state = States::Play;
    engine::Time::SetTimeScale(1.0f);
    HeroStoreViewController::UpdateAllCell();
    // The decoration shop shows again when it is still open.
    ui::DecorationPurchasePopup::SetVisible(true);
}

void VillageViewController::UpdateDecorationPoint() {
    DecorationPointView::UpdateView();
}

void VillageViewController::SetNotEnoughPoint(bool visible) {
    DecorationPointView::SetNotEnoughPoint(visible);
}

void VillageViewController::UpdateStoreList() {
    if (HeroStores) {
        HeroStores->UpdateAllCellData();
    }
}

void VillageViewController::SetRoadImage(int32_t index) {
    LandscapeView::SetRoadImage(index);
}

void VillageViewController::AddHero(std::shared_ptr<game::Hero> hero) {
    game::BattleModel::Dungeon().Village().AddHero(std::move(hero));
}

void VillageViewController::RemoveHero(const game::Hero& hero) {
    game::BattleModel::Dungeon().Village().RemoveHero(hero);
}

void VillageViewController::SetAllHerosActive(bool active) {
    game::BattleModel::Dungeon().Village().SetActive(active);
}

bool VillageViewController::IsActive() {
    return game::BattleModel::Dungeon().Village().IsActive();
}

void VillageViewController::UpdateAllHerosPet() {
    game::BattleModel::Dungeon().Village().UpdateAllHerosPet();
}

void VillageViewController::OnPurchaseCatTower() {
    // No store can be bought during an edit. Otherwise the tap counts once the tutorial is
    // finished, or in the two tutorial steps about buying a store; in any other step it is
    // ignored.
    if (Menus && Menus->IsEditing) {
        return;
    }
    const game::TutorialState state = game::TutorialModel::State();
    if (game::TutorialModel::Finished() || state == game::TutorialState::OpenPurchaseStorePopup ||
        state == game::TutorialState::PurhcaseStore) {
        if (MainMenu::HasPopup(ui::ZrPopupType::HeroStorePurchasePopup)) {
            ui::PopupManager::CreatePopup(ui::ZrPopupType::HeroStorePurchasePopup, true,
                                          ui::PopupAddType::Overlap);
        } else {
            ui::ToastPopup::Show("Preparing");
        }
    }
}

void VillageViewController::SetMacroBlockVisible(bool visible) {
    // A repeated call with the same value changes nothing. The flag also controls LateUpdate,
    // which writes the countdown only while the block is on.
    if (visible == m_bMacroDetected) {
        return;
    }
    m_bMacroDetected = visible;
    if (MacroBlocked) {
        MacroBlocked->SetActive(visible);
    }
}

void VillageViewController::CheckPieceIsEnough() {
    HeroStoreViewController::CheckPieceIsEnough();
}

void VillageViewController::UpdateStoreCell(int32_t type) {
    if (HeroStoreViewController* stores = HeroStores.Get()) {
        stores->UpdateCell(type);
    }
}

engine::Vector3 VillageViewController::GetPosition(int32_t slot) {
    HeroStoreViewController* stores = HeroStores.Get();
    if (stores == nullptr) {
        return VillagePort::GetPosition(slot);
    }
    engine::Vector3 spot = stores->PositionOfSlot(slot);
    // Each position worked out in this class carries its y in z as well. New position methods
    // should do the same, so that walkers and targets agree on z.
    spot.z = spot.y;
    return spot;
}

engine::Vector3 VillageViewController::GenNovicePosition() {
    engine::Transform* layer = StoreLayer();
    if (!NoviceGenArea || layer == nullptr) {
        return VillagePort::GenNovicePosition();
    }
    // The area's local point at a random height, in the strip's scroll space.
    const int32_t h = NoviceGenArea->Height();
    // The area's origin is its centre, so the offset runs from minus half to plus half its height:
    // a height of 100 gives bounds of -50 and 50.
    const int32_t y = engine::Random::Range(-h / 2, h / 2);
    const engine::Vector3 world =
        NoviceGenArea->transform()->TransformPoint({0.0f, static_cast<float>(y), 0.0f});
    // The area and the walkers' layer are separate objects, so the point goes through world space
    // to get from one to the other.
    engine::Vector3 local = layer->InverseTransformPoint(world);
    local.z = local.y;
    return local;
}

engine::Vector3 VillageViewController::GetEntrancePosition(int32_t stores) {
    engine::Transform* layer = StoreLayer();
    if (!DungeonEntrance || layer == nullptr) {
        return VillagePort::GetEntrancePosition(stores);
    }
    // The entrance stands past the last store built.
    const float x = static_cast<float>(ResolutionHelper::CatTowerStartPositionX +
                                       std::max(stores, 0) * ResolutionHelper::StoreCellWidth + 150);
    // Asking for the position also moves the entrance picture. With 3 stores, x is 650 + 3 * 222 +
    // 150 = 1466; zero or a negative count gives 800.
    DungeonEntrance->transform()->SetLocalPosition({x, NoviceAreaCentreY, 0.0f});
    engine::Vector3 local = layer->InverseTransformPoint(DungeonEntrance->transform()->Position());
    local.z = local.y;
    return local;
}

engine::Vector3 VillageViewController::GetPositionOfDoor() {
    engine::Transform* layer = StoreLayer();
    CaptainHouse* house = CaptainHouse::Instance();
    if (house == nullptr || layer == nullptr) {
        return VillagePort::GetPositionOfDoor();
    }
    engine::Vector3 local = layer->InverseTransformPoint(CaptainHouse::GetWorldPositionOfDoor());
    local.z = local.y;
    return local;
}

// Returns null while there is no store list, so callers must test the result before converting a
// point.
engine::Transform* VillageViewController::StoreLayer() {
    HeroStoreViewController* stores = HeroStores.Get();
    return stores != nullptr ? stores->WalkerLayer() : nullptr;
}

void VillageViewController::SetTimerVisible(bool visible) {
    // The captain house is looked up on every call, and without one the timer and battle-ready
    // calls do nothing.
    if (CaptainHouse* house = CaptainHouse::Instance()) {
        house->SetTimerVisible(visible);
    }
}

void VillageViewController::UpdateTimer() {
    if (CaptainHouse* house = CaptainHouse::Instance()) {
        house->UpdateTimer();
    }
}

void VillageViewController::SetReadyForBattle(bool ready) {
    if (CaptainHouse* house = CaptainHouse::Instance()) {
        house->SetReadyForBattle(ready);
    }
}

}  // namespace screens
