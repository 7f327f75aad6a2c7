/*
 * Fills the village strip with one cell per land position and keeps a table from store type to the
 * cell showing it. The controller owns the cell data and lends the grid raw pointers; when a cell
 * is bound to data it enters itself in the table, which CellOf and UpdateCell read. Cells take the
 * village state at each refresh and do not watch it, so a change of state shows once they are
 * refreshed. Grid and MakeCell must be set before Initialize, which builds the list.
 */
#include "screens/village/hero_store_list.h"

#include "engine/scene/templates.h"
#include "game/battle/hero.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/town/land_status.h"
#include "game/units/hero_store.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "screens/decoration/village_decoration_cell.h"
#include "screens/menu/main_menu.h"
#include "screens/village/landscape_view.h"
#include "screens/village/resolution_helper.h"
#include "screens/village/village_deco_cell.h"
#include "screens/village/village_view.h"
#include "ui/units/hero_store_upgrade_popup.h"

namespace screens {

namespace {

using States = VillageViewController::States;

constexpr int32_t kHeroTiers = 5;

bool BackOrSkyWorkedOn(const VillageDecoCell* cell) {
    return cell != nullptr &&
           (cell->IsPlacingDecoration() || cell->IsEditingDecoration() || cell->IsSellingDecoration());
}

}  // namespace

int32_t HeroStoreCellData::Type() const {
    // The type is looked up at each call and not stored, so the same data follows its land
    // position when stores change places.
    return game::LandStatus::TypeForIndex(Index());
}

game::HeroStore HeroStoreCellData::HeroStore() const {
    return game::HeroStore(Type());
}

std::string HeroStoreCellData::TowerSprite() const {
    return HeroStore().SpriteName();
}

void HeroStoreCellData::ShowUpgradePopup() const {
    ui::HeroStoreUpgradePopup::Show(Type(), static_cast<int32_t>(game::HeroTier::TierC));
}

void HeroStoreCell::UpdateData(ui::IReuseCellData* data) {
    HeroStoreViewController* list = HeroStoreViewController::Instance();
    // This runs before the base call, while m_data still names the old store. The entry is cleared
    // only if it still points here: another cell may already have taken over that type, and its
    // entry must stay.
    if (m_data != nullptr && list != nullptr && list->CellOf(m_data->Type()) == this) {
        list->SetCell(m_data->Type(), nullptr);
    }
    ReuseCell<HeroStoreCellData>::UpdateData(data);
    if (m_data != nullptr && list != nullptr) {
        list->SetCell(m_data->Type(), this);
    }
}

void HeroStoreCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    StoreFitting();
    const States state = VillageViewController::CurrentState();
    if (StoreCollider) {
        // Set from the state first; SetEditingMode, called next, may turn it off again for the
        // picked store. Swapping the two would make that store tappable.
        StoreCollider->SetEnabled(state == States::Play || state == States::EditHeroStores);
    }
    SetEditingMode();
    const int32_t index = m_data->Index();
    for (size_t k = 0; k < FrontDeco.size(); ++k) {
        if (FrontDeco[k]) {
            // Slots are numbered through the whole strip. With three front slots per cell, the
            // cell at land position 2 has slots 6, 7 and 8; the back slots below count the same
            // way by their own number per cell.
            FrontDeco[k]->Set(static_cast<int32_t>(k) + index * static_cast<int32_t>(FrontDeco.size()));
        }
    }
    for (size_t k = 0; k < BackDeco.size(); ++k) {
        if (BackDeco[k]) {
            BackDeco[k]->Set(static_cast<int32_t>(k) + index * static_cast<int32_t>(BackDeco.size()));
        }
    }
    if (SkyDeco) {
        SkyDeco->Set(index);
    }
    for (size_t k = 0; k < FrontEdit.size(); ++k) {
        if (FrontEdit[k]) {
            FrontEdit[k]->Set(static_cast<int32_t>(k) + index * static_cast<int32_t>(FrontEdit.size()));
        }
    }
    for (size_t k = 0; k < BackEdit.size(); ++k) {
        if (BackEdit[k]) {
            BackEdit[k]->Set(static_cast<int32_t>(k) + index * static_cast<int32_t>(BackEdit.size()));
        }
    }
    if (SkyEdit) {
        SkyEdit->Set(index);
    }
    if (StoreImage) {
        const bool hidden = (!BackDeco.empty() && BackOrSkyWorkedOn(BackDeco.front().Get())) ||
                            BackOrSkyWorkedOn(SkyDeco.Get());
        // The building turns transparent while the first back slot or the sky slot is being worked
        // on, since it could cover them. The object itself stays active.
        StoreImage->SetAlpha(hidden ? 0.0f : 1.0f);
    }
    CheckPieceIsEnough();
}

