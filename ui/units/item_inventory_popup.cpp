/*
 * Runs the inventory popup of one item kind and the cells of its list, with the kind's own answers
 * coming from Kind. refreshGrid reads the items, cuts them into rows kept in m_rows and hands
 * these to the grid; a touch on a cell flips the flag in its row and passes the same change to the
 * static SelectItem. The chosen items are thus held twice, as row flags and in m_selected, and the
 * two must change together. Selling and disassembling work from m_selected, then rebuild the rows
 * and clear the selection. The templates and the registrations that build the popup come last.
 */
#include "ui/units/item_inventory_popup.h"

#include <algorithm>
#include <string>

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/core/resource_types.h"
#include "game/items/item_level_rewards.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/shop_popup.h"
#include "ui/units/hub_popup.h"
#include "ui/units/item_inventory_samples.h"
#include "ui/units/item_space.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr float kListY = 20;
constexpr int kListHeight = 480;
constexpr float kBarY = -285;
constexpr int kGridDepthStep = 10;

// The depth stays at FaceLook's default; BuildTemplate reads it back to lay the select-all mark
// three steps above the button.
constexpr dialog::FaceLook kBarLook{.width = 180,
                                    .height = 64,
                                    .captionWidth = 160,
                                    .captionHeight = 30,
                                    .fontSize = 22,
                                    .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kPlusLook{.width = 56,
                                     .height = 56,
                                     .captionWidth = 40,
                                     .captionHeight = 40,
                                     .fontSize = 30,
                                     .outline = dialog::kButtonOutline};

// Used both to register the cell and to name it to the list, so the two names can't drift apart.
template <typename Kind>
std::string CellTemplate() {
    return std::string("Prefab/Cell/") + Kind::kName + "InventoryPopupCell";
}

}  // namespace

using item_space::Shown;

// --- the popup ---

template <typename Kind>
void ItemInventoryPopup<Kind>::InitializePopup() {
    PopupBase::InitializePopup();
    item_space::AdaptToScreen(*this, Kind::kInventoryNarrowScale, Kind::kInventoryMiddleScale);
}

template <typename Kind>
void ItemInventoryPopup<Kind>::StartPopup() {
    PopupBase::StartPopup();
    // The static SelectItem and the answer to the space purchase find the open popup through this
    // reference.
    m_instance = this;
    if (Grid) {
        Grid->InitData(nullptr);
    }
    m_bIsSelecteAll = false;
    refreshGrid();
}

