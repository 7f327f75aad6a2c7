#pragma once
// The item select popups (equipment 14, pets 35, runes 10), opened from a hero's slot in the equip
// popups: the items of the kind that no hero wears, five a row, in the inventory order with the
// hero's own items first. A slot that holds an item lists a remove place first. Items made for
// another hero are shown with a can-not-equip mark and cannot be chosen (runes go to anyone). A
// touch on an item that may be chosen hands it to the caller and closes the popup; a pet is
// first selected and then chosen by its equip button. The caller's callback runs at most once;
// closing without a choice calls nothing, and a popup made without a callback hands nothing back.
// An item counts as new until a row that showed it is discarded.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/units/item_families.h"
#include "ui/units/item_rows.h"

namespace ui {

// A row of five places; the first place of the first row stands for the remove button when the
// slot holds an item.
template <typename F>
class ItemSelectCellData : public ItemRowData<typename F::Kind, 5> {
public:
    using Item = typename F::Item;
    static constexpr int kPlaces = 5;

    ItemSelectCellData(int32_t targetHeroIndex, bool removeFirst);

    // An item is there and was made for another hero than the row's.
    bool IsNotTargetedEquipment(int idx) const;
    // Place 0 is the remove place.
    bool HasRemovePlace() const { return m_removeFirst; }

private:
    int32_t m_targetHeroIndex;
    bool m_removeFirst;
};

template <typename F>
class ItemSelectCellSlot : public engine::Behaviour {
public:
    using Item = typename F::Item;

    engine::Ref<engine::Sprite> Image;
    engine::Ref<engine::Label> Level;
    std::array<engine::Ref<engine::Label>, 3> Stats;
    // "NEW" for equipment and pets; runes show IsNew instead.
    engine::Ref<engine::Label> ItemInfo;
    engine::Ref<engine::GameObject> IsNew;
    engine::Ref<engine::GameObject> EquipButton;
    engine::Ref<engine::GameObject> UnEquipButton;
    engine::Ref<engine::GameObject> NormalParts;
    engine::Ref<engine::GameObject> CanNotEquip;

    void Set(const std::shared_ptr<Item>& item, bool isNotTargeted, bool selected);
    void SetUnEquipCell();
    // The equip and remove buttons: the item when it may be chosen, none on the remove place.
    void OnTouchEquip();
    // A touch on the place: see the family.
    void OnTouchItem();

    const std::shared_ptr<Item>& ShownItem() const { return m_item; }
    bool CanEquip() const { return m_bCanEquip; }

    static ItemSelectCellSlot* Build(engine::GameObject* parent, const std::string& name, float x,
                                     std::function<void()> touch, const std::string& touchName);

private:
    bool m_bCanEquip = false;
    bool m_bRemove = false;
    std::shared_ptr<Item> m_item;
};

template <typename F>
class ItemSelectCell : public ReuseCell<ItemSelectCellData<F>> {
public:
    static constexpr const char* kTemplate = F::kSelectCell;
    static constexpr int kWidth = 1160;
    static constexpr int kHeight = 300;
    static constexpr int kPlaces = ItemSelectCellData<F>::kPlaces;

    std::array<engine::Ref<ItemSelectCellSlot<F>>, kPlaces> Slots;

    using ReuseCell<ItemSelectCellData<F>>::UpdateData;
    void UpdateData() override;
    void TouchSlot1() { doTouch(0); }
    void TouchSlot2() { doTouch(1); }
    void TouchSlot3() { doTouch(2); }
    void TouchSlot4() { doTouch(3); }
    void TouchSlot5() { doTouch(4); }

    static void RegisterTemplate();

private:
    void doTouch(int idx);
};

template <typename F>
class ItemSelectPopup : public SingletonPopupBase<ItemSelectPopup<F>> {
public:
    using Item = typename F::Item;
    using Callback = std::function<void(std::shared_ptr<Item>)>;
    using CellData = ItemSelectCellData<F>;
    using Cell = ItemSelectCell<F>;

    engine::Ref<UIReuseGrid> Grid;

    // Opens the popup for a slot of the hero (runes: any hero, -1) that holds an item now or not;
    // none when the manager refuses it.
    static ItemSelectPopup* Show(Callback callback, int32_t targetHeroIndex, bool hasEquipmentNow);
    // Refreshes the visible rows of the open popup.
    static void UpdateAllData();
    // Hands the item (none: remove) to the caller once and closes the open popup; nothing while
    // none is open.
    static void DoEquip(std::shared_ptr<Item> item);

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    int32_t TargetHeroIndex() const { return m_targetHeroIndex; }
    bool HasEquipmentNow() const { return m_hasEquipmentNow; }
    // The pet chosen by the first touch; -1 when none.
    int32_t SelectedUUID() const { return m_selectedUUID; }
    void Select(int32_t uuid);
    const std::vector<std::unique_ptr<CellData>>& Rows() const { return m_rows; }

    static void BuildTemplate(engine::GameObject& root);

private:
    void refreshGrid();

    Callback m_equipCallback;
    int32_t m_targetHeroIndex = -1;
    bool m_hasEquipmentNow = false;
    int32_t m_selectedUUID = -1;
    std::vector<std::unique_ptr<CellData>> m_rows;
};

using EquipmentEquipSelectPopup = ItemSelectPopup<EquipmentItems>;
using PetEquipSelectPopup = ItemSelectPopup<PetItems>;
using RuneEquipSelectPopup = ItemSelectPopup<RuneItems>;

extern template class ItemSelectPopup<EquipmentItems>;
extern template class ItemSelectPopup<PetItems>;
extern template class ItemSelectPopup<RuneItems>;
extern template class ItemSelectCell<EquipmentItems>;
extern template class ItemSelectCell<PetItems>;
extern template class ItemSelectCell<RuneItems>;
extern template class ItemSelectCellSlot<EquipmentItems>;
extern template class ItemSelectCellSlot<PetItems>;
extern template class ItemSelectCellSlot<RuneItems>;
extern template class ItemSelectCellData<EquipmentItems>;
extern template class ItemSelectCellData<PetItems>;
extern template class ItemSelectCellData<RuneItems>;

}  // namespace ui
