#pragma once
// The item inventories, one design over the three kinds: RuneInventoryPopup (kind 7),
// EquipmentInventoryPopup (11) and PetInventoryPopup (32), opened from the laboratory. The items
// held in rows of five (unequipped first, equipped after), each selected by a touch unless locked
// or equipped; select-all, selling for soul stones (level-0 items pay one per full ten),
// disassembling for fame coins, and more space bought for soul stones (the shop's items tab
// offered when they are short). The selection belongs to the class, begun anew with each UI root.

#include <memory>
#include <vector>

#include "engine/ui/label.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/item_rows.h"
#include "ui/units/item_slot_view.h"

namespace ui {

template <typename Kind>
class ItemInventoryPopupCell;

template <typename Kind>
class ItemInventoryPopup : public PopupBase {
public:
    using ItemPtr = typename Kind::ItemPtr;
    using Items = typename Kind::Items;
    using Row = ItemRowData<Kind, 5>;
    using Cell = ItemInventoryPopupCell<Kind>;

    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::Label> DisassemReward;
    engine::Ref<engine::Label> SellReward;
    engine::Ref<engine::Label> InventorySize;
    engine::Ref<engine::GameObject> SelectAll;
    engine::Ref<engine::GameObject> InventoryBuyButton;
    engine::Ref<engine::Label> FameCoin;

    static ItemInventoryPopup* Instance() { return m_instance.Get(); }
    static const Items& Selection() { return m_selected; }
    // Begins the class-wide selection anew (the UI root does, once per root).
    static void ResetChoices() { m_selected.clear(); }

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void refreshGrid();
    Items getItems() const;
    void updateBottomBar();
    void updateInventorySizeText(int nItems);
    // Adds the item to the selection or takes it out; the mode of select-all ends.
    static void SelectItem(const ItemPtr& item, bool isSelected);

    void OnTouchDisassemble();
    void OnTouchSell();
    void OnTouchSelectAll();
    void AskBuyInventory();

    bool IsSelectAll() const { return m_bIsSelecteAll; }
    const std::vector<std::unique_ptr<Row>>& Rows() const { return m_rows; }

    static void BuildTemplate(engine::GameObject& root);
    static void RegisterCellTemplate();

protected:
    void OnDestroy() override;

private:
    void Disassemble();
    void Sell();

    std::vector<std::unique_ptr<Row>> m_rows;
    bool m_bIsSelecteAll = false;
    static inline Items m_selected;
    static inline engine::Ref<ItemInventoryPopup> m_instance;
};

template <typename Kind>
class ItemInventoryPopupCell : public ReuseCell<ItemRowData<Kind, 5>> {
public:
    static constexpr int kSlots = 5;
    static constexpr int kWidth = ItemInventoryCellSlot<Kind>::kWidth * kSlots + 10;
    static constexpr int kHeight = ItemInventoryCellSlot<Kind>::kHeight + 6;

    std::array<engine::Ref<ItemInventoryCellSlot<Kind>>, kSlots> Slots;

    using ReuseCell<ItemRowData<Kind, 5>>::UpdateData;
    void UpdateData() override;
    void doTouch(int idx);
    void lockStateChanged(bool locked, int index);
};

using RuneInventoryPopup = ItemInventoryPopup<RuneKind>;
using EquipmentInventoryPopup = ItemInventoryPopup<EquipmentKind>;
using PetInventoryPopup = ItemInventoryPopup<PetKind>;
using RuneInventoryPopupCell = ItemInventoryPopupCell<RuneKind>;
using EquipmentInventoryPopupCell = ItemInventoryPopupCell<EquipmentKind>;
using PetInventoryPopupCell = ItemInventoryPopupCell<PetKind>;
using RuneInventoryPopupCellData = ItemRowData<RuneKind, 5>;
using EquipmentInventoryPopupCellData = ItemRowData<EquipmentKind, 5>;
using PetInventoryPopupCellData = ItemRowData<PetKind, 5>;

extern template class ItemInventoryPopup<RuneKind>;
extern template class ItemInventoryPopup<EquipmentKind>;
extern template class ItemInventoryPopup<PetKind>;
extern template class ItemInventoryPopupCell<RuneKind>;
extern template class ItemInventoryPopupCell<EquipmentKind>;
extern template class ItemInventoryPopupCell<PetKind>;

}  // namespace ui
