/*
 * Lets the player pick items of one level in groups of three and pay to combine them, for runes,
 * equipment and pets alike. A touch on a cell goes through doTouch to SelectItem, which changes
 * the picks and then updates the buttons, the images and, when a group has one pick, the list
 * narrowed to that level. The picks are static, one set for each Kind, so cells can ask IsSelected
 * without holding a popup. OnTouchCombine hands the picks to Kind::Combine, resets the popup and
 * shows what was made.
 */
#include "ui/units/item_combine_popup.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/templates.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/confirm_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hub_popup.h"
#include "ui/units/item_inventory_samples.h"
#include "ui/units/item_space.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

// Must stay outside the real levels, which count from 0, since refreshGrid compares against it to
// drop the level filter.
constexpr int32_t kAllLevels = -1;
constexpr int kPicksPerCombine = 3;
constexpr int32_t kBannerScreen = 0;
constexpr float kNarrowScale = 0.75f;
constexpr float kMiddleScale = 0.9f;
constexpr float kTopY = 205;
constexpr float kListY = -55;
constexpr int kListHeight = 430;
constexpr float kBottomY = -300;
constexpr int kGridDepthStep = 10;
constexpr int kPickSize = 72;
constexpr int kCheckBoxSize = 44;
const engine::Color kUnusable{0.4f, 0.4f, 0.4f, 1};
constexpr const char* kShortOfSoulStones = "Not Enough SoulStone";

constexpr dialog::FaceLook kCombineLook{.width = 200,
                                        .height = 76,
                                        .captionWidth = 180,
                                        .captionHeight = 50,
                                        .fontSize = 26,
                                        .outline = dialog::kButtonOutline};

// The single source of the cell's template name: RegisterCellTemplate registers under it and
// BuildTemplate gives it to the list, so the two cannot drift apart.
template <typename Kind>
std::string CellTemplate() {
    return std::string("Prefab/Cell/") + Kind::kName + "CombinePopupCell";
}

}  // namespace

using item_space::SetText;
using item_space::Shown;

// --- the popup ---

template <typename Kind>
bool ItemCombinePopup<Kind>::IsSelected(const Item& item) {
    return std::any_of(m_picks.begin(), m_picks.end(),
                       [&item](const ItemPtr& pick) { return pick->UUID() == item.UUID(); });
}

template <typename Kind>
void ItemCombinePopup<Kind>::InitializePopup() {
    PopupBase::InitializePopup();
    item_space::AdaptToScreen(*this, kNarrowScale, kMiddleScale);
}

// The instance is set before anything else so that SelectItem finds this popup. The images are
// hidden and the grid emptied first; noItemSelected then fills the grid with items of every level.
template <typename Kind>
void ItemCombinePopup<Kind>::StartPopup() {
    m_instance = this;
    PopupBase::StartPopup();
    for (const engine::Ref<engine::Sprite>& image : SelectedImages) {
        if (image) {
            image->gameObject()->SetActive(false);
        }
    }
    if (Grid) {
        Grid->InitData(nullptr);
    }
    noItemSelected();
    game::BannerManager::Hide(kBannerScreen);
}

template <typename Kind>
void ItemCombinePopup<Kind>::ClosePopup() {
    PopupBase::ClosePopup();
    // Another popup of the same Kind may have become the instance since; its registration is left
    // alone.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    m_picks.clear();
    game::BannerManager::Show(kBannerScreen);
}

template <typename Kind>
void ItemCombinePopup<Kind>::OnDestroy() {
    // The grid lets go of its cells before the rows that filled it are cleared.
    if (Grid) {
        Grid->ClearItem(false);
    }
    m_rows.clear();
    // Gone without its close (the root went first): the picks go too.
    if (m_instance.Get() == this || m_instance.Get() == nullptr) {
        m_picks.clear();
    }
    PopupBase::OnDestroy();
}

// The price follows the level of the first pick, which stands for all of them because the list is
// narrowed to one level after it. Each started group costs the base once: 3 picks cost 1 base, 4
// to 6 cost 2, 7 cost 3. With no pick there is no price, which callers must tell apart from a
// price of zero.
template <typename Kind>
std::optional<game::ZrResource> ItemCombinePopup<Kind>::GetCombinePrice() {
    if (m_picks.empty()) {
        return std::nullopt;
    }
    game::ZrResource base = Kind::CombinePrice(m_picks.front()->Level());
    const int64_t n = static_cast<int64_t>(m_picks.size());
    if (n <= kPicksPerCombine) {
        return base;
    }
    return game::ZrResource(base.Type(), base.Amount() * ((n - 1) / kPicksPerCombine + 1));
}

