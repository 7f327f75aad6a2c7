/*
 * Lists unequipped runes, equipment or pets as materials, lets the player mark some and trades
 * them for village experience. UpdateGrid fills rows that own the materials; the cells and the
 * class-wide picks hold bare pointers into those rows, so both must let go before the rows are
 * cleared. A touch changes the row's flag and the shared picks, then the popup recomputes price
 * and preview. An upgrade asks for the price, adds the experience, destroys the picked items and
 * lists the tab again.
 */
#include "ui/popups/village_updrade_popup.h"

#include <algorithm>
#include <string>

#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/toggle.h"
#include "framework/session/sub_server.h"
#include "framework/text/text_manager.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/town/village_upgrade_model.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hub_popup.h"
#include "ui/units/item_inventory_samples.h"
#include "ui/units/item_kinds.h"
#include "ui/units/item_space.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using game::VillageUpdradeMaterial;
using game::VillageUpgradeModel;
using item_space::SetText;
using item_space::Shown;
using Materials = std::vector<std::unique_ptr<VillageUpdradeMaterial>>;

constexpr float kListY = -120;
constexpr int kListHeight = 300;
constexpr int kBarWidth = 640;
constexpr int kBarHeight = 32;
constexpr float kBarX = 150;
constexpr float kBarY = 235;
constexpr float kPercent = 100;
// A ratio is read against 1000 and the result divided by 10, which gives a percentage with one
// decimal: 25 becomes 2.5 and is shown as +2.5%.
constexpr int64_t kBonusBase = 1000;
constexpr float kBonusTenths = 10;
// Colours the progress text while picks are pending; UpdateSelected turns it white again once
// there are none.
const engine::Color kShortColor{1, 0, 0, 1};
constexpr const char* kMax = "MAX";
// In tab order: entry 0 belongs to kRunes, 1 to kEquipment and 2 to kPets, matching the touch
// handlers in BuildTemplate.
constexpr std::array<const char*, 3> kTabKeys = {"VillageTabRunes", "VillageTabEquipment", "VillageTabPets"};