// Closing leaves m_selected as it is; the next StartPopup clears it through refreshGrid.
template <typename Kind>
void ItemInventoryPopup<Kind>::ClosePopup() {
    PopupBase::ClosePopup();
    // Gives up the reference only if it is still this popup's: when another popup of the kind has
    // started meanwhile, that one stays reachable through Instance().
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

template <typename Kind>
void ItemInventoryPopup<Kind>::OnDestroy() {
    // The grid is cleared before the rows are destroyed, since its cells read their data from rows
    // that m_rows owns.
    if (Grid) {
        Grid->ClearItem(false);
    }
    m_rows.clear();
    PopupBase::OnDestroy();
}

// Moves the worn items behind the others and keeps the kind's order inside both groups: A (worn),
// B, C (worn), D becomes B, D, A, C. A plain partition could shuffle items within a group.
template <typename Kind>
typename ItemInventoryPopup<Kind>::Items ItemInventoryPopup<Kind>::getItems() const {
    Items sorted = Kind::Sorted();
    std::stable_partition(sorted.begin(), sorted.end(),
                          [](const ItemPtr& item) { return !item->Equipped(); });
    return sorted;
}

// Rebuilds the list from the items now held and puts everything that hangs on the selection back
// to its start. It has to run after any removal, since the old rows still point at the removed
// items.
template <typename Kind>
void ItemInventoryPopup<Kind>::refreshGrid() {
    const Items items = getItems();
    if (Grid) {
        FillRows(*Grid, items, m_rows);
        item_space::RaiseList(*Grid, *this, kGridDepthStep);
    }
    // Cleared before the bottom bar is worked out, so that both totals go back to zero.
    m_selected.clear();
    updateBottomBar();
    Shown(SelectAll, false);
    m_bIsSelecteAll = false;
    updateInventorySizeText(static_cast<int>(items.size()));
    if (FameCoin) {
        FameCoin->SetText(
            framework::Util::ToAmountString(game::ZrResource::Value(game::ZrResourceTypes::FameCoin)));
    }
}

// Adds up what the selection would bring. Items above level 0 have a sell reward each, while
// level-0 items are only counted and pay one per full group. With a group of 10, 23 level-0 items
// and 5 from the higher ones, whole is 2 and rest is 3, so the sell line reads "7 (3/10)"; with 20
// of them it is just "7". Sell must split the items the same way, or the line would promise
// another sum.
template <typename Kind>
void ItemInventoryPopup<Kind>::updateBottomBar() {
    int64_t disassem = 0;
    int64_t sell = 0;
    int64_t firstLevel = 0;
    for (const ItemPtr& item : m_selected) {
        const int32_t level = item->Level();
        disassem += Kind::DisassemReward(level).Amount();
        if (level > 0) {
            sell += Kind::SellReward(level).Amount();
        } else {
            ++firstLevel;
        }
    }
    // A group of zero or less pays nothing for level-0 items and avoids the division by zero; all
    // of them then count as the rest.
    const int64_t group = Kind::Constants().Lv1SellAmount.Value();
    const int64_t whole = group > 0 ? firstLevel / group : 0;
    const int64_t rest = group > 0 ? firstLevel % group : firstLevel;
    if (DisassemReward) {
        DisassemReward->SetText(framework::Util::ToAmountString(disassem));
    }
    if (SellReward) {
        const std::string amount = framework::Util::ToAmountString(sell + whole);
        SellReward->SetText(rest == 0 ? amount : engine::Format("{0} ({1}/{2})", amount, rest, group));
    }
}

// The count comes from the caller, but whether the inventory is full is asked of the kind. The buy
// button disappears once the size has reached the maximum.
template <typename Kind>
void ItemInventoryPopup<Kind>::updateInventorySizeText(int nItems) {
    const int32_t size = Kind::InventorySize().Value();
    if (InventorySize) {
        InventorySize->SetText(item_space::SizeText(nItems, size, Kind::InventoryIsFull()));
    }
    Shown(InventoryBuyButton, size < Kind::Constants().MaxInventorySize.Value());
}

// Static, so it changes the selection even when no popup is open and then merely skips the
// display. Adding doesn't look for duplicates: call it only when the item's row flag has really
// changed, or the item would be counted twice in the totals.
template <typename Kind>
void ItemInventoryPopup<Kind>::SelectItem(const ItemPtr& item, bool isSelected) {
    if (!item) {
        return;
    }
    if (isSelected) {
        m_selected.push_back(item);
    } else if (auto found = std::find(m_selected.begin(), m_selected.end(), item);
               found != m_selected.end()) {
        m_selected.erase(found);
    }
    ItemInventoryPopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    // After a single change the list is no longer "all", so the mark goes out. The next touch of
    // select-all then selects whatever is missing instead of clearing the selection.
    if (popup->m_bIsSelecteAll) {
        popup->m_bIsSelecteAll = false;
        Shown(popup->SelectAll, false);
    }
    popup->updateBottomBar();
}

// Switches the mode and brings every row to it, also the rows scrolled out of view. It edits
// m_selected directly because SelectItem would end the select-all mode at the first item and redo
// the bottom bar for each one.
template <typename Kind>
void ItemInventoryPopup<Kind>::OnTouchSelectAll() {
    m_bIsSelecteAll = !m_bIsSelecteAll;
    for (const std::unique_ptr<Row>& row : m_rows) {
        for (int i = 0; i < row->Size(); ++i) {
            bool& flag = row->IsSelected[static_cast<size_t>(i)];
            // Flags that already have the wanted value are skipped, so an item selected by hand
            // earlier isn't added a second time.
            if (flag == m_bIsSelecteAll) {
                continue;
            }
            const ItemPtr item = row->Get(i);
            if (m_bIsSelecteAll) {
                // Locked and worn items keep their false flag, as a touch on them would also leave
                // it. A list of nothing else therefore turns the mark on with an empty selection.
                if (item->Equipped() || item->Locked()) {
                    continue;
                }
                m_selected.push_back(item);
            } else if (auto found = std::find(m_selected.begin(), m_selected.end(), item);
                       found != m_selected.end()) {
                m_selected.erase(found);
            }
            flag = m_bIsSelecteAll;
        }
    }
    // The loop changed only the rows; the cells must be updated to show the new flags.
    if (Grid) {
        Grid->UpdateAllCellData();
    }
    updateBottomBar();
    Shown(SelectAll, m_bIsSelecteAll);
}

template <typename Kind>
void ItemInventoryPopup<Kind>::OnTouchDisassemble() {
    if (m_selected.empty()) {
        return;
    }
    // The answer comes later, so the callback holds a Ref and tests it before use. The question
    // names the count at the time of the touch, while Disassemble takes what is selected when the
    // answer arrives.
    engine::Ref<ItemInventoryPopup> self = this;
    YesOrNoPopup::Show(
        framework::TextManager::Get(Kind::kDisassemKey, {static_cast<int64_t>(m_selected.size())}),
        [self] {
            if (self) {
                self->Disassemble();
            }
        },
        nullptr);
}

// Pays and removes item by item, then rebuilds the list. AfterDisassembly comes last because it
// has to judge the inventory without the removed items.
template <typename Kind>
void ItemInventoryPopup<Kind>::Disassemble() {
    for (const ItemPtr& item : m_selected) {
        Kind::DisassemReward(item->Level()).Earn();
        Kind::Remove(item);
    }
    m_selected.clear();
    refreshGrid();
    Kind::AfterDisassembly();
}

template <typename Kind>
void ItemInventoryPopup<Kind>::OnTouchSell() {
    if (m_selected.empty()) {
        return;
    }
    engine::Ref<ItemInventoryPopup> self = this;
    YesOrNoPopup::Show(
        framework::TextManager::Get(Kind::kSellKey, {static_cast<int64_t>(m_selected.size())}),
        [self] {
            if (self) {
                self->Sell();
            }
        },
        nullptr);
}

// Follows the split of updateBottomBar: higher levels pay one by one, level-0 items are counted
// and paid together at the end. With a group of 10, 23 level-0 items earn 2, and all 23 are
// removed, including the 3 that don't fill a group.
template <typename Kind>
void ItemInventoryPopup<Kind>::Sell() {
    int64_t firstLevel = 0;
    for (const ItemPtr& item : m_selected) {
        if (item->Level() == 0) {
            ++firstLevel;
        } else {
            Kind::SellReward(item->Level()).Earn();
        }
        Kind::Remove(item);
    }
    const int64_t group = Kind::Constants().Lv1SellAmount.Value();
    const int64_t whole = group > 0 ? firstLevel / group : 0;
    if (whole > 0) {
        game::ZrResource::Earn(game::ItemLevelRewards::SellRewardType, whole);
    }
    m_selected.clear();
    refreshGrid();
    Kind::AfterSale();
}

template <typename Kind>
void ItemInventoryPopup<Kind>::AskBuyInventory() {
    const game::ItemInventoryConstants& constants = Kind::Constants();
    // The price is checked before the purchase is offered; when it can't be paid, the question
    // leads to the shop instead and nothing is bought here.
    if (!constants.InventoryIncreasePrice.Clone().IsEnoughForConsume()) {
        YesOrNoPopup::Show(
            framework::TextManager::Get("NotEnoughSoulstoneAskBuy"),
            [] { ShopPopup::Show(ShopPopup::TabType::Items); }, nullptr);
        return;
    }
    // The callback asks Instance() rather than keeping this popup, so a purchase that ends after
    // closing finds no popup and does nothing. Only the size text and the buy button need
    // renewing, as the items themselves haven't changed.
    item_space::AskBuy(constants, &Kind::InventorySize, [] {
        if (ItemInventoryPopup* popup = Instance()) {
            popup->updateInventorySizeText(static_cast<int>(Kind::Sorted().size()));
        }
    });
}

// --- the row cell ---

template <typename Kind>
void ItemInventoryPopupCell<Kind>::UpdateData() {
    for (int i = 0; i < kSlots; ++i) {
        ItemInventoryCellSlot<Kind>* slot = Slots[static_cast<size_t>(i)].Get();
        if (slot == nullptr) {
            continue;
        }
        if (this->m_data == nullptr) {
            slot->Set(nullptr, false);
            continue;
        }
        const typename Kind::ItemPtr item = this->m_data->Get(i);
        slot->Set(item, item && this->m_data->IsSelected[static_cast<size_t>(i)]);
        if (item && slot->LockButton) {
            // Captures the slot's index and not the item: lockStateChanged looks the item up in
            // the row the cell shows at that moment.
            slot->LockButton->SetStateChangeCallback([this, i](bool locked) { lockStateChanged(locked, i); });
        }
    }
}

// Flips the selection of the touched item. A locked item answers with a toast, a worn one is
// passed over silently; the lock is tested first, so an item that is both shows the toast.
template <typename Kind>
void ItemInventoryPopupCell<Kind>::doTouch(int idx) {
    if (this->m_data == nullptr) {
        return;
    }
    const typename Kind::ItemPtr item = this->m_data->Get(idx);
    if (!item) {
        return;
    }
    if (item->Locked()) {
        ToastPopup::Show("IsLockState");
        return;
    }
    if (item->Equipped()) {
        return;
    }
    // The flag lives in the row, not in the cell, so the choice survives when the cell is reused.
    // The same new value goes to the slot and to SelectItem.
    bool& flag = this->m_data->IsSelected[static_cast<size_t>(idx)];
    flag = !flag;
    Slots[static_cast<size_t>(idx)]->Set(item, flag);
    ItemInventoryPopup<Kind>::SelectItem(item, flag);
}

// Locking a selected item takes it out of the selection. This is needed because Sell and
// Disassemble go through the selection without asking about locks. Unlocking changes nothing here:
// the item stays unselected until it is touched.
template <typename Kind>
void ItemInventoryPopupCell<Kind>::lockStateChanged(bool locked, int index) {
    if (this->m_data == nullptr || !locked) {
        return;
    }
    bool& flag = this->m_data->IsSelected[static_cast<size_t>(index)];
    if (!flag) {
        return;
    }
    flag = false;
    const typename Kind::ItemPtr item = this->m_data->Get(index);
    Slots[static_cast<size_t>(index)]->Set(item, false);
    ItemInventoryPopup<Kind>::SelectItem(item, false);
}

// --- templates ---

template <typename Kind>
void ItemInventoryPopup<Kind>::RegisterCellTemplate() {
    engine::Templates::Register(CellTemplate<Kind>(), [](engine::GameObject& root) {
        using Cell = ItemInventoryPopupCell<Kind>;
        engine::GameObject* content = layout::CellBody(root, Cell::kWidth, Cell::kHeight, "frame_dark");
        auto* cell = root.AddComponent<Cell>();
        for (int i = 0; i < Cell::kSlots; ++i) {
            // Centres the five slots on the cell: i - 2 gives offsets of -2, -1, 0, 1 and 2 slot
            // widths.
            const float x = (static_cast<float>(i) - (Cell::kSlots - 1) / 2.0f) *
                            static_cast<float>(ItemInventoryCellSlot<Kind>::kWidth);
            auto* slot = ItemInventoryCellSlot<Kind>::Build(content, "Slot" + std::to_string(i + 1), x, 0,
                                                            ItemSlotLook{.lock = true, .wideImageWidth = 90});
            // The names count from 1 and the indices from 0: "TouchSlot1" calls doTouch(0).
            item_space::MakeTouchable(
                *slot->gameObject(), [cell, i] { cell->doTouch(i); }, "TouchSlot" + std::to_string(i + 1));
            cell->Slots[static_cast<size_t>(i)] = slot;
        }
    });
}

template <typename Kind>
void ItemInventoryPopup<Kind>::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ItemInventoryPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32,
                      std::string("Lab") + Kind::kName + "Inventory");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    popup->FameCoin =
        unit_layout::Price(window, "FameCoin", "ui_main_icon_Fame", -560, HubPopup::kTitleY, 160);
    using Cell = ItemInventoryPopupCell<Kind>;
    // The list takes its cells by template name, so RegisterCellTemplate has to have registered
    // that name; the registrations below give it as their parts.
    popup->Grid =
        unit_layout::CellList(window, kListY, kListHeight, Cell::kWidth, Cell::kHeight, CellTemplate<Kind>());

    engine::GameObject* bar = unit_layout::Group(window, "Bottom", 0, kBarY);
    popup->InventorySize = dialog::DarkLabel(bar, "InventorySize", -500, 0, 150, 40, 26);
    popup->InventoryBuyButton = dialog::Button(
                                    bar, "InventoryBuyButton", "button_green", "", -395, 0,
                                    [popup] { popup->AskBuyInventory(); }, "AskBuyInventory", kPlusLook)
                                    ->gameObject();
    // The button is built without a caption and the plus sign is written straight into its label.
    unit_layout::CaptionOf(popup->InventoryBuyButton.Get())->SetText("+");
    ZrButton* selectAll = dialog::Button(
        bar, "SelectAllButton", "button_blue", "SelectAll", -190, 0, [popup] { popup->OnTouchSelectAll(); },
        "OnTouchSelectAll", kBarLook);
    popup->SelectAll =
        dialog::Icon(selectAll->gameObject(), "SelectAll", "button_green", -70, 0, 26, 26, kBarLook.depth + 3)
            ->gameObject();
    // Hidden at first, matching m_bIsSelecteAll, which starts as false.
    popup->SelectAll->SetActive(false);
    ZrButton* sell = dialog::Button(
        bar, "SellButton", "button_yellow", "InventorySell", 90, 0, [popup] { popup->OnTouchSell(); },
        "OnTouchSell", kBarLook);
    popup->SellReward = item_space::RewardLine(sell->gameObject(), "SellReward", "SoulStone", kBarLook);
    ZrButton* disassemble = dialog::Button(
        bar, "DisassembleButton", "button_yellow", "InventoryDisassemble", 400, 0,
        [popup] { popup->OnTouchDisassemble(); }, "OnTouchDisassemble", kBarLook);
    popup->DisassemReward =
        item_space::RewardLine(disassemble->gameObject(), "DisassemReward", "ui_main_icon_Fame", kBarLook);
}

