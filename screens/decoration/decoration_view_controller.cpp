/*
 * Turns the start of an editing mode and the touches that follow into changes of the slot lists.
 * The mode is held by the village port, the row and index being worked on by two static fields. A
 * start method prepares the fields it needs and then sets the state; CellTouch reads the state and
 * the fields to decide between placing, picking up and switching. For selling just the state is
 * set here, as the cell carries out the sale. DecorationEditing installs itself for both ports and
 * hands their calls on to the static methods.
 */
#include "screens/decoration/decoration_view_controller.h"

#include "game/town/decoration_data.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"

namespace screens {

using game::DecorationLayer;

VillageStates DecorationViewController::PlaceState(DecorationLayer layer) {
    // Each layer has three states in a row, counted from 1, in the order place, edit, sell: a
    // layer of value 1 gets 4, 5 and 6. The layer and state enums have to keep this order.
    return static_cast<VillageStates>(1 + 3 * static_cast<int32_t>(layer));
}

VillageStates DecorationViewController::EditState(DecorationLayer layer) {
    return static_cast<VillageStates>(2 + 3 * static_cast<int32_t>(layer));
}

VillageStates DecorationViewController::SellState(DecorationLayer layer) {
    return static_cast<VillageStates>(3 + 3 * static_cast<int32_t>(layer));
}

game::DecoIndexWrapper& DecorationViewController::Indexer(DecorationLayer layer) {
    switch (layer) {
        case DecorationLayer::Back:
            return game::DecorationStatus::Back();
        case DecorationLayer::Sky:
            return game::DecorationStatus::Sky();
        case DecorationLayer::Front:
            break;
    }
    return game::DecorationStatus::Front();
}

void DecorationViewController::StartPlaceFrontDeco(const game::DecorationDataRow& data) {
    // Only the address is kept, so the row has to outlive the placing mode. It is stored before
    // the state changes, so that code reacting to the state finds it.
    m_workingPlacingDeco = &data;
    SetState(VillageStates::PlaceFrontDecoration);
}

void DecorationViewController::StartPlaceBackDeco(const game::DecorationDataRow& data) {
    m_workingPlacingDeco = &data;
    SetState(VillageStates::PlaceBackDecoration);
}

void DecorationViewController::StartPlaceSkyDeco(const game::DecorationDataRow& data) {
    m_workingPlacingDeco = &data;
    SetState(VillageStates::PlaceSkyDecoration);
}

void DecorationViewController::StartEditFrontDeco() {
    // Cleared so that the first touch picks a decoration up; a row left from placing would turn
    // that touch into a switch.
    m_workingPlacingDeco = nullptr;
    m_workingIndex = -1;
    SetState(VillageStates::EditFrontDecoration);
}

void DecorationViewController::StartEditBackDeco() {
    m_workingPlacingDeco = nullptr;
    m_workingIndex = -1;
    SetState(VillageStates::EditBackDecoration);
}

void DecorationViewController::StartEditSkyDeco() {
    m_workingPlacingDeco = nullptr;
    m_workingIndex = -1;
    SetState(VillageStates::EditSkyDecoration);
}

void DecorationViewController::StartSellFrontDeco() {
    SetState(VillageStates::SellFrontDecoration);
}

void DecorationViewController::StartSellBackDeco() {
    SetState(VillageStates::SellBackDecoration);
}

void DecorationViewController::StartSellSkyDeco() {
    SetState(VillageStates::SellSkyDecoration);
}

void DecorationViewController::StartEditHeroStores() {
    m_workingIndex = -1;
    SetState(VillageStates::EditHeroStores);
}

bool DecorationViewController::FrontCellTouch(int32_t index) {
    return CellTouch(DecorationLayer::Front, index);
}

bool DecorationViewController::BackCellTouch(int32_t index) {
    return CellTouch(DecorationLayer::Back, index);
}

bool DecorationViewController::SkyCellTouch(int32_t index) {
    return CellTouch(DecorationLayer::Sky, index);
}

bool DecorationViewController::CellTouch(DecorationLayer layer, int32_t index) {
    game::DecoIndexWrapper& slots = Indexer(layer);
    if (State() == PlaceState(layer) && m_workingPlacingDeco != nullptr &&
        slots.CanPlace(index, *m_workingPlacingDeco)) {
        // The row is needed for the price and for Place, so the field is cleared after both. The
        // state is already Play when the port hears of the completion.
        game::ZrResource price = m_workingPlacingDeco->Price();
        price.Consume();
        slots.Place(index, *m_workingPlacingDeco);
        SetState(VillageStates::Play);
        m_workingPlacingDeco = nullptr;
        VillageEditingPort::Current().OnEditingComplete();
        return true;
    }
    // A slot that cannot take the decoration being placed also ends here, with the mode and the
    // row unchanged.
    if (State() != EditState(layer)) {
        return false;
    }
    // The first touch picks up, the second switches: touching 2 and then 5 calls Switch(2, 5). An
    // empty slot gives no row, so the touch after it picks again instead of switching.
    if (m_workingPlacingDeco != nullptr) {
        slots.Switch(m_workingIndex, index);
        m_workingPlacingDeco = nullptr;
        m_workingIndex = -1;
    } else {
        m_workingIndex = index;
        m_workingPlacingDeco = slots.Get(index);
    }
    VillageEditingPort::Current().UpdateAllCell();
    return false;
}

void DecorationViewController::HeroStoreTouch(int32_t index) {
    // With -1 no store is selected, so the first touch selects and the second swaps and frees the
    // selection for the next pair.
    if (m_workingIndex == -1) {
        m_workingIndex = index;
    } else {
        game::LandStatus::SwitchTower(m_workingIndex, index);
        m_workingIndex = -1;
    }
    VillageEditingPort::Current().UpdateAllCell();
}

void DecorationViewController::Reset() {
    m_workingPlacingDeco = nullptr;
    m_workingIndex = -1;
}

void DecorationEditing::Awake() {
    m_installed += game::DecorationEditPort::Install(*this);
    m_installed += game::VillageEditPort::Install(*this);
}

void DecorationEditing::OnDestroy() {
    m_installed.RemoveAll();
    DecorationViewController::Reset();
}

void DecorationEditing::StartPlace(DecorationLayer layer, const game::DecorationDataRow& row) {
    switch (layer) {
        case DecorationLayer::Front:
            DecorationViewController::StartPlaceFrontDeco(row);
            break;
        case DecorationLayer::Back:
            DecorationViewController::StartPlaceBackDeco(row);
            break;
        case DecorationLayer::Sky:
            DecorationViewController::StartPlaceSkyDeco(row);
            break;
    }
}

}  // namespace screens