// Rebuilds the rows from the items that can still be combined: unlocked, not equipped, with a
// level above them and, unless kAllLevels is given, of exactly the given level. The rows are kept
// in m_rows, and the coin counter is refreshed along with them.
template <typename Kind>
void ItemCombinePopup<Kind>::refreshGrid(int32_t level) {
    Items items = Kind::Sorted();
    std::erase_if(items, [level](const ItemPtr& item) {
        return item->Locked() || item->Equipped() || (level != kAllLevels && item->Level() != level) ||
               !Kind::HasMoreLevel(*item);
    });
    if (Grid) {
        FillRows(*Grid, items, m_rows);
        item_space::RaiseList(*Grid, *this, kGridDepthStep);
    }
    SetText(FameCoin,
            framework::Util::ToAmountString(game::ZrResource::Value(game::ZrResourceTypes::FameCoin)));
}

// The state with an empty selection: no price or chance, the check box grey and deaf to touches,
// the combine button replaced by its grey twin. SelectItem, OnTouchCombine and StartPopup call it;
// the picks must already be empty, as it does not clear them.
template <typename Kind>
void ItemCombinePopup<Kind>::noItemSelected() {
    SetText(CombinePrice, "-");
    SetText(Probability, "");
    Shown(SelectAll, false);
    if (SelectAllCheckBox) {
        SelectAllCheckBox->SetColor(kUnusable);
    }
    if (CheckBoxCollider) {
        CheckBoxCollider->SetEnabled(false);
    }
    Shown(CombineEnabled, false);
    Shown(CombineDisabled, true);
    refreshGrid(kAllLevels);
}

// Runs whenever a group holds exactly one pick, so also for the fourth pick or when five drop to
// four. It shows the chance for the item's level, wakes the check box and narrows the list to that
// level.
template <typename Kind>
void ItemCombinePopup<Kind>::firstItemSelected(const Item& item) {
    SetText(Probability, fmt::format("{}%", Kind::CombineProbability(item.Level()).Rate()));
    Shown(SelectAll, false);
    if (SelectAllCheckBox) {
        SelectAllCheckBox->SetColor(engine::Color::White());
    }
    if (CheckBoxCollider) {
        CheckBoxCollider->SetEnabled(true);
    }
    refreshGrid(item.Level());
    if (Grid) {
        Grid->UpdateAllCellData();
    }
}

// Despite its name, selectedAll tells whether the picks form whole groups of three. The button
// also needs an affordable price. Without a price the label is left as it is, so the "-" set by
// noItemSelected stays.
template <typename Kind>
void ItemCombinePopup<Kind>::setCombineButtones(bool selectedAll) {
    std::optional<game::ZrResource> price = GetCombinePrice();
    const bool usable = selectedAll && price && price->IsEnoughForConsume();
    Shown(CombineEnabled, usable);
    Shown(CombineDisabled, !usable);
    if (price) {
        SetText(CombinePrice, price->AmountString());
    }
}

template <typename Kind>
void ItemCombinePopup<Kind>::updateImage() {
    const int n = static_cast<int>(m_picks.size());
    // The images show the last started group. With 5 picks the group starts at (4 / 3) * 3 = 3,
    // showing picks 3 and 4; with 6 it is still 3, so a full group stays visible until the next
    // pick.
    const int group = n > 0 ? ((n - 1) / kPicksPerCombine) * kPicksPerCombine : 0;
    for (int i = 0; i < kPickImages; ++i) {
        engine::Sprite* image = SelectedImages[static_cast<size_t>(i)].Get();
        if (image == nullptr) {
            continue;
        }
        const int pick = group + i;
        image->gameObject()->SetActive(pick < n);
        if (pick < n) {
            image->SetSpriteName(Kind::SpriteName(*m_picks[static_cast<size_t>(pick)]));
            image->MakePixelPerfect();
        }
    }
}