// The members are defined in this file only, and the header declares these instantiations extern.
// A further kind needs its line in both places, or users of the popup won't link.
template class ItemInventoryPopup<RuneKind>;
template class ItemInventoryPopup<EquipmentKind>;
template class ItemInventoryPopup<PetKind>;
template class ItemInventoryPopupCell<RuneKind>;
template class ItemInventoryPopupCell<EquipmentKind>;
template class ItemInventoryPopupCell<PetKind>;

namespace {

// The samples are prepared before the popup is created, since StartPopup reads the inventory to
// fill the list.
void ShowRunes() {
    PrepareInventorySamples();
    PopupManager::CreatePopup(ZrPopupType::RuneInventoryPopup, true, PopupAddType::Overlap);
}
void ShowEquipment() {
    PrepareInventorySamples();
    PopupManager::CreatePopup(ZrPopupType::EquipmentInventoryPopup, true, PopupAddType::Overlap);
}
void ShowPets() {
    PrepareInventorySamples();
    PopupManager::CreatePopup(ZrPopupType::PetInventoryPopup, true, PopupAddType::Overlap);
}

// These constants register the popups as the program's static objects are constructed, so no
// function has to be called for it.
const PopupRegistration kRuneRegistration{{.kind = ZrPopupType::RuneInventoryPopup,
                                           .parts = &RuneInventoryPopup::RegisterCellTemplate,
                                           .samples = {{"rune-inventory", &ShowRunes}},
                                           .build = &RuneInventoryPopup::BuildTemplate}};
const PopupRegistration kEquipmentRegistration{{.kind = ZrPopupType::EquipmentInventoryPopup,
                                                .parts = &EquipmentInventoryPopup::RegisterCellTemplate,
                                                .samples = {{"equipment-inventory", &ShowEquipment}},
                                                .build = &EquipmentInventoryPopup::BuildTemplate}};
const PopupRegistration kPetRegistration{{.kind = ZrPopupType::PetInventoryPopup,
                                          .parts = &PetInventoryPopup::RegisterCellTemplate,
                                          .samples = {{"pet-inventory", &ShowPets}},
                                          .build = &PetInventoryPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
