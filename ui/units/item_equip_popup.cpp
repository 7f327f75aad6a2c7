/*
 * Builds and runs the popup that lists one tier's heroes, three a row, with the item each one
 * wears; F supplies whatever differs between equipment and pets. OnTouchTab turns the tier's
 * heroes into row data owned by the popup, and the row views hold bare pointers into it, so the
 * rows have to outlive their use by the grid. What is worn is stored on the hero alone, and slots
 * read it again through F::Worn at each refresh. The select popup's callback and the automatic
 * button therefore write to the hero first and redraw afterwards.
 */
#include "ui/units/item_equip_popup.h"

#include <string>
#include <utility>

#include "engine/scene/templates.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_port.h"
#include "game/town/hero_upgrade.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hero_upgrade_panel.h"
#include "ui/units/item_popup_samples.h"
#include "ui/units/item_select_popup.h"
#include "ui/units/tier_list_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

constexpr float kTopRowY = 235;
constexpr float kListY = -68;
constexpr int kListHeight = 520;
// Slots stand at -385, 0 and 385, so three of width 370 span 1140 of the row's 1160 and leave 15
// between neighbours.
constexpr float kSlotStep = 385;
constexpr int kSlotWidth = 370;
constexpr int kSlotHeight = 262;
constexpr int kPortraitWidth = 80;
constexpr int kPortraitHeight = 128;
constexpr int kImageSize = 90;
constexpr float kItemX = 65;
constexpr int kItemWidth = 240;
// Two lines each: a long stat name wraps before its number.
constexpr int kStatHeight = 40;
// Two more than kStatHeight, which keeps wrapped neighbours apart; Build puts line i at -26 - 42 *
// i, so -26, then -68, then -110.
constexpr float kStatStep = 42;
// The tier shown on opening, and the one tier where the automatic button and the tab mark include
// the captain.
constexpr int32_t kTierC = 0;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// --- ItemEquipSlotData ---

template <typename F>
ItemEquipSlotData<F>::ItemEquipSlotData(int slotIndex, std::shared_ptr<game::Hero> hero)
    : m_slotIndex(slotIndex), m_targetHero(std::move(hero)) {}

// Looked up at every call rather than kept, so a slot can't show an item the hero has since taken
// off. The hero handle must not be null.
template <typename F>
std::shared_ptr<typename F::Item> ItemEquipSlotData<F>::Equipment() const {
    return F::Worn(*m_targetHero);
}

template <typename F>
void ItemEquipSlotData<F>::SetEquipment(const std::shared_ptr<Item>& item) {
    F::Wear(*m_targetHero, item.get());
}

// False for a hero that wears nothing. An item whose owner index is 7, worn by hero 3, gives true.
template <typename F>
bool ItemEquipSlotData<F>::IsNotTargetHero() const {
    const std::shared_ptr<Item> item = Equipment();
    return item && F::Kind::OwnerIndex(*item) != m_targetHero->HeroIndex();
}

// --- ItemEquipCellData ---

template <typename F>
bool ItemEquipCellData<F>::Add(std::shared_ptr<game::Hero> hero) {
    if (Size() >= kSlots) {
        return false;
    }
    // Size() is read before the push, so it is the new slot's own index: 0, 1, then 2.
    m_datas.push_back(std::make_unique<ItemEquipSlotData<F>>(Size(), std::move(hero)));
    // Three adds give true, true, false. The third hero is still stored, so false here means
    // "start another row", which is how OnTouchTab uses it.
    return Size() < kSlots;
}

template <typename F>
ItemEquipSlotData<F>* ItemEquipCellData<F>::Get(int idx) const {
    // A short last row gives null for its unused places, and the slot view hides itself on null.
    return idx >= 0 && idx < Size() ? m_datas[static_cast<size_t>(idx)].get() : nullptr;
}

// --- ItemEquipCellSlot ---

template <typename F>
int ItemEquipCellSlot<F>::GridCell() const {
    // Row view 2 with slot 1 gives 2 * 3 + 1 = 7. Without a parent the row counts as 0, so Build's
    // caller has to set ParentCell to keep the rows' figures in separate cells.
    const int row = ParentCell ? ParentCell->CellIndex : 0;
    return row * ItemEquipCellData<F>::kSlots + (m_data != nullptr ? m_data->SlotIndex() : 0);
}