void HeroStoreCell::StoreFitting() {
    if (!StoreImage) {
        return;
    }
    // m_data is used unchecked here and in SetEditingMode; UpdateData returns early without it,
    // before calling either.
    const std::string sprite = m_data->TowerSprite();
    StoreImage->SetSpriteName(sprite);
    // Takes the size from the sprite, so it has to follow the change of name.
    StoreImage->MakePixelPerfect();
    StoreImage->transform()->SetLocalScale({kStoreScale, kStoreScale, 0.0f});
    const float y = sprite.starts_with("upgrade") ? 15.0f : 0.0f;
    StoreImage->transform()->SetLocalPosition({0.0f, y, 0.0f});
}

void HeroStoreCell::SetEditingMode() {
    const States state = VillageViewController::CurrentState();
    // Only switched off here. In Play the marker is left to CheckPieceIsEnough, which decides by
    // the pieces owned.
    if (CanReinforce && state != States::Play) {
        CanReinforce->SetActive(false);
    }
    const bool rearranging = state == States::EditHeroStores;
    bool marked = rearranging;
    if (rearranging) {
        // The store picked first takes no marks.
        const int32_t working = StoreRearranging::Instance().workingIndex();
        // With -1 every store is a target. Once the store at position 3 is picked, that one loses
        // its marks and its collider, and the others stay tappable.
        marked = working == -1 || working != m_data->Index();
        if (StoreCollider) {
            StoreCollider->SetEnabled(marked);
        }
    }
    if (Arrow) {
        Arrow->SetActive(marked);
    }
    if (TouchBox) {
        TouchBox->SetActive(marked);
    }
}

void HeroStoreCell::CheckPieceIsEnough() {
    if (!CanReinforce || m_data == nullptr) {
        return;
    }
    bool enough = false;
    if (VillageViewController::CurrentState() == States::Play) {
        // One hero that can be reinforced is enough for the marker, so the search stops at the
        // first. Tiers without a hero, or with one not opened yet, are passed over.
        for (int32_t tier = 0; tier < kHeroTiers && !enough; ++tier) {
            const std::shared_ptr<game::Hero> hero = game::Hero::Make(m_data->Type(), tier);
            if (!hero || !hero->Status().IsOpened()) {
                continue;
            }
            std::unique_ptr<game::ReinforceUpgradable> reinforce = hero->ReinforceUpgradable();
            // The price and the pieces are raw pointers reached through reinforce, which therefore
            // has to live until the check below is done.
            game::ZrResourceSet* price = reinforce ? reinforce->Price() : nullptr;
            game::ZrResource* pieces = price != nullptr ? price->Get(hero->PieceType()) : nullptr;
            enough = pieces != nullptr && pieces->IsEnoughForConsume();
        }
    }
    // Outside Play the search is skipped and this turns the marker off.
    CanReinforce->SetActive(enough);
}

void HeroStoreCell::OnTouchCell() {
    if (m_data == nullptr) {
        return;
    }
    if (VillageViewController::CurrentState() == States::EditHeroStores) {
        // The land position is handed over, not the store type, to match what workingIndex
        // reports.
        StoreRearranging::Instance().heroStoreTouch(m_data->Index());
        return;
    }
    const MainMenu* menu = MainMenu::Instance();
    if (game::TutorialModel::Finished() && (menu == nullptr || !menu->IsEditing)) {
        m_data->ShowUpgradePopup();
    }
}

void HeroStoreViewController::Initialize() {
    // Set before the grid is filled, because cells being bound look up Instance() to enter
    // themselves in the table.
    m_instance = this;
    if (Grid) {
        Grid->InitData(MakeCell);
    }
    UpdateAllCellData();
    SetScrollLock(false);
}

