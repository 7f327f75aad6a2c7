#pragma once
// The item combines, one design over the three kinds: RuneCombinePopup (kind 8),
// EquipmentCombinePopup (12) and PetCombinePopup (33, four pets a row), opened from the
// laboratory. The first pick fixes the level (the list narrows to it and its chance shows);
// every three picks become one item of the next level on success, of the same level on a
// failure, for the level's soul-stone price per three. Select-all fills the picks up to the
// largest multiple of three the player can pay; the combine reports the items made per level.
// The picks belong to the class and are emptied on close.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/zr_resource.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view_cell.h"
#include "ui/popup/popup_base.h"
#include "ui/units/item_rows.h"
#include "ui/units/item_slot_view.h"

namespace ui {

template <typename Kind>
class ItemCombinePopupCell;

template <typename Kind>
class ItemCombinePopup : public PopupBase {
public:
    using Item = typename Kind::Item;
    using ItemPtr = typename Kind::ItemPtr;
    using Items = typename Kind::Items;
    using Row = ItemRowData<Kind, Kind::kCombineColumns>;
    using Cell = ItemCombinePopupCell<Kind>;
    static constexpr int kPickImages = 3;

    std::array<engine::Ref<engine::Sprite>, kPickImages> SelectedImages;
    engine::Ref<engine::Label> SelectedLevel;
    engine::Ref<engine::GameObject> CombineEnabled;
    engine::Ref<engine::GameObject> CombineDisabled;
    engine::Ref<engine::Label> CombinePrice;
    engine::Ref<engine::Label> Probability;
    engine::Ref<UIReuseGrid> Grid;
    engine::Ref<engine::GameObject> SelectAll;
    engine::Ref<engine::Sprite> SelectAllCheckBox;
    engine::Ref<engine::BoxCollider> CheckBoxCollider;
    engine::Ref<engine::Label> FameCoin;

    static ItemCombinePopup* Instance() { return m_instance.Get(); }
    static const Items& Picks() { return m_picks; }
    // Begins the class-wide picks anew (the UI root does, once per root).
    static void ResetChoices() { m_picks.clear(); }
    // The item is picked (by its id).
    static bool IsSelected(const Item& item);

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    // The price of the picks; none while nothing is picked.
    static std::optional<game::ZrResource> GetCombinePrice();
    void refreshGrid(int32_t level);
    void noItemSelected();
    void firstItemSelected(const Item& item);
    void setCombineButtones(bool selectedAll);
    void updateImage();
    // Adds a pick or drops it; gives the number of picks.
    static int SelectItem(const ItemPtr& item, bool selected);
    void SelectAllItems();
    void OnTouchCombine();
    static std::string makeResultString(const Items& made);

    const std::vector<std::unique_ptr<Row>>& Rows() const { return m_rows; }

    static void BuildTemplate(engine::GameObject& root);
    static void RegisterCellTemplate();

protected:
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<Row>> m_rows;
    static inline Items m_picks;
    static inline engine::Ref<ItemCombinePopup> m_instance;
};

template <typename Kind>
class ItemCombinePopupCell : public ReuseCell<ItemRowData<Kind, Kind::kCombineColumns>> {
public:
    static constexpr int kSlots = Kind::kCombineColumns;
    static constexpr int kWidth = ItemInventoryCellSlot<Kind>::kWidth * 5 + 10;
    static constexpr int kHeight = ItemInventoryCellSlot<Kind>::kHeight + 6;

    std::array<engine::Ref<ItemInventoryCellSlot<Kind>>, kSlots> Slots;

    using ReuseCell<ItemRowData<Kind, Kind::kCombineColumns>>::UpdateData;
    void UpdateData() override;
    void doTouch(int idx);
};

using RuneCombinePopup = ItemCombinePopup<RuneKind>;
using EquipmentCombinePopup = ItemCombinePopup<EquipmentKind>;
using PetCombinePopup = ItemCombinePopup<PetKind>;
using RuneCombinePopupCell = ItemCombinePopupCell<RuneKind>;
using EquipmentCombinePopupCell = ItemCombinePopupCell<EquipmentKind>;
using PetCombinePopupCell = ItemCombinePopupCell<PetKind>;

extern template class ItemCombinePopup<RuneKind>;
extern template class ItemCombinePopup<EquipmentKind>;
extern template class ItemCombinePopup<PetKind>;
extern template class ItemCombinePopupCell<RuneKind>;
extern template class ItemCombinePopupCell<EquipmentKind>;
extern template class ItemCombinePopupCell<PetKind>;

}  // namespace ui