template <typename F>
void ItemEquipCellSlot<F>::UpdateData(ItemEquipSlotData<F>* data) {
    // Stored before anything else because GridCell, UpdatePortrait and OnTouchSlot read it, and a
    // null must also reach them.
    m_data = data;
    if (data == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    game::Hero& hero = data->TargetHero();
    HeroName->SetText(hero.Data().Name());
    const int32_t reinforce = hero.Status().ReinforceLevel().Value();
    // The label is set even for level 0, since a reused view would otherwise keep the previous
    // hero's number.
    ReinforceLevel->SetText(reinforce != 0 ? "+ " + std::to_string(reinforce) : std::string());
    const std::shared_ptr<typename F::Item> item = data->Equipment();
    SetShown(Equipped, item != nullptr);
    SetShown(Empty, item == nullptr);
    SetShown(Decrease, data->IsNotTargetHero());
    // Without an item the old picture and texts stay in place; they are children of Equipped,
    // which has just been hidden.
    if (item) {
        F::kEquipFit.Apply(*ItemImage, F::Kind::SpriteName(*item));
        ItemLevel->SetText(F::Kind::LevelText(*item));
        const std::array<std::string, 3> stats = F::Kind::AttributeTexts(*item);
        for (size_t i = 0; i < Stats.size(); ++i) {
            // Build creates only F::kStats labels, so the remaining refs are null and are skipped.
            if (Stats[i]) {
                Stats[i]->SetText(stats[i]);
            }
        }
    }
    UpdatePortrait();
}

// A figure is placed only when the slot passes to another hero, so refreshing the same hero keeps
// the one it has. The pet is checked each time, because it can change while the hero stays.
template <typename F>
void ItemEquipCellSlot<F>::UpdatePortrait() {
    game::Hero& hero = m_data->TargetHero();
    if (hero.HeroIndex() != m_prevHeroIndex) {
        m_prevHeroIndex = hero.HeroIndex();
        m_portrait = tier_list::PlaceFigure(hero, GridCell(), UnitView.Get());
    }
    if (m_portrait) {
        m_portrait->PetVisible(hero.Status().Pet() != nullptr);
    }
}

template <typename F>
void ItemEquipCellSlot<F>::OnTouchSlot() {
    if (m_data == nullptr) {
        return;
    }
    // The callback keeps its own share of the hero: by the time a choice is made, this slot may
    // show someone else or its row data may have been replaced.
    std::shared_ptr<game::Hero> hero = m_data->HeroHandle();
    // Read before the call, because hero is moved into the lambda there and the order in which
    // arguments are evaluated is not fixed.
    const int32_t heroIndex = hero->HeroIndex();
    const bool hasItem = m_data->Equipment() != nullptr;
    ItemSelectPopup<F>::Show(
        [hero = std::move(hero)](std::shared_ptr<typename F::Item> item) {
            // A null item is passed on as null, which takes the worn one off.
            F::Wear(*hero, item.get());
            ItemEquipPopup<F>::UpdateCellData();
        },
        heroIndex, hasItem);
}

// --- ItemEquipCell ---

template <typename F>
void ItemEquipCell<F>::UpdateData() {
    // Runs over all places, not just the filled ones, so slots left from a fuller row are hidden
    // when the view is reused.
    for (int i = 0; i < kSlots; ++i) {
        if (ItemEquipCellSlot<F>* slot = Slots[static_cast<size_t>(i)].Get()) {
            slot->UpdateData(this->m_data != nullptr ? this->m_data->Get(i) : nullptr);
        }
    }
}

// --- ItemEquipPopup ---

template <typename F>
void ItemEquipPopup<F>::UpdateCellData() {
    // The select popup's callback may arrive when this popup is no longer open; the hero already
    // has the item then, and there is nothing to redraw.
    ItemEquipPopup<F>* popup = ItemEquipPopup<F>::Instance();
    if (popup == nullptr) {
        return;
    }
    if (popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
    popup->updateTabNoties();
}

template <typename F>
void ItemEquipPopup<F>::InitializePopup() {
    PopupBase::InitializePopup();
    tier_list::AdaptToScreen(*this);
}

template <typename F>
void ItemEquipPopup<F>::StartPopup() {
    SingletonPopupBase<ItemEquipPopup<F>>::StartPopup();
    tier_list::StartList(Grid.Get(), this);
    // Reset first, so that tier C is not taken for the tab already open and its list is built on
    // every opening.
    m_curTab = TierTabs::kNone;
    OnTouchTab(kTierC);
    tier_list::Opened(TabToggles);
    updateTabNoties();
}

template <typename F>
void ItemEquipPopup<F>::ClosePopup() {
    SingletonPopupBase<ItemEquipPopup<F>>::ClosePopup();
    tier_list::Closed();
    F::Closed();
}

template <typename F>
void ItemEquipPopup<F>::OnDestroy() {
    // Pairs with StartList, which was given the same popup as its key.
    tier_list::EndList(this);
    PopupBase::OnDestroy();
}

template <typename F>
void ItemEquipPopup<F>::OnTouchTab(int32_t tier) {
    if (!Grid || !tier_list::SelectTier(m_curTab, tier, TabToggles, *Grid)) {
        return;
    }
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<CellData>> old = std::move(m_rows);
    m_rows.clear();
    auto row = std::make_unique<CellData>();
    for (std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(tier)) {
        // Seven heroes become rows of 3, 3 and 1. After exactly six the spare row is empty, and
        // the size check below keeps it out of the list.
        if (!row->Add(std::move(hero))) {
            m_rows.push_back(std::move(row));
            row = std::make_unique<CellData>();
        }
    }
    if (row->Size() > 0) {
        m_rows.push_back(std::move(row));
    }
    // The grid gets bare pointers while m_rows keeps ownership; ListBuilt follows once, after the
    // last row is in.
    for (const std::unique_ptr<CellData>& data : m_rows) {
        Grid->AddItem(data.get(), false);
    }
    tier_list::ListBuilt(*Grid);
}

template <typename F>
void ItemEquipPopup<F>::OnTouchAutoEquip() {
    if (m_curTab == TierTabs::kNone) {
        return;
    }
    // Copied because m_curTab is cleared below, before the tier is needed again.
    const int32_t tier = m_curTab;
    for (std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(tier)) {
        // The captain is listed in other tiers too, but is equipped from tier C only, so the
        // button on another tab leaves the captain's item alone.
        if (!hero->IsCaptain() || tier == kTierC) {
            F::AutoEquip(*hero);
        }
    }
    // Has to come before the marks are redrawn, since they are read from this analysis.
    F::Analyze(tier);
    updateTabNoties();
    // Forgetting the tab makes OnTouchTab rebuild the tier that is already open.
    m_curTab = TierTabs::kNone;
    OnTouchTab(tier);
}

// Hidden slots have no data and are passed over. The view found may show another hero after
// scrolling, so don't keep the pointer.
template <typename F>
ItemEquipCellSlot<F>* ItemEquipPopup<F>::SlotOf(int32_t heroIndex) const {
    ItemEquipCellSlot<F>* found = nullptr;
    if (Grid) {
        Grid->template IterateAction<ItemEquipCell<F>>([&](ItemEquipCell<F>& cell) {
            for (const engine::Ref<ItemEquipCellSlot<F>>& slot : cell.Slots) {
                if (slot && slot->Data() != nullptr && slot->Data()->TargetHero().HeroIndex() == heroIndex) {
                    found = slot.Get();
                }
            }
        });
    }
    return found;
}

template <typename F>
void ItemEquipPopup<F>::updateTabNoties() {
    tier_list::ShowDots(
        TapNoties, [](int32_t tier) { return F::TierMark(tier) || (tier == kTierC && F::CaptainMark()); });
}

// --- templates ---

template <typename F>
ItemEquipCellSlot<F>* ItemEquipCellSlot<F>::Build(engine::GameObject* parent, const std::string& name,
                                                  float x) {
    engine::GameObject* object = unit_layout::Group(parent, name, x, 0);
    auto* slot = object->AddComponent<ItemEquipCellSlot<F>>();
    dialog::FaceLook look{.width = kSlotWidth,
                          .height = kSlotHeight,
                          .captionWidth = kSlotWidth - 20,
                          .captionHeight = 40,
                          .fontSize = 18};
    dialog::Button(
        object, "Touch", "frame_dark", "", 0, 0, [slot] { slot->OnTouchSlot(); }, "OnTouchSlot", look);
    auto* portrait = unit_layout::Group(object, "UnitView", -115, -5)->AddComponent<engine::TextureWidget>();
    portrait->SetDimensions(kPortraitWidth, kPortraitHeight);
    // One below the labels, so text is drawn over the figure.
    portrait->SetDepth(dialog::kLabelDepth - 1);
    slot->UnitView = portrait;
    slot->HeroName = unit_layout::Outlined(object, "HeroName", 0, 110, kSlotWidth - 20, 30, 20);
    slot->ReinforceLevel = unit_layout::Outlined(object, "ReinforceLevel", -115, -100, 90, 28, 20);
    engine::GameObject* equipped = unit_layout::Group(object, "Equipped", kItemX, 0);
    slot->Equipped = equipped;
    slot->ItemImage =
        dialog::Icon(equipped, "ItemImage", "", 0, 58, kImageSize, kImageSize, dialog::kLabelDepth - 1);
    slot->ItemLevel = unit_layout::Outlined(equipped, "ItemLevel", 0, 8, kItemWidth, 28, 20);
    for (int i = 0; i < F::kStats; ++i) {
        slot->Stats[static_cast<size_t>(i)] =
            unit_layout::Outlined(equipped, "Stat" + std::to_string(i), 0,
                                  -26 - kStatStep * static_cast<float>(i), kItemWidth, kStatHeight, 19);
    }
    engine::GameObject* empty = unit_layout::Group(object, "Empty", kItemX, 0);
    slot->Empty = empty;
    unit_layout::Outlined(empty, "Label", 0, 0, kItemWidth, 40, 22, "EquipSlotEmpty");
    // Over the item's picture.
    engine::GameObject* decrease = unit_layout::Group(object, "Decrease", kItemX, 58);
    slot->Decrease = decrease;
    engine::Label* other =
        unit_layout::Outlined(decrease, "Label", 0, 0, kItemWidth, 30, 20, "ItemForOtherHero");
    other->SetColor(engine::Color{1.0f, 0.25f, 0.25f, 1.0f});
    // Hidden until UpdateData finds an item made for another hero.
    decrease->SetActive(false);
    return slot;
}

template <typename F>
void ItemEquipCell<F>::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<ItemEquipCell<F>>();
        for (int i = 0; i < kSlots; ++i) {
            ItemEquipCellSlot<F>* slot = ItemEquipCellSlot<F>::Build(content, "Slot" + std::to_string(i),
                                                                     kSlotStep * static_cast<float>(i - 1));
            // GridCell needs this link to tell the row views apart.
            slot->ParentCell = cell;
            cell->Slots[static_cast<size_t>(i)] = slot;
        }
    });
}