// Adds or removes a pick and gives the new count. It is static and works with no popup open: the
// picks change then, but nothing is redrawn. A null item changes nothing. Adding does not look for
// duplicates, so the caller must ask IsSelected first, as doTouch does.
template <typename Kind>
int ItemCombinePopup<Kind>::SelectItem(const ItemPtr& item, bool selected) {
    if (!item) {
        return static_cast<int>(m_picks.size());
    }
    ItemCombinePopup* popup = Instance();
    if (selected) {
        m_picks.push_back(item);
    } else if (!m_picks.empty()) {
        const auto found = std::find_if(m_picks.begin(), m_picks.end(), [&item](const ItemPtr& pick) {
            return pick->UUID() == item->UUID();
        });
        if (found != m_picks.end()) {
            m_picks.erase(found);
        }
        if (m_picks.empty() && popup != nullptr) {
            popup->noItemSelected();
        }
    }
    const int n = static_cast<int>(m_picks.size());
    if (popup != nullptr) {
        // Dropping the last pick gives n = 0, which also counts as whole groups below; the missing
        // price is what keeps the combine button off.
        if (n % kPicksPerCombine == 1) {
            popup->firstItemSelected(*item);
        }
        popup->setCombineButtones(n % kPicksPerCombine == 0);
        popup->updateImage();
    }
    return n;
}

// Extends the picks with items of the same level as far as the money reaches, in whole groups of
// three. It needs at least one pick to know the level. Example: 1 pick, 9 candidates and money for
// two combines: picks are added up to 7, which would cost three, then one is taken back and 6
// remain.
template <typename Kind>
void ItemCombinePopup<Kind>::SelectAllItems() {
    if (m_picks.empty()) {
        return;
    }
    // Recomputes the price from the current picks at each call, so it can be asked again after
    // every push and pop.
    const auto canPay = [] {
        std::optional<game::ZrResource> price = GetCombinePrice();
        return price && price->IsEnoughForConsume();
    };
    if (!canPay()) {
        ToastPopup::ShowRaw(kShortOfSoulStones);
        return;
    }
    const int32_t level = m_picks.front()->Level();
    const Items candidates = Kind::Held(
        [level](const Item& item) { return !item.Equipped() && !item.Locked() && item.Level() == level; });
    int added = 0;
    for (const ItemPtr& candidate : candidates) {
        // Kind::Held gives the items already picked too; without this they would be in the list
        // twice.
        if (IsSelected(*candidate)) {
            continue;
        }
        m_picks.push_back(candidate);
        ++added;
        // The pick that breaks the budget is already in the list here; the loop below takes it out
        // again.
        if (!canPay()) {
            break;
        }
    }
    // Too few items for one group: the additions sit at the end, so shrinking by their number
    // restores the player's own picks.
    if (m_picks.size() <= 2) {
        m_picks.resize(m_picks.size() - static_cast<size_t>(added));
        return;
    }
    // Both loops stop at added == 0, so picks made by hand are not removed. Four hand picks with
    // no other candidate therefore stay four, and the button stays off.
    while (added > 0 && !canPay()) {
        m_picks.pop_back();
        --added;
    }
    while (added > 0 && m_picks.size() % kPicksPerCombine != 0) {
        m_picks.pop_back();
        --added;
    }
    // The level filter has not changed, so the rows can stay; only the selection marks need
    // redrawing.
    if (Grid) {
        Grid->UpdateAllCellData();
    }
    setCombineButtones(m_picks.size() % kPicksPerCombine == 0);
    updateImage();
}

// Relies on the button's visibility for the rule of whole groups; only the price is checked again
// here. When Kind::Combine gives nothing, the picks and the display stay as they were.
template <typename Kind>
void ItemCombinePopup<Kind>::OnTouchCombine() {
    std::optional<game::ZrResource> price = GetCombinePrice();
    // No pick has no price: nothing to combine.
    if (!price || !price->IsEnoughForConsume()) {
        return;
    }
    std::optional<Items> made = Kind::Combine(m_picks);
    if (!made) {
        return;
    }
    // The picks go before the redraw, since the rebuilt cells ask IsSelected and the images follow
    // the number of picks.
    m_picks.clear();
    noItemSelected();
    updateImage();
    ConfirmPopup::ShowRaw(makeResultString(*made), nullptr);
    Kind::AfterCombine();
}