constexpr dialog::FaceLook kTabLook{.width = 160,
                                    .height = 52,
                                    .captionWidth = 140,
                                    .captionHeight = 40,
                                    .fontSize = 22,
                                    .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kFilterLook{.width = 84,
                                       .height = 44,
                                       .captionWidth = 76,
                                       .captionHeight = 34,
                                       .fontSize = 18,
                                       .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kUpgradeLook{.width = 200,
                                        .height = 60,
                                        .captionWidth = 180,
                                        .captionHeight = 44,
                                        .fontSize = 26,
                                        .outline = dialog::kButtonOutline};

VillageUpgradeModel& Model() {
    return VillageUpgradeModel::Instance();
}

// The bonus a level row gives, in tenths of a percent of the base.
float BonusOf(const framework::SecValueRatio& ratio) {
    return static_cast<float>(ratio.Get(kBonusBase)) / kBonusTenths;
}

std::string BonusText(float percent) {
    return engine::Format("+{0:#,##0.0}%", percent);
}

// Kind supplies the item type and the Held query, so one body serves the three tabs. Equipped
// items are left out, while locked ones stay in the list and are refused later by Touch. A
// negative filter, such as kAllLevels, takes any level.
template <typename Kind>
void AddMaterials(Materials& out, int32_t filter) {
    for (const typename Kind::ItemPtr& item :
         Kind::Held([](const typename Kind::Item& i) { return !i.Equipped(); })) {
        if (filter < 0 || item->Level() == filter) {
            out.push_back(VillageUpdradeMaterial::Make(item));
        }
    }
}

// Runs from the row's destructor, so an item loses its mark when its row is dropped, by a change
// of tab or filter as well as by the end of the popup, whether or not the row was scrolled into
// view.
void ClearNewMark(VillageUpdradeMaterial& material) {
    if (auto rune = material.Rune()) {
        rune->IsNew = false;
    }
    if (auto equip = material.Equip()) {
        equip->IsNew = false;
    }
    if (auto pet = material.Pet()) {
        pet->IsNew = false;
    }
}

}  // namespace

// --- the row data ---

VillageUpdradePopupCellData::~VillageUpdradePopupCellData() {
    // Entries from m_size on are null and must not be dereferenced.
    for (int i = 0; i < m_size; ++i) {
        ClearNewMark(*m_materials[static_cast<size_t>(i)]);
    }
}

// After a store, false means that this material filled the row. On a row that is already full the
// material is destroyed with the parameter, so a caller must start a new row at the first false,
// as UpdateGrid does.
bool VillageUpdradePopupCellData::Add(std::unique_ptr<VillageUpdradeMaterial> material) {
    if (m_size >= kSlots) {
        return false;
    }
    m_materials[static_cast<size_t>(m_size++)] = std::move(material);
    return m_size < kSlots;
}

// Null for the places past the last material is what makes a slot hide itself in a partly filled
// row.
VillageUpdradeMaterial* VillageUpdradePopupCellData::Get(int index) const {
    return index >= 0 && index < m_size ? m_materials[static_cast<size_t>(index)].get() : nullptr;
}

// Leaves the rows' Selected flags alone. UpdateGrid and OnDestroy drop the rows soon after this
// call, so no flag outlives its pick there.
void VillageUpdradePopupCellData::ClearSelected() {
    s_selectedExpSum = 0;
    s_selected.clear();
}

// The test looks at the total before this material, which is why the last pick may overshoot. With
// a need of 100, 40 already gained and 50 picked, 90 is below 100 and a material worth 30 still
// goes in; at 120 the next one is refused.
bool VillageUpdradePopupCellData::AddMAterial(VillageUpdradeMaterial* material) {
    if (s_selectedExpSum + Model().Exp() >= Model().NeedEXP()) {
        return false;
    }
    s_selected.push_back(material);
    // The sum must stay equal to the EXP() of the listed picks added up; RemoveMaterial takes the
    // same amount off again.
    s_selectedExpSum += material->EXP();
    return true;
}

void VillageUpdradePopupCellData::RemoveMaterial(VillageUpdradeMaterial* material) {
    const auto found = std::find(s_selected.begin(), s_selected.end(), material);
    // A material that is not among the picks changes nothing, so its experience cannot be
    // subtracted twice.
    if (found != s_selected.end()) {
        s_selected.erase(found);
        s_selectedExpSum -= material->EXP();
    }
}

int32_t VillageUpdradePopupCellData::FinalExpSum() {
    // With a need of 100, 40 gained and picks worth 80, this gives min(80, 60) = 60. Price,
    // preview and upgrade work with this capped value.
    return std::min(s_selectedExpSum, Model().NeedEXP() - Model().Exp());
}

// --- one place ---

bool VillageUpdradePopupCellSlot::Flag() const {
    return m_data != nullptr && m_data->Selected[static_cast<size_t>(m_index)];
}

// A reused cell hands its slots another row here. The picked state lives in the row and not in the
// slot, so it survives scrolling.
void VillageUpdradePopupCellSlot::UpdateData(VillageUpdradePopupCellData* row, int index) {
    m_data = row;
    m_index = index;
    m_material = row != nullptr ? row->Get(index) : nullptr;
    // An empty place is switched off as a whole, and has to be switched on again when a later row
    // fills it.
    gameObject()->SetActive(m_material != nullptr);
    UpdateSelected();
}

void VillageUpdradePopupCellSlot::UpdateSelected() {
    // Past this test m_data is not null either, since UpdateData takes a material from nowhere but
    // a row.
    if (m_material == nullptr) {
        return;
    }
    const bool flag = Flag();
    if (Pet) {
        Pet->Set(m_material->Pet(), flag);
    }
    if (Rune) {
        Rune->Set(m_material->Rune(), flag);
    }
    if (Equip) {
        Equip->Set(m_material->Equip(), flag);
    }
}

void VillageUpdradePopupCellSlot::Touch() {
    // These cases end the touch before the flag or the picks are changed.
    if (m_material == nullptr || m_data == nullptr || m_material->IsLocked() || !Model().HasMoreLevel()) {
        return;
    }
    bool& flag = m_data->Selected[static_cast<size_t>(m_index)];
    // The flag is turned first and taken back below if AddMAterial refuses, so that the row's flag
    // and the shared picks agree in the end.
    flag = !flag;
    if (!flag) {
        VillageUpdradePopupCellData::RemoveMaterial(m_material);
    } else if (!VillageUpdradePopupCellData::AddMAterial(m_material)) {
        flag = false;
    }
    // The popup's UpdateSelected goes through the grid's cells and so redraws this slot too. After
    // ClosePopup there may be no instance; flag and picks then change without a redraw.
    if (VillageUpdradePopup* popup = VillageUpdradePopup::Instance()) {
        popup->UpdateSelected();
    }
}

// Called for a lock change in either direction, but acts just when a picked item is now locked.
// Unlocking it does not bring the pick back.
void VillageUpdradePopupCellSlot::LockUpdated() {
    if (m_material == nullptr || m_data == nullptr || !m_material->IsLocked() || !Flag()) {
        return;
    }
    m_data->Selected[static_cast<size_t>(m_index)] = false;
    VillageUpdradePopupCellData::RemoveMaterial(m_material);
    if (VillageUpdradePopup* popup = VillageUpdradePopup::Instance()) {
        popup->UpdateSelected();
    }
}

// --- the row cell ---

void VillageUpdradePopupCell::UpdateData() {
    for (int i = 0; i < kSlots; ++i) {
        if (VillageUpdradePopupCellSlot* slot = Slots[static_cast<size_t>(i)].Get()) {
            slot->UpdateData(m_data, i);
        }
    }
}

// Refreshes the marks without binding the row to the slots again.
void VillageUpdradePopupCell::UpdateSelection() {
    for (const engine::Ref<VillageUpdradePopupCellSlot>& slot : Slots) {
        if (slot) {
            slot->UpdateSelected();
        }
    }
}

// --- the popup ---

void VillageUpdradePopup::StartPopup() {
    PopupBase::StartPopup();
    m_instance = this;
    // The session's nickname, without making a session where there is none.
    const framework::SubServer* session =
        framework::SubServer::HasInstance() ? framework::SubServer::Instance() : nullptr;
    const std::string nickname =
        session != nullptr ? session->NickName().value_or(std::string()) : std::string();
    SetText(VillageName, framework::TextManager::Get("VillageUpgradeName", {nickname}));
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // With no tab current, UpdateGrid cannot take its early return, so the runes are listed even
    // if they were the last tab shown.
    m_currentTab = kNoTab;
    m_currentFilter = kAllLevels;
    UpdateStatus();
    UpdateGrid(kRunes);
}

void VillageUpdradePopup::ClosePopup() {
    PopupBase::ClosePopup();
    // If another popup has taken over the instance meanwhile, its entry is left alone.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void VillageUpdradePopup::OnDestroy() {
    // The cells point at the rows, so the grid is emptied before the rows go.
    if (Grid) {
        Grid->ClearItem(false);
    }
    // The picks point into the rows.
    VillageUpdradePopupCellData::ClearSelected();
    m_rows.clear();
    PopupBase::OnDestroy();
}

// Limits the fill to the range 0 to 1 and turns it into a width: 0.5 gives 320 of 640. A fill of
// 0.003 is cut down to a width of 1, and anything below 2 hides the bar.
void VillageUpdradePopup::SetBar(engine::Sprite* bar, double fill) {
    if (bar == nullptr) {
        return;
    }
    const int width = static_cast<int>(std::clamp(fill, 0.0, 1.0) * kBarWidth);
    bar->gameObject()->SetActive(width >= 2);
    bar->SetDimensions(width, kBarHeight - 8);
}

void VillageUpdradePopup::UpdateStatus() {
    VillageUpgradeModel& model = Model();
    // Without a row for the current level there is no bonus, and both labels show +0.0%.
    const game::VillageUpgradeDataRow* now = model.CurrentIncreaseData();
    SetText(ATTIncrease, BonusText(now != nullptr ? BonusOf(now->ATTInc) : 0.0f));
    SetText(HPIncrease, BonusText(now != nullptr ? BonusOf(now->HPInc) : 0.0f));
    SetText(Level, engine::Format("Lv. {0}/{1}", model.Level(), model.MaxLevel()));
    SetText(CurEXP, engine::Format("EXP : {0:#,##0}", model.Exp()));
    const int32_t need = model.NeedEXP();
    if (need <= 0) {
        // The top level has no need: nothing to divide by.
        SetText(Progress, kMax);
        SetBar(ProgressBar.Get(), 1);
        return;
    }
    // The casts come before the division, because dividing the integers would give 0 for any
    // experience below the need. 250 of 1000 gives 0.25, shown as 25.0%.
    const double fill = static_cast<double>(model.Exp()) / static_cast<double>(need);
    SetText(Progress, engine::Format("{0:#,##0.0}%", fill * kPercent));
    SetBar(ProgressBar.Get(), fill);
}

// Uses the current filter, so m_currentFilter must be set before the call. A tab that is none of
// the three gives an empty list.
std::vector<std::unique_ptr<VillageUpdradeMaterial>> VillageUpdradePopup::GetMaterials(int32_t tab) const {
    Materials materials;
    if (tab == kRunes) {
        AddMaterials<RuneKind>(materials, m_currentFilter);
    } else if (tab == kEquipment) {
        AddMaterials<EquipmentKind>(materials, m_currentFilter);
    } else if (tab == kPets) {
        AddMaterials<PetKind>(materials, m_currentFilter);
    }
    // Puts the lowest levels first; the sort is stable, so items of one level keep the order in
    // which Held gave them.
    std::stable_sort(materials.begin(), materials.end(),
                     [](const auto& left, const auto& right) { return left->Level() < right->Level(); });
    return materials;
}

// Returns at once when the tab is already current, so a caller that wants the same tab listed
// again sets m_currentTab to kNoTab first. A new listing drops the picks.
void VillageUpdradePopup::UpdateGrid(int32_t tab) {
    if (tab == m_currentTab) {
        return;
    }
    m_currentTab = tab;
    Materials materials = GetMaterials(tab);
    // The order matters: picks and grid items are cleared before m_rows, because both point into
    // the rows.
    VillageUpdradePopupCellData::ClearSelected();
    if (Grid) {
        Grid->ClearItem(false);
    }
    m_rows.clear();
    auto row = std::make_unique<VillageUpdradePopupCellData>();
    for (std::unique_ptr<VillageUpdradeMaterial>& material : materials) {
        // Add answers false when the fifth material fills the row. Seven materials give rows of 5
        // and 2; ten give two full rows and an empty one, which is not kept.
        if (!row->Add(std::move(material))) {
            m_rows.push_back(std::move(row));
            row = std::make_unique<VillageUpdradePopupCellData>();
        }
    }
    if (row->Size() > 0) {
        m_rows.push_back(std::move(row));
    }
    if (Grid) {
        // The grid receives bare pointers while m_rows keeps the ownership, so m_rows must not be
        // cleared while the grid still lists them.
        for (const std::unique_ptr<VillageUpdradePopupCellData>& filled : m_rows) {
            Grid->AddItem(filled.get(), false);
        }
        Grid->UpdateAllCellBound();
    }
    // Pets share the level prefix of equipment.
    const std::string prefix = tab == kRunes ? RuneKind::kLevelPrefix : EquipmentKind::kLevelPrefix;
    // The captions count from 1 and the filter from 0: caption 3 lists the items whose Level() is
    // 2, as OnTouchFilter subtracts one.
    for (int i = 0; i < kFilters; ++i) {
        SetText(FilterLabels[static_cast<size_t>(i)],
                i == 0 ? prefix + "ALL" : engine::Format("{0} {1}", prefix, i));
    }
    UpdateSelected();
}

// Brings marks, preview and price in line with the picks, and has to run after they change. The
// gain labels start hidden and come back only if there is a next row to compare with.
void VillageUpdradePopup::UpdateSelected() {
    if (Grid) {
        Grid->IterateAction<VillageUpdradePopupCell>(
            [](VillageUpdradePopupCell& cell) { cell.UpdateSelection(); });
    }
    Shown(NextATT ? NextATT->gameObject() : nullptr, false);
    Shown(NextHP ? NextHP->gameObject() : nullptr, false);
    VillageUpgradeModel& model = Model();
    const int32_t need = model.NeedEXP();
    // At the top level the need is 0 or less, which also keeps the division below from running.
    const bool picked = !VillageUpdradePopupCellData::SelectedMaterials().empty() && need > 0;
    if (NextProgress) {
        NextProgress->gameObject()->SetActive(picked);
    }
    if (!picked) {
        if (Progress) {
            Progress->SetColor(engine::Color::White());
        }
        // Writes the plain progress back over the preview text.
        UpdateStatus();
        SetText(Price, "0");
        return;
    }
    const int32_t exp = VillageUpdradePopupCellData::FinalExpSum();
    if (Progress) {
        Progress->SetColor(kShortColor);
    }
    // FinalExpSum is capped at what is missing, so picks that complete the level end at exactly 1:
    // 60 picked on top of 40 of 100 shows 100.0%.
    const double fill = static_cast<double>(exp + model.Exp()) / static_cast<double>(need);
    SetText(Progress, engine::Format("{0:#,##0.0}%", fill * kPercent));
    // The current bar stays as it is and lies above this one from the same left edge, so the part
    // that sticks out is the gain.
    SetBar(NextProgress.Get(), fill);
    SetText(Price, model.GetPrice(exp).AmountString());
    if (model.HasMoreLevel()) {
        // The gain is the difference of two bonuses: 5.0 against 3.5 shows +1.5%. Without a
        // current row the whole next bonus counts as gain.
        const game::VillageUpgradeDataRow* next = model.GetData(model.Level());
        const game::VillageUpgradeDataRow* now = model.CurrentIncreaseData();
        if (next != nullptr) {
            const float att = BonusOf(next->ATTInc) - (now != nullptr ? BonusOf(now->ATTInc) : 0.0f);
            const float hp = BonusOf(next->HPInc) - (now != nullptr ? BonusOf(now->HPInc) : 0.0f);
            SetText(NextATT, BonusText(att));
            SetText(NextHP, BonusText(hp));
            Shown(NextATT->gameObject(), true);
            Shown(NextHP->gameObject(), true);
        }
    }
}

// Choosing a tab goes back to all levels. Touching the current tab while it is unfiltered changes
// nothing and keeps the picks.
void VillageUpdradePopup::OnTab(int32_t tab) {
    const bool filtered = m_currentFilter != kAllLevels;
    m_currentFilter = kAllLevels;
    // The field is already at kAllLevels here, so if OnTouchFilter ran because of this change it
    // would find nothing new and return.
    if (FilterToggles[0]) {
        FilterToggles[0]->Set(true, false);
    }
    // A filtered list of the same tab is listed whole again.
    if (filtered && tab == m_currentTab) {
        m_currentTab = kNoTab;
    }
    UpdateGrid(tab);
}

// The callback does not say which toggle changed, so the first one that is on decides.
void VillageUpdradePopup::OnTouchFilter() {
    int32_t on = -1;
    for (int i = 0; i < kFilters; ++i) {
        if (FilterToggles[static_cast<size_t>(i)] && FilterToggles[static_cast<size_t>(i)]->Value()) {
            on = i;
            break;
        }
    }
    // Toggle 0 gives -1, which is kAllLevels, and toggle 3 gives level 2. Leaving when the filter
    // is unchanged keeps the picks, which a new listing would drop.
    if (on < 0 || on - 1 == m_currentFilter) {
        return;
    }
    m_currentFilter = on - 1;
    const int32_t tab = m_currentTab;
    // Without this, UpdateGrid would see the same tab and return.
    m_currentTab = kNoTab;
    UpdateGrid(tab);
}

void VillageUpdradePopup::OnTouchUpgrade() {
    const int32_t exp = VillageUpdradePopupCellData::FinalExpSum();
    if (exp <= 0) {
        return;
    }
    // Price and experience are fixed here and copied into the callback, so the amount consumed is
    // the amount the question named.
    game::ZrResource price = Model().GetPrice(exp);
    engine::Ref<VillageUpdradePopup> self = this;
    AskWithPricePopup::Show(
        framework::TextManager::Get("AskVillageUpgrade", {price.Amount()}), price,
        [self, price, exp]() mutable {
            // Checked before Consume, so nothing is paid when the popup is gone by the time of the
            // answer.
            if (!self) {
                return;
            }
            price.Consume();
            self->Upgrade(exp);
        },
        false);
}

void VillageUpdradePopup::Upgrade(int32_t exp) {
    // Adds the capped sum although the picks are destroyed whole, so experience beyond the need is
    // lost.
    Model().IncreaseEXP(exp);
    // The picks die with their items' rows: destroy the items first, then list again.
    const std::vector<VillageUpdradeMaterial*> picks = VillageUpdradePopupCellData::SelectedMaterials();
    // Walks a copy, which stays intact even if the shared list were to change during Destroy.
    for (VillageUpdradeMaterial* material : picks) {
        material->Destroy();
    }
    UpdateStatus();
    const int32_t tab = m_currentTab;
    // Forces a new listing of the same tab and filter, which also clears the picks of the
    // destroyed items.
    m_currentTab = kNoTab;
    UpdateGrid(tab);
    if (tab == kPets) {
        game::RuneEquipmentMonitor::AnalyzePet();
    } else if (tab == kEquipment) {
        game::RuneEquipmentMonitor::AnalyzeEquipment();
    }
}

// --- templates ---

VillageUpdradePopupCellSlot* VillageUpdradePopupCellSlot::Build(engine::GameObject* parent,
                                                                const std::string& name, float x) {
    // The three views lie on the same spot, and the material's kind decides which one is of use.
    // They share one touch handler, so a touch works alike for any kind.
    engine::GameObject* holder = unit_layout::Group(parent, name, x, 0);
    auto* slot = holder->AddComponent<VillageUpdradePopupCellSlot>();
    const ItemSlotLook look{.lock = true, .wideImageWidth = 90};
    slot->Rune = RuneInventoryPopupCellSlot::Build(holder, "Rune", 0, 0, look);
    slot->Equip = EquipmentInventoryPopupCellSlot::Build(holder, "Equip", 0, 0, look);
    slot->Pet = PetInventoryPopupCellSlot::Build(holder, "Pet", 0, 0, look);
    const auto touch = [slot] { slot->Touch(); };
    // The new lock state is ignored here, as LockUpdated asks the material itself.
    const auto locked = [slot](bool) { slot->LockUpdated(); };
    item_space::MakeTouchable(*slot->Rune->gameObject(), touch, "Touch");
    item_space::MakeTouchable(*slot->Equip->gameObject(), touch, "Touch");
    item_space::MakeTouchable(*slot->Pet->gameObject(), touch, "Touch");
    slot->Rune->LockButton->SetStateChangeCallback(locked);
    slot->Equip->LockButton->SetStateChangeCallback(locked);
    slot->Pet->LockButton->SetStateChangeCallback(locked);
    return slot;
}

void VillageUpdradePopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_dark");
        auto* cell = root.AddComponent<VillageUpdradePopupCell>();
        for (int i = 0; i < kSlots; ++i) {
            // Centres the row on the content: with five slots the offsets are -2, -1, 0, 1 and 2
            // slot widths.
            const float x = (static_cast<float>(i) - (kSlots - 1) / 2.0f) *
                            static_cast<float>(RuneInventoryPopupCellSlot::kWidth);
            cell->Slots[static_cast<size_t>(i)] =
                VillageUpdradePopupCellSlot::Build(content, "Slot" + std::to_string(i + 1), x);
        }
    });
}

void VillageUpdradePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<VillageUpdradePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    popup->VillageName = dialog::DarkLabel(window, "VillageName", 0, HubPopup::kTitleY, 600, 50, 32);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);

    engine::GameObject* status = unit_layout::Group(window, "Status", -450, 0);
    popup->Level = dialog::DarkLabel(status, "Level", 0, 235, 240, 40, 30);
    dialog::DarkLabel(status, "ATTTitle", -60, 185, 120, 30, 20, "VillageATT");
    popup->ATTIncrease = dialog::DarkLabel(status, "ATTIncrease", 40, 185, 100, 30, 22);
    popup->NextATT = unit_layout::Outlined(status, "NextATT", 140, 185, 100, 30, 20);
    popup->NextATT->SetColor(unit_layout::kGainColor);
    dialog::DarkLabel(status, "HPTitle", -60, 150, 120, 30, 20, "VillageHP");
    popup->HPIncrease = dialog::DarkLabel(status, "HPIncrease", 40, 150, 100, 30, 22);
    popup->NextHP = unit_layout::Outlined(status, "NextHP", 140, 150, 100, 30, 20);
    popup->NextHP->SetColor(unit_layout::kGainColor);

    engine::GameObject* bar = unit_layout::Group(window, "ProgressGroup", kBarX, kBarY);
    // The frame is 8 wider than a full bar and 8 higher, which leaves a margin of 4 all around.
    // SetBar uses the same height.
    engine::Sprite* frame =
        dialog::Icon(bar, "ProgressFrame", "frame_dark", 0, 0, kBarWidth + 8, kBarHeight, 3);
    frame->type = engine::SpriteType::Sliced;
    popup->ProgressFrame = frame;
    // Placed at the frame's left with a left pivot, so a change of width in SetBar moves just the
    // right end. Its depth of 4 puts it under the current bar at 5.
    engine::Sprite* next = dialog::Icon(bar, "NextProgress", "button_yellow", -kBarWidth / 2.0f, 0, kBarWidth,
                                        kBarHeight - 8, 4);
    next->SetPivot(engine::Pivot::Left);
    next->type = engine::SpriteType::Sliced;
    popup->NextProgress = next;
    engine::Sprite* current =
        dialog::Icon(bar, "ProgressBar", "button_green", -kBarWidth / 2.0f, 0, kBarWidth, kBarHeight - 8, 5);
    current->SetPivot(engine::Pivot::Left);
    current->type = engine::SpriteType::Sliced;
    popup->ProgressBar = current;
    popup->Progress = unit_layout::Outlined(bar, "Progress", 0, 0, 200, kBarHeight, 22);
    popup->CurEXP = dialog::DarkLabel(bar, "CurEXP", 0, -40, 400, 30, 22);

    // The order must match kTabKeys, as both are read with the same index.
    void (VillageUpdradePopup::*tabs[])() = {&VillageUpdradePopup::OnTouchTab1,
                                             &VillageUpdradePopup::OnTouchTab2,
                                             &VillageUpdradePopup::OnTouchTab3};
    for (int t = 0; t < 3; ++t) {
        const auto touch = tabs[t];
        dialog::Button(
            window, "Tab" + std::to_string(t + 1), "button_blue", kTabKeys[static_cast<size_t>(t)],
            -150 + 175.0f * static_cast<float>(t), 150, [popup, touch] { (popup->*touch)(); },
            "OnTouchTab" + std::to_string(t + 1), kTabLook);
    }
    for (int i = 0; i < kFilters; ++i) {
        // The button's own action is empty; the toggle added below does the work. The caption is
        // empty too, since UpdateGrid writes it for the tab.
        ZrButton* button = dialog::Button(
            window, "Filter" + std::to_string(i), "button_gray", "", -330 + 96.0f * static_cast<float>(i), 85,
            [] {}, "", kFilterLook);
        engine::Sprite* on = dialog::Icon(button->gameObject(), "On", "button_yellow", 0, 0,
                                          kFilterLook.width, kFilterLook.height, kFilterLook.depth + 1);
        on->type = engine::SpriteType::Sliced;
        engine::Label* caption = unit_layout::CaptionOf(button->gameObject());
        // Raised above the "On" sprite, which would otherwise cover the caption of the chosen
        // filter.
        caption->SetDepth(kFilterLook.depth + 2);
        auto* toggle = button->gameObject()->AddComponent<ZrToggle>();
        toggle->activeSprite = on;
        toggle->groupType = ZrToggleGroup::VillageUpgradePopup;
        toggle->group = static_cast<int>(ZrToggleGroup::VillageUpgradePopup);
        // Agrees with StartPopup, which begins with kAllLevels.
        toggle->startsActive = i == 0;
        toggle->onChange.Add([popup] { popup->OnTouchFilter(); }, "OnTouchFilter");
        popup->FilterToggles[static_cast<size_t>(i)] = toggle;
        popup->FilterLabels[static_cast<size_t>(i)] = caption;
    }

    popup->Grid = unit_layout::CellList<VillageUpdradePopupCell>(window, kListY, kListHeight);

    engine::GameObject* bottom = unit_layout::Group(window, "Bottom", 0, -310);
    popup->Price = unit_layout::Price(bottom, "Price", "Gold", 150, 0, 180);
    dialog::Button(
        bottom, "UpgradeButton", "button_yellow", "Upgrade", 450, 0, [popup] { popup->OnTouchUpgrade(); },
        "OnTouchUpgrade", kUpgradeLook);
}

namespace {

void ShowSample() {
    // The sample items come first, because the popup lists the inventory when it starts.
    PrepareInventorySamples();
    PopupManager::CreatePopup(ZrPopupType::VillageUpdradePopup, true, PopupAddType::Overlap);
}

// Ties the popup kind to its builder, its row cell template and its sample.
const PopupRegistration kRegistration{{.kind = ZrPopupType::VillageUpdradePopup,
                                       .parts = &VillageUpdradePopupCell::RegisterTemplate,
                                       .samples = {{"village-upgrade", &ShowSample}},
                                       .build = &VillageUpdradePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
