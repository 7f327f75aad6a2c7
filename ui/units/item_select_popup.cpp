/*
 * Lists the items that can go into a hero's slot and hands the chosen one back to whoever opened
 * the popup. Show stores the callback, the hero and whether the slot is filled; StartPopup then
 * cuts the family's candidates into rows of five, and the grid's cells draw those rows through
 * their slots. A touch travels from cell to slot and ends in DoEquip, or in Select for families
 * with two touches. Slots reach the popup through its single instance, so they hold no pointer to
 * it. The family F supplies the candidates, texts, scales and the touch rule.
 */
#include "ui/units/item_select_popup.h"

#include <string>
#include <utility>

#include "engine/render/color.h"
#include "engine/scene/templates.h"
#include "game/items/equipment_model.h"
#include "game/items/pet_model.h"
#include "game/items/rune_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hub_popup.h"
#include "ui/units/item_popup_samples.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr int kWindowWidth = HubPopup::kWindowWidth;
constexpr int kWindowHeight = HubPopup::kWindowHeight;
constexpr float kTitleY = HubPopup::kTitleY;
constexpr float kListY = -30;
constexpr int kListHeight = 560;
// Places 220 wide at steps of 230 leave 10 between them; five take 4 * 230 + 220 = 1140 of the
// row's 1160.
constexpr float kPlaceStep = 230;
constexpr int kPlaceWidth = 220;
constexpr int kPlaceHeight = 292;
constexpr int kImageSize = 80;
constexpr int kStatFont = 19;
// Two lines each: a long attribute name wraps before its number.
constexpr int kStatHeight = 46;
constexpr float kStatStep = 48;
constexpr float kNarrowRatio = 1.6f;
inline const engine::Color kRefusedColor{1.0f, 0.3f, 0.3f, 1.0f};
inline const engine::Color kDimmed{0.45f, 0.45f, 0.45f, 1.0f};
constexpr float kImageY = 88;
constexpr dialog::FaceLook kEquipLook{.width = 130,
                                      .height = 44,
                                      .captionWidth = 116,
                                      .captionHeight = 34,
                                      .fontSize = 20,
                                      .depth = 9,
                                      .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kRemoveLook{.width = 150,
                                       .height = 64,
                                       .captionWidth = 134,
                                       .captionHeight = 50,
                                       .fontSize = 22,
                                       .depth = 9,
                                       .outline = dialog::kButtonOutline};

// Accepts an empty reference, which Set depends on: Build makes the IsNew object for just some of
// the families.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// --- ItemSelectCellData ---

template <typename F>
ItemSelectCellData<F>::ItemSelectCellData(int32_t targetHeroIndex, bool removeFirst)
    : m_targetHeroIndex(targetHeroIndex), m_removeFirst(removeFirst) {
    // The empty item uses up place 0, so the row has a size of 1 from the start and room for four
    // real items.
    if (removeFirst) {
        this->Add(nullptr);
    }
}

template <typename F>
bool ItemSelectCellData<F>::IsNotTargetedEquipment(int idx) const {
    // Get gives none for an empty place, the remove place or an index outside the row, and all of
    // these count as not refused. Families that are not bound to a hero refuse nothing.
    const std::shared_ptr<Item> item = this->Get(idx);
    return F::kForHero && item && F::Kind::OwnerIndex(*item) != m_targetHeroIndex;
}

// --- ItemSelectCellSlot ---

template <typename F>
void ItemSelectCellSlot<F>::Set(const std::shared_ptr<Item>& item, bool isNotTargeted, bool selected) {
    // Cells are used again for other rows while scrolling, so each part is set both ways here. A
    // part left alone would still show the state of the item, or of the remove place, drawn
    // before.
    m_item = item;
    m_bRemove = false;
    m_bCanEquip = item && !isNotTargeted;
    // An empty place hides the whole slot, which also takes its touch area away.
    gameObject()->SetActive(item != nullptr);
    if (ItemInfo) {
        ItemInfo->SetText("");
    }
    SetShown(NormalParts, true);
    SetShown(UnEquipButton, false);
    SetShown(CanNotEquip, item && isNotTargeted);
    SetShown(EquipButton, F::kTwoTouches && selected && m_bCanEquip);
    if (!item) {
        return;
    }
    if (Image) {
        F::kSelectFit.Apply(*Image, F::Kind::SpriteName(*item));
        // White undoes the dimming that an earlier refused item may have left on the same picture.
        Image->SetColor(isNotTargeted ? kDimmed : engine::Color::White());
    }
    if (Level) {
        Level->SetText(F::Kind::LevelText(*item));
    }
    if (ItemInfo) {
        ItemInfo->SetText(item->IsNew ? "[EFFF00]NEW[-]" : "");
    }
    SetShown(IsNew, item->IsNew);
    const std::array<std::string, 3> stats = F::Kind::AttributeTexts(*item);
    // Build makes F::kStats labels, so the references past that number are empty and are skipped.
    for (size_t i = 0; i < Stats.size(); ++i) {
        if (Stats[i]) {
            Stats[i]->SetText(stats[i]);
        }
    }
}

template <typename F>
void ItemSelectCellSlot<F>::SetUnEquipCell() {
    // Without an item OnTouchItem does nothing, which leaves the button as the one way to remove.
    // SetActive is needed because the same slot may have been hidden as an empty place.
    m_item = nullptr;
    m_bRemove = true;
    m_bCanEquip = false;
    gameObject()->SetActive(true);
    SetShown(NormalParts, false);
    SetShown(CanNotEquip, false);
    SetShown(EquipButton, false);
    SetShown(UnEquipButton, true);
}

template <typename F>
void ItemSelectCellSlot<F>::OnTouchEquip() {
    // Both buttons end here. The remove place has no item to pass, so m_bRemove tells a wanted
    // removal, sent as an empty pointer, from a place with nothing to choose.
    if (m_bRemove) {
        ItemSelectPopup<F>::DoEquip(nullptr);
    } else if (m_item && m_bCanEquip) {
        ItemSelectPopup<F>::DoEquip(m_item);
    }
}

template <typename F>
void ItemSelectCellSlot<F>::OnTouchItem() {
    if (!m_item || !m_bCanEquip) {
        return;
    }
    // With two touches this one just marks the item; the redraw then shows the equip button, which
    // calls OnTouchEquip. Otherwise the first touch already decides.
    if constexpr (F::kTwoTouches) {
        if (ItemSelectPopup<F>* popup = ItemSelectPopup<F>::Instance()) {
            popup->Select(m_item->UUID());
        }
    } else {
        ItemSelectPopup<F>::DoEquip(m_item);
    }
}

// --- ItemSelectCell ---

template <typename F>
void ItemSelectCell<F>::UpdateData() {
    ItemSelectCellData<F>* data = this->m_data;
    const ItemSelectPopup<F>* popup = ItemSelectPopup<F>::Instance();
    // The selection is kept in the popup by UUID, not in the slot, so it stays with the item when
    // a cell is used for another row.
    const int32_t selected = popup != nullptr ? popup->SelectedUUID() : -1;
    for (int i = 0; i < kPlaces; ++i) {
        ItemSelectCellSlot<F>* slot = Slots[static_cast<size_t>(i)].Get();
        if (slot == nullptr) {
            continue;
        }
        if (data == nullptr) {
            slot->Set(nullptr, false, false);
        } else if (i == 0 && data->HasRemovePlace()) {
            slot->SetUnEquipCell();
        } else {
            const std::shared_ptr<typename F::Item> item = data->Get(i);
            slot->Set(item, data->IsNotTargetedEquipment(i), item && item->UUID() == selected);
        }
    }
}

template <typename F>
void ItemSelectCell<F>::doTouch(int idx) {
    if (ItemSelectCellSlot<F>* slot = Slots[static_cast<size_t>(idx)].Get()) {
        slot->OnTouchItem();
    }
}

// --- ItemSelectPopup ---

template <typename F>
ItemSelectPopup<F>* ItemSelectPopup<F>::Show(Callback callback, int32_t targetHeroIndex,
                                             bool hasEquipmentNow) {
    // The fields are filled in after Create returns, while the rows are built from them in
    // StartPopup, so StartPopup has to run after this.
    auto* popup = PopupManager::Create<ItemSelectPopup<F>>(F::kSelectKind);
    if (popup != nullptr) {
        popup->m_equipCallback = std::move(callback);
        popup->m_targetHeroIndex = targetHeroIndex;
        popup->m_hasEquipmentNow = hasEquipmentNow;
    }
    return popup;
}

template <typename F>
void ItemSelectPopup<F>::UpdateAllData() {
    // Redraws the cells from the rows they have. The rows themselves are not rebuilt, so no new
    // marks are cleared.
    if (ItemSelectPopup<F>* popup = ItemSelectPopup<F>::Instance(); popup != nullptr && popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
}

template <typename F>
void ItemSelectPopup<F>::DoEquip(std::shared_ptr<Item> item) {
    // The item comes by value, so it stays alive through the close even if the slot or row it came
    // from lets go of it.
    ItemSelectPopup<F>* popup = ItemSelectPopup<F>::Instance();
    if (popup == nullptr) {
        return;
    }
    // The callback is taken out before the close, so it runs with the popup already closed and may
    // open another. Setting the member to nullptr matters since a moved-from function has no
    // promised state; a second call then finds nothing to run.
    Callback callback = std::move(popup->m_equipCallback);
    popup->m_equipCallback = nullptr;
    popup->ClosePopup();
    if (callback) {
        callback(std::move(item));
    }
}

template <typename F>
void ItemSelectPopup<F>::InitializePopup() {
    PopupBase::InitializePopup();
    if (const std::optional<float> ratio = HubPopup::ScreenRatio(); ratio && *ratio < HubPopup::kWideRatio) {
        // A ratio of 1.5 takes the narrow scale. Exactly 1.6 is no longer below kNarrowRatio and
        // takes the middle one, provided it is under kWideRatio.
        HubPopup::Widen(*this, *ratio < kNarrowRatio ? F::kSelectNarrowScale : F::kSelectMiddleScale, true);
    }
}

template <typename F>
void ItemSelectPopup<F>::StartPopup() {
    // Cleared before the rows are drawn, so a choice from an earlier opening is not marked again.
    m_selectedUUID = -1;
    SingletonPopupBase<ItemSelectPopup<F>>::StartPopup();
    if (Grid) {
        Grid->InitData(nullptr);
    }
    refreshGrid();
}

template <typename F>
void ItemSelectPopup<F>::ClosePopup() {
    SingletonPopupBase<ItemSelectPopup<F>>::ClosePopup();
}

template <typename F>
void ItemSelectPopup<F>::Select(int32_t uuid) {
    m_selectedUUID = uuid;
    UpdateAllData();
}

template <typename F>
void ItemSelectPopup<F>::refreshGrid() {
    if (!Grid) {
        return;
    }
    Grid->ClearItem(false);
    // The grid forgets the old rows before they go, so their items stop being new only now.
    std::vector<std::unique_ptr<CellData>> old = std::move(m_rows);
    // A moved-from vector is not promised to be empty, so it is cleared. The old rows live on in
    // the local vector until this function returns, by which time the grid holds the new ones.
    m_rows.clear();
    // Only the first row is told of the filled slot; the later ones pass false and so have no
    // remove place.
    auto row = std::make_unique<CellData>(m_targetHeroIndex, m_hasEquipmentNow);
    for (std::shared_ptr<Item>& item : F::Candidates(m_targetHeroIndex)) {
        // Add has stored the item even when it returns false here; false means the row is now
        // full. With a remove place and six items, the fourth item closes the first row and the
        // other two go into a second.
        if (!row->Add(std::move(item))) {
            m_rows.push_back(std::move(row));
            row = std::make_unique<CellData>(m_targetHeroIndex, false);
        }
    }
    // Leaves out the empty row started when the last item exactly filled one. A row with just the
    // remove place has size 1 and is kept, so a worn item can be taken off when there are no
    // candidates.
    if (row->Size() > 0) {
        m_rows.push_back(std::move(row));
    }
    // The grid gets bare pointers and m_rows keeps ownership, so rows must not be dropped while
    // the grid still lists them.
    for (const std::unique_ptr<CellData>& data : m_rows) {
        Grid->AddItem(data.get(), false);
    }
    // The list's panel is nested in the popup's, so it draws over the window without a depth of
    // its own.
    Grid->UpdateAllCellBound();
}

// --- templates ---

template <typename F>
ItemSelectCellSlot<F>* ItemSelectCellSlot<F>::Build(engine::GameObject* parent, const std::string& name,
                                                    float x, std::function<void()> touch,
                                                    const std::string& touchName) {
    engine::GameObject* object = unit_layout::Group(parent, name, x, 0);
    auto* slot = object->AddComponent<ItemSelectCellSlot<F>>();
    dialog::FaceLook look{.width = kPlaceWidth,
                          .height = kPlaceHeight,
                          .captionWidth = kPlaceWidth - 16,
                          .captionHeight = 40,
                          .fontSize = 18};
    // The touch area belongs to the item's parts: the remove place is its button alone.
    engine::GameObject* parts = unit_layout::Group(object, "NormalParts");
    slot->NormalParts = parts;
    dialog::Button(parts, "Touch", "frame_dark", "", 0, 0, std::move(touch), touchName, look);
    slot->Image =
        dialog::Icon(parts, "Image", "", 0, kImageY, kImageSize, kImageSize, dialog::kLabelDepth - 1);
    // One of the two is built and the other reference stays empty. ItemInfo has its text rewritten
    // for each item, while IsNew has a fixed text and is switched on and off.
    if constexpr (F::kForHero) {
        slot->ItemInfo = unit_layout::Outlined(parts, "ItemInfo", 0, 130, 150, 28, 20);
    } else {
        engine::Label* isNew = unit_layout::Outlined(parts, "IsNew", 0, 130, 150, 28, 20);
        isNew->SetText("[EFFF00]NEW[-]");
        slot->IsNew = isNew->gameObject();
    }
    slot->Level = unit_layout::Outlined(parts, "Level", 0, 36, 200, 28, 20);
    for (int i = 0; i < F::kStats; ++i) {
        // The lines are centred at 4, -44 and -92; a step of 48 leaves 2 between labels 46 high.
        slot->Stats[static_cast<size_t>(i)] =
            unit_layout::Outlined(parts, "Stat" + std::to_string(i), 0, 4 - kStatStep * static_cast<float>(i),
                                  kPlaceWidth - 8, kStatHeight, kStatFont);
    }
    // Over the item's picture, which it dims.
    engine::GameObject* canNot = unit_layout::Group(object, "CanNotEquip", 0, kImageY);
    engine::Label* refused =
        unit_layout::Outlined(canNot, "Label", 0, 0, kPlaceWidth - 10, 34, 22, "CanNotEquip");
    refused->SetColor(kRefusedColor);
    refused->SetDepth(dialog::kLabelDepth + 3);
    slot->CanNotEquip = canNot;
    canNot->SetActive(false);
    // Both buttons hang on the slot's object and not on NormalParts, since SetUnEquipCell hides
    // those parts while its button must stay visible. They start hidden until a row is drawn.
    slot->EquipButton = dialog::Button(
                            object, "EquipButton", "button_green", "ItemEquip", 0, -126,
                            [slot] { slot->OnTouchEquip(); }, "OnTouchEquip", kEquipLook)
                            ->gameObject();
    slot->EquipButton->SetActive(false);
    slot->UnEquipButton = dialog::Button(
                              object, "UnEquipButton", "button_red", "ItemUnEquip", 0, 0,
                              [slot] { slot->OnTouchEquip(); }, "OnTouchEquip", kRemoveLook)
                              ->gameObject();
    slot->UnEquipButton->SetActive(false);
    return slot;
}

template <typename F>
void ItemSelectCell<F>::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<ItemSelectCell<F>>();
        // One entry a place, in order: entry i must lead to doTouch(i), and there must be at least
        // kPlaces of them.
        void (ItemSelectCell<F>::*touches[])() = {
            &ItemSelectCell<F>::TouchSlot1, &ItemSelectCell<F>::TouchSlot2, &ItemSelectCell<F>::TouchSlot3,
            &ItemSelectCell<F>::TouchSlot4, &ItemSelectCell<F>::TouchSlot5};
        for (int i = 0; i < kPlaces; ++i) {
            const auto touch = touches[i];
            // kPlaces / 2 is the whole number 2, so the places lie at -460, -230, 0, 230 and 460,
            // around the row's middle. Touch names count from 1, slots from 0.
            cell->Slots[static_cast<size_t>(i)] = ItemSelectCellSlot<F>::Build(
                content, "Slot" + std::to_string(i), kPlaceStep * static_cast<float>(i - kPlaces / 2),
                [cell, touch] { (cell->*touch)(); }, "TouchSlot" + std::to_string(i + 1));
        }
    });
}