// Counts the made items by level and writes a line for each level that occurs, lowest first.
// Levels are stored from 0 and shown from 1: items of levels 2, 2 and 3 give two of level 3 and
// one of level 4.
template <typename Kind>
std::string ItemCombinePopup<Kind>::makeResultString(const Items& made) {
    std::string text = framework::TextManager::Get("CombineResult") + "\n\n";
    // The clamp keeps a negative maximum from turning into a huge size_t. A level outside the
    // table is left out of the text.
    std::vector<int> counts(static_cast<size_t>(std::max(Kind::MaxLevel(), 0)), 0);
    for (const ItemPtr& item : made) {
        const int32_t level = item->Level();
        if (level >= 0 && level < static_cast<int32_t>(counts.size())) {
            ++counts[static_cast<size_t>(level)];
        }
    }
    for (size_t level = 0; level < counts.size(); ++level) {
        if (counts[level] > 0) {
            text += framework::TextManager::Get("CombineResultAmount",
                                                {static_cast<int64_t>(level + 1), counts[level]}) +
                    "\n";
        }
    }
    return text;
}

// --- the row cell ---

template <typename Kind>
void ItemCombinePopupCell<Kind>::UpdateData() {
    for (int i = 0; i < kSlots; ++i) {
        ItemInventoryCellSlot<Kind>* slot = Slots[static_cast<size_t>(i)].Get();
        if (slot == nullptr) {
            continue;
        }
        const typename Kind::ItemPtr item = this->m_data != nullptr ? this->m_data->Get(i) : nullptr;
        slot->Set(item, item && ItemCombinePopup<Kind>::IsSelected(*item));
    }
}

// Toggles the item at the touched place: the opposite of its present state goes to SelectItem.
// Empty places are ignored.
template <typename Kind>
void ItemCombinePopupCell<Kind>::doTouch(int idx) {
    if (this->m_data == nullptr) {
        return;
    }
    const typename Kind::ItemPtr item = this->m_data->Get(idx);
    if (!item) {
        return;
    }
    ItemCombinePopup<Kind>::SelectItem(item, !ItemCombinePopup<Kind>::IsSelected(*item));
    // The pick may have rebuilt the list: the place shows what its row holds now.
    if (this->m_data != nullptr) {
        const typename Kind::ItemPtr now = this->m_data->Get(idx);
        Slots[static_cast<size_t>(idx)]->Set(now, now && ItemCombinePopup<Kind>::IsSelected(*now));
    }
}

// --- templates ---

template <typename Kind>
void ItemCombinePopup<Kind>::RegisterCellTemplate() {
    engine::Templates::Register(CellTemplate<Kind>(), [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, Cell::kWidth, Cell::kHeight, "frame_dark");
        auto* cell = root.AddComponent<Cell>();
        for (int i = 0; i < Cell::kSlots; ++i) {
            // Centres the slots around 0. Dividing by 2.0f keeps the half step for an even count;
            // with four slots the first would lie 1.5 widths to the left.
            const float x = (static_cast<float>(i) - (Cell::kSlots - 1) / 2.0f) *
                            static_cast<float>(ItemInventoryCellSlot<Kind>::kWidth);
            auto* slot =
                ItemInventoryCellSlot<Kind>::Build(content, "Slot" + std::to_string(i + 1), x, 0,
                                                   ItemSlotLook{.lock = false, .wideImageWidth = 80});
            item_space::MakeTouchable(
                *slot->gameObject(), [cell, i] { cell->doTouch(i); }, "TouchSlot" + std::to_string(i + 1));
            cell->Slots[static_cast<size_t>(i)] = slot;
        }
    });
}