void HeroStoreViewController::OnDestroy() {
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void HeroStoreViewController::UpdateAllCellData() {
    m_cells = {};
    if (Header) {
        Header->SetWidth(ResolutionHelper::CatTowerStartPositionX);
    }
    if (!Grid) {
        return;
    }
    // The grid holds raw pointers into m_items, so it must let go of them before the data is
    // destroyed.
    Grid->ClearItem(false);
    m_items.clear();
    const int32_t height = Header ? Header->Height() : Grid->m_cellHeight;
    Grid->m_cellWidth = ResolutionHelper::StoreCellWidth;
    Grid->m_cellHeight = height;
    for (int32_t i = 0; i < game::LandStatus::Size(); ++i) {
        m_items.push_back(std::make_unique<HeroStoreCellData>());
        // Each data object has its own allocation, so the pointer given to the grid stays valid
        // when the vector grows.
        Grid->AddItem(m_items.back().get(), false);
    }
    Grid->UpdateAllCellBound();
    UpdateLandScale();
}

void HeroStoreViewController::UpdateAllCell() {
    HeroStoreViewController* list = Instance();
    if (list != nullptr && list->Grid) {
        list->Grid->UpdateAllCellData();
    }
}

void HeroStoreViewController::UpdateCell(int32_t type) {
    // A store without a cell in the table is simply skipped.
    if (HeroStoreCell* cell = CellOf(type)) {
        cell->UpdateData();
    }
}

void HeroStoreViewController::SetCell(int32_t type, HeroStoreCell* cell) {
    // Types outside the table's 0 to 12 are ignored here, and CellOf answers null for them.
    if (type >= 0 && type < static_cast<int32_t>(m_cells.size())) {
        m_cells[static_cast<size_t>(type)] = cell;
    }
}

HeroStoreCell* HeroStoreViewController::CellOf(int32_t type) const {
    if (type < 0 || type >= static_cast<int32_t>(m_cells.size())) {
        return nullptr;
    }
    return m_cells[static_cast<size_t>(type)].Get();
}

engine::Vector3 HeroStoreViewController::GetPosition(int32_t type) const {
    return PositionOfSlot(game::LandStatus::IndexForType(type));
}

engine::Vector3 HeroStoreViewController::PositionOfSlot(int32_t slot) const {
    const float header = Header ? static_cast<float>(Header->Width())
                                : static_cast<float>(ResolutionHelper::CatTowerStartPositionX);
    // The middle of the slot, worked out without needing a cell there. With a 650 header and 222
    // wide cells, slot 2 stands at 650 + 444 + 111 = 1205.
    const float x = header + static_cast<float>(slot * ResolutionHelper::StoreCellWidth) +
                    static_cast<float>(ResolutionHelper::StoreCellWidth / 2);
    return {x, kStoreSpotY, 0.0f};
}

void HeroStoreViewController::ScrollLockChanged() {
    m_scrollLock = !m_scrollLock;
    ApplyScrollLock();
}

void HeroStoreViewController::SetScrollLock(bool locked) {
    m_scrollLock = locked;
    ApplyScrollLock();
}

void HeroStoreViewController::ApplyScrollLock() {
    if (ScrollView) {
        // The lock itself and its two icons change together here, so both setters end in this
        // call.
        ScrollView->scrollLock = m_scrollLock;
    }
    if (ScrollLocked) {
        ScrollLocked->SetActive(m_scrollLock);
    }
    if (ScrollUnLocked) {
        ScrollUnLocked->SetActive(!m_scrollLock);
    }
}

void HeroStoreViewController::CheckPieceIsEnough() {
    HeroStoreViewController* list = Instance();
    if (list == nullptr || !list->Grid) {
        return;
    }
    // Refreshes only the marker, which is less work than UpdateAllCell when just the pieces have
    // changed.
    list->Grid->IterateAction<HeroStoreCell>([](HeroStoreCell& cell) { cell.CheckPieceIsEnough(); });
}

void HeroStoreViewController::UpdateLandScale() {
    // Only the stores' own width is passed; the landscape adds the header and the trailing space
    // itself.
    LandscapeView::UpdateWidth(ResolutionHelper::NumberOfStores * ResolutionHelper::StoreCellWidth);
}

}  // namespace screens