template <typename F>
void ItemSelectPopup<F>::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ItemSelectPopup<F>>();
    engine::GameObject* window = dialog::Frame(root, *popup, kWindowWidth, kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, kTitleY, 500, 50, 30, F::kSelectTitle);
    // Closes without DoEquip, because DoEquip with no item would tell the caller to remove what is
    // worn.
    dialog::Button(
        window, "CloseButton", "button_red", "Close", kWindowWidth / 2.0f - 75, kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    popup->Grid = unit_layout::CellList<ItemSelectCell<F>>(window, kListY, kListHeight);
}

// The member bodies are in this source file and the header declares these instances extern, so
// users of the header link against the ones made here. A further family needs its four lines in
// both places.
template class ItemSelectCellData<EquipmentItems>;
template class ItemSelectCellData<PetItems>;
template class ItemSelectCellData<RuneItems>;
template class ItemSelectCellSlot<EquipmentItems>;
template class ItemSelectCellSlot<PetItems>;
template class ItemSelectCellSlot<RuneItems>;
template class ItemSelectCell<EquipmentItems>;
template class ItemSelectCell<PetItems>;
template class ItemSelectCell<RuneItems>;
template class ItemSelectPopup<EquipmentItems>;
template class ItemSelectPopup<PetItems>;
template class ItemSelectPopup<RuneItems>;

namespace {

// Ties a family's popup kind to its cell template, its sample and its builder, so the three
// registrations differ in F alone.
template <typename F>
PopupEntry SelectEntry() {
    return {.kind = F::kSelectKind,
            .parts = &ItemSelectCell<F>::RegisterTemplate,
            .samples = {{F::kSelectSample, [] { ShowItemSelectSample(F::kSelectKind); }}},
            .build = &ItemSelectPopup<F>::BuildTemplate};
}

// Constants at namespace scope, so their constructors register the popups during static
// initialisation with no call from elsewhere.
const PopupRegistration kEquipmentRegistration{SelectEntry<EquipmentItems>()};
const PopupRegistration kPetRegistration{SelectEntry<PetItems>()};
const PopupRegistration kRuneRegistration{SelectEntry<RuneItems>()};

}  // namespace

}  // namespace ui