// Builds the window and stores in the popup the parts its methods update later. The handlers
// capture the popup's raw pointer, so the buttons must not outlive it.
template <typename Kind>
void ItemCombinePopup<Kind>::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ItemCombinePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32,
                      std::string("Lab") + Kind::kName + "Combine");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    popup->FameCoin =
        unit_layout::Price(window, "FameCoin", "ui_main_icon_Fame", -560, HubPopup::kTitleY, 160);

    engine::GameObject* top = unit_layout::Group(window, "Picks", 0, kTopY);
    for (int i = 0; i < kPickImages; ++i) {
        // Frames are 84 wide (72 + 12) at a pitch of 90, which leaves gaps of 6.
        const float x = -470 + 90.0f * static_cast<float>(i);
        engine::Sprite* frame = dialog::Icon(top, "PickFrame" + std::to_string(i + 1), "frame_light", x, 0,
                                             kPickSize + 12, kPickSize + 12, 3);
        frame->type = engine::SpriteType::Sliced;
        engine::Sprite* image = dialog::Icon(top, "SelectedImage" + std::to_string(i + 1), "", x, 0,
                                             kPickSize, kPickSize, dialog::kLabelDepth);
        image->gameObject()->SetActive(false);
        popup->SelectedImages[static_cast<size_t>(i)] = image;
    }
    popup->SelectedLevel = dialog::DarkLabel(top, "SelectedLevel", -120, 0, 230, 70, 20, "CombineGuide");
    dialog::DarkLabel(top, "ProbabilityTitle", 60, 18, 130, 30, 20, "CombineChance");
    popup->Probability = dialog::DarkLabel(top, "Probability", 60, -18, 130, 34, 26);
    popup->CombinePrice = unit_layout::Price(top, "CombinePrice", "SoulStone", 170, 0, 120);
    // The yellow button and its grey face share place and look, and only the yellow one has a
    // handler; setCombineButtones shows one of them at a time.
    popup->CombineEnabled = dialog::Button(
                                top, "CombineEnabled", "button_yellow", "CombineButton", 460, 0,
                                [popup] { popup->OnTouchCombine(); }, "OnTouchCombine", kCombineLook)
                                ->gameObject();
    popup->CombineDisabled =
        dialog::Face(top, "CombineDisabled", "button_gray", "CombineButton", 460, 0, kCombineLook);

    using Cell = ItemCombinePopupCell<Kind>;
    popup->Grid =
        unit_layout::CellList(window, kListY, kListHeight, Cell::kWidth, Cell::kHeight, CellTemplate<Kind>());

    engine::GameObject* bottom = unit_layout::Group(window, "Bottom", -480, kBottomY);
    engine::Sprite* box = dialog::Icon(bottom, "SelectAllCheckBox", "frame_light", 0, 0, kCheckBoxSize,
                                       kCheckBoxSize, dialog::kLabelDepth);
    box->type = engine::SpriteType::Sliced;
    popup->SelectAllCheckBox = box;
    // The collider is added before ResizeCollider so there is one to fit to the box. It is stored
    // because noItemSelected disables it to block touches.
    auto* collider = box->gameObject()->AddComponent<engine::BoxCollider>();
    box->autoResizeBoxCollider = true;
    box->ResizeCollider();
    popup->CheckBoxCollider = collider;
    box->gameObject()->AddComponent<ZrButton>()->onClick.Add([popup] { popup->SelectAllItems(); },
                                                             "SelectAllEquipments");
    popup->SelectAll = dialog::Icon(box->gameObject(), "SelectAll", "button_green", 0, 0, kCheckBoxSize - 16,
                                    kCheckBoxSize - 16, dialog::kLabelDepth + 1)
                           ->gameObject();
    popup->SelectAll->SetActive(false);
    dialog::DarkLabel(bottom, "SelectAllLabel", 110, 0, 170, 40, 24, "SelectAll");
}

// The member templates are defined in this source file, so other sources can link only against the
// kinds instantiated here. A new kind needs both a popup and a cell line, besides a registration
// below.
template class ItemCombinePopup<RuneKind>;
template class ItemCombinePopup<EquipmentKind>;
template class ItemCombinePopup<PetKind>;
template class ItemCombinePopupCell<RuneKind>;
template class ItemCombinePopupCell<EquipmentKind>;
template class ItemCombinePopupCell<PetKind>;

namespace {

// The sample items are prepared before the popup is created, so they are there when its list is
// first filled.
template <ZrPopupType kKind>
void ShowSample() {
    PrepareInventorySamples();
    PopupManager::CreatePopup(kKind, true, PopupAddType::Overlap);
}

// Each registration is a namespace-scope constant, so it takes effect during static initialisation
// without being called. It pairs the cell template (parts) with the popup template (build) that
// refers to it by name.
const PopupRegistration kRuneRegistration{
    {.kind = ZrPopupType::RuneCombinePopup,
     .parts = &RuneCombinePopup::RegisterCellTemplate,
     .samples = {{"rune-combine", &ShowSample<ZrPopupType::RuneCombinePopup>}},
     .build = &RuneCombinePopup::BuildTemplate}};
const PopupRegistration kEquipmentRegistration{
    {.kind = ZrPopupType::EquipmentCombinePopup,
     .parts = &EquipmentCombinePopup::RegisterCellTemplate,
     .samples = {{"equipment-combine", &ShowSample<ZrPopupType::EquipmentCombinePopup>}},
     .build = &EquipmentCombinePopup::BuildTemplate}};
const PopupRegistration kPetRegistration{
    {.kind = ZrPopupType::PetCombinePopup,
     .parts = &PetCombinePopup::RegisterCellTemplate,
     .samples = {{"pet-combine", &ShowSample<ZrPopupType::PetCombinePopup>}},
     .build = &PetCombinePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