template <typename F>
void ItemEquipPopup<F>::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ItemEquipPopup<F>>();
    engine::GameObject* window = tier_list::BuildWindow(
        root, *popup, F::kEquipTitle, F::kTabGroup, [popup](int32_t tier) { popup->OnTouchTab(tier); },
        popup->TabToggles, popup->TapNoties, "TapNoti");
    dialog::Button(
        window, "AutoEquip", "button_yellow", "AutoEquip", 460, kTopRowY,
        [popup] { popup->OnTouchAutoEquip(); }, "OnTouchAutoEquip", HeroUpgradePanel::kButtonLook);
    popup->Grid = unit_layout::CellList<ItemEquipCell<F>>(window, kListY, kListHeight);
}

// The member definitions live in this source file and the header declares these instantiations
// extern, so a new family needs its lines in both places or it won't link.
template class ItemEquipSlotData<EquipmentItems>;
template class ItemEquipSlotData<PetItems>;
template class ItemEquipCellData<EquipmentItems>;
template class ItemEquipCellData<PetItems>;
template class ItemEquipCellSlot<EquipmentItems>;
template class ItemEquipCellSlot<PetItems>;
template class ItemEquipCell<EquipmentItems>;
template class ItemEquipCell<PetItems>;
template class ItemEquipPopup<EquipmentItems>;
template class ItemEquipPopup<PetItems>;

namespace {

template <typename F>
PopupEntry EquipEntry() {
    return {.kind = F::kEquipKind,
            .parts = &ItemEquipCell<F>::RegisterTemplate,
            .samples = {{F::kEquipSample, [] { ShowItemEquipSample(F::kEquipKind); }}},
            .build = &ItemEquipPopup<F>::BuildTemplate};
}

// Namespace-scope objects: their constructors run during static initialization, so no explicit
// call is needed to register the two kinds.
const PopupRegistration kEquipmentRegistration{EquipEntry<EquipmentItems>()};
const PopupRegistration kPetRegistration{EquipEntry<PetItems>()};

}  // namespace

}  // namespace ui
