/*
 * Fills a tiered list of heroes with their rune decks and handles touches on the deck slots.
 * OnTouchTab builds one data object per hero and hands raw pointers to the grid, whose cells pass
 * slot data on to the slot views. The popup owns that data in m_rows, so cells and slots must not
 * use a pointer after its row is dropped. A touched slot opens another popup, and the answer comes
 * back through a callback that checks the slot still shows the same data before changing anything.
 * An equip then redraws the whole list and the tab marks, while a purchase redraws its own row and
 * the resources.
 */
#include "ui/units/rune_equipment_popup.h"

#include <utility>

#include "engine/render/color.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/items/rune_effects.h"
#include "game/items/rune_equipment_monitor.h"
#include "game/items/rune_status.h"
#include "game/town/hero_upgrade.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hero_upgrade_panel.h"
#include "ui/units/item_families.h"
#include "ui/units/item_popup_samples.h"
#include "ui/units/item_select_popup.h"
#include "ui/units/tier_list_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using framework::TextManager;

constexpr float kListY = -68;
constexpr int kListHeight = 520;
// Tab index, not a rank: tiers count from 0, so this is the leftmost tab handler, OnTab1.
constexpr int32_t kTierC = 0;
constexpr int kPortraitWidth = 80;
constexpr int kPortraitHeight = 128;
// Hundredths of a percent.
constexpr int64_t kEffectUnits = 10000;
constexpr double kUnitsPerPercent = 100.0;
constexpr int kSlotsARow = 5;
// The step is the slot width plus a gap of 8. The two row positions follow the same rule: -14 and
// -168 are 154 apart, which is the height of 146 plus 8. Change sizes and steps together or the
// slots overlap.
constexpr float kSlotStep = 228;
constexpr int kSlotWidth = 220;
constexpr int kSlotHeight = 146;
constexpr float kFirstSlotRowY = -14;
constexpr float kSecondSlotRowY = -168;
// Four columns start at kEffectX, giving x = -200, 28, 256 and 484.
constexpr float kEffectStep = 228;
constexpr float kEffectX = -200;
constexpr int kEffectWidth = 220;
constexpr float kRuneImageScale = 0.6f;
inline const engine::Color kCappedColor{1.0f, 0.2f, 0.2f, 1.0f};
// Indexed by the numeric value of game::RuneExtraAttribute. The template places title a above
// value label a, and Show fills label a from attribute a, so another order here would put numbers
// under the wrong titles.
constexpr std::array<const char*, game::NumberOfRuneEffects> kEffectTitles{
    "RuneEffectDM", "RuneEffectHP", "RuneEffectCR", "RuneEffectCP",
    "RuneEffectEV", "RuneEffectAS", "RuneEffectMS", "RuneEffectFR"};

// An unset reference is skipped, so callers need no check of their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// --- data ---

std::string RuneEquipmentPopupRuneSlotData::OpenConditionString() const {
    // A price decides the wording: with one, only its amount is returned and the icon beside it
    // names the currency. Without one the text is built from the needed level, so a level of 2
    // puts "2" into the translated sentence, and a slot that has no level gives "0".
    if (const std::optional<game::ZrResource> price = OpenPrice()) {
        return price->AmountString();
    }
    return TextManager::Get("RuneSlotCondition", {std::to_string(m_slot.OpenLevel().value_or(0))});
}

RuneEquipmentPopupCellData::RuneEquipmentPopupCellData(std::shared_ptr<game::Hero> hero)
    : m_targetHero(std::move(hero)) {
    // The slot views keep pointers into this vector. It is filled here and never grows afterwards,
    // so those pointers hold for as long as the row data lives.
    m_datas.reserve(game::RuneDeck::NumberOfAllSlots);
    for (int32_t i = 0; i < game::RuneDeck::NumberOfAllSlots; ++i) {
        // Read the index through m_targetHero: the hero parameter was moved from in the
        // initializer list and is null by now.
        m_datas.emplace_back(m_targetHero->HeroIndex(), i);
    }
}

int32_t RuneEquipmentPopupCellData::ReinforceLevel() const {
    return m_targetHero->Status().ReinforceLevel().Value();
}

std::string RuneEquipmentPopupCellData::Name() const {
    return m_targetHero->Data().Name();
}

// The result points into the deck held by RuneStatus and is looked up anew on each call. Use it at
// once instead of storing it; null means there is no deck, which Show draws as zeros.
const game::RuneEffects* RuneEquipmentPopupCellData::GetRuneEffect() const {
    const game::RuneDeck* deck = game::RuneStatus::Instance().GetDeck(m_targetHero->HeroIndex());
    return deck != nullptr ? &deck->Effects() : nullptr;
}

// --- effects ---

engine::Label* RuneEquipmentPopupCellEffects::getLabel(game::RuneExtraAttribute attr) const {
    // A negative attribute turns into a huge unsigned number, so the single upper bound check
    // rejects values on both sides of the range.
    const auto item = static_cast<size_t>(attr);
    return item < Labels.size() ? Labels[item].Get() : nullptr;
}

// The ratio is taken in 10000ths and then divided by 100. For 0.1234 that is 1234, then 12.34, and
// the format keeps at most one decimal. A zero ratio prints as "0%".
std::string RuneEquipmentPopupCellEffects::EffectText(const framework::SecValueRatio& ratio) {
    const double percent = static_cast<double>(ratio.Get(kEffectUnits)) / kUnitsPerPercent;
    return engine::Format("{0:#,##0.#}%", percent);
}

// Cells are reused for other heroes, so both branches set text and colour for each label. Leaving
// the colour out of one would let the red of a previous hero stay on screen.
void RuneEquipmentPopupCellEffects::Show(const game::RuneEffects* effects) {
    for (int32_t a = 0; a < game::NumberOfRuneEffects; ++a) {
        const auto attr = static_cast<game::RuneExtraAttribute>(a);
        engine::Label* label = getLabel(attr);
        if (label == nullptr) {
            continue;
        }
        if (effects == nullptr) {
            label->SetText(EffectText(framework::SecValueRatio(0, kEffectUnits)));
            label->SetColor(engine::Color::White());
            continue;
        }
        label->SetColor(effects->IsMax(attr) ? kCappedColor : engine::Color::White());
        label->SetText(EffectText(effects->Ratio(attr)));
    }
}

// --- slot ---

void RuneEquipmentPopupRuneSlot::UpdateData(RuneEquipmentPopupRuneSlotData* data) {
    // Stored even when null: that detaches the slot, so OnTouchSlot ignores touches and a pending
    // callback no longer matches. The widgets then keep their last look.
    m_data = data;
    if (data == nullptr) {
        return;
    }
    // Exactly one of Condition, Empty and Equipped is shown after this method. The locked case
    // hides the other two and returns before the rune is asked for.
    if (!data->IsOpened()) {
        SetShown(Condition, true);
        SetShown(Empty, false);
        SetShown(Equipped, false);
        Label->SetText(data->OpenConditionString());
        const std::optional<game::ZrResource> price = data->OpenPrice();
        // A slot opened by level has no price, so its icon is hidden and the label stands alone.
        PriceIcon->gameObject()->SetActive(price.has_value());
        if (price) {
            // Every currency other than gems gets the soul stone icon, so a third currency would
            // need its own case here.
            PriceIcon->SetSpriteName(price->Type() == game::ZrResourceTypes::Gem ? "Gem" : "SoulStone");
        }
        return;
    }
    SetShown(Condition, false);
    const std::shared_ptr<game::Rune> rune = data->GetRune();
    // The rune is fetched once, so the two flags are opposites and the widgets below are filled
    // from the same rune that was tested.
    SetShown(Empty, rune == nullptr);
    SetShown(Equipped, rune != nullptr);
    if (rune) {
        ItemImageFit{.scale = kRuneImageScale}.Apply(*RuneImage, RuneKind::SpriteName(*rune));
        RuneLevel->SetText(RuneKind::LevelText(*rune));
        BaseAttr->SetText(rune->BaseAttributeString());
        ExtraAttr->SetText(rune->ExtraAttributeString());
    }
}

// Three outcomes: an open slot offers the rune choice, a locked slot without a price only shows a
// toast, and a locked slot with a price asks for payment.
void RuneEquipmentPopupRuneSlot::OnTouchSlot() {
    if (m_data == nullptr) {
        return;
    }
    RuneEquipmentPopupRuneSlotData* data = m_data;
    if (data->IsOpened()) {
        // The callback runs later, when this view may be destroyed or reused for another row. The
        // Ref detects the first and the comparison of m_data with the captured pointer detects the
        // second, in which case the choice is dropped.
        engine::Ref<RuneEquipmentPopupRuneSlot> self(this);
        RuneEquipSelectPopup::Show(
            [self, data](std::shared_ptr<game::Rune> rune) {
                // The row's data outlives the slot view only while the popup is open.
                if (RuneEquipmentPopup::Instance() != nullptr && self.Get() != nullptr &&
                    self->m_data == data) {
                    data->EquipRune(std::move(rune));
                }
                // Redraws even if the choice was dropped. The whole list is refreshed, not just
                // this slot, and the tab marks are recomputed with it.
                RuneEquipmentPopup::UpdateCellData();
            },
            -1, data->GetRune() != nullptr);
        return;
    }
    // Copied to a local because the optional is tested here and then dereferenced for the ask
    // popup.
    const std::optional<game::ZrResource> price = data->OpenPrice();
    if (!price) {
        ToastPopup::Show("NotEnoughReinforceLevel");
        return;
    }
    engine::Ref<RuneEquipmentPopupRuneSlot> self(this);
    AskWithPricePopup::Show(
        TextManager::Get("AskRuneSlotPurchase"), *price,
        [self, data] {
            RuneEquipmentPopupRuneSlot* slot = self.Get();
            // The order matters: OpenSlot pays, so it stands last and is reached only when the
            // slot still exists and shows the data that was asked about. A false result means
            // nothing changed and no redraw is needed.
            if (slot == nullptr || slot->m_data != data || !data->OpenSlot()) {
                return;
            }
            // The slot that opens is the group's next locked one, which may not be the one
            // touched, so the whole row is redrawn.
            if (RuneEquipmentPopupCell* row = slot->Parent.Get()) {
                row->UpdateData();
            }
            HeroUpgradePanel::UpdateResources();
        },
        false);
}

// --- row ---

void RuneEquipmentPopupCell::UpdateData() {
    // A cell that has no data yet keeps what it shows; everything below, including UpdatePortrait,
    // relies on m_data being set.
    if (m_data == nullptr) {
        return;
    }
    const int32_t reinforce = m_data->ReinforceLevel();
    // Level 3 shows "+3", while level 0 clears the label so that a reused cell does not keep an
    // older number.
    ReinforceLevel->SetText(reinforce > 0 ? "+" + std::to_string(reinforce) : std::string());
    Name->SetText(m_data->Name());
    if (Effects) {
        Effects->Show(m_data->GetRuneEffect());
    }
    for (int i = 0; i < game::RuneDeck::NumberOfAllSlots; ++i) {
        if (RuneEquipmentPopupRuneSlot* slot = RuneSlots[static_cast<size_t>(i)].Get()) {
            // Set before the slot can be touched, since the purchase callback finds the row to
            // redraw through it.
            slot->Parent = this;
            slot->UpdateData(&m_data->GetRuneSlot(i));
        }
    }
    UpdatePortrait();
}

// Redraws after an equip or a purchase come through here too, and the hero is then the same, so
// the figure is kept and only a change of hero places a new one. The remembered index starts at -1
// so that the first hero counts as a change.
void RuneEquipmentPopupCell::UpdatePortrait() {
    game::Hero& hero = m_data->Hero();
    if (hero.HeroIndex() != m_prevHeroIndex) {
        m_prevHeroIndex = hero.HeroIndex();
        m_portrait = tier_list::PlaceFigure(hero, CellIndex, UnitView.Get());
    }
}

// --- popup ---

void RuneEquipmentPopup::UpdateCellData() {
    // Static, so callers need no pointer to the popup; with none open the call does nothing.
    RuneEquipmentPopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    if (popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
    // Outside the grid check because the marks do not depend on the grid.
    popup->updateTabNoties();
}

void RuneEquipmentPopup::InitializePopup() {
    PopupBase::InitializePopup();
    tier_list::AdaptToScreen(*this);
}

// The order matters: the grid is set up before OnTouchTab adds rows to it. The current tab is
// cleared first, so that a tab left from an earlier opening is not taken as current when
// SelectTier decides whether to switch.
void RuneEquipmentPopup::StartPopup() {
    SingletonPopupBase<RuneEquipmentPopup>::StartPopup();
    tier_list::StartList(Grid.Get(), this);
    m_curTab = TierTabs::kNone;
    OnTouchTab(kTierC);
    tier_list::Opened(TabToggles);
    updateTabNoties();
}

void RuneEquipmentPopup::ClosePopup() {
    SingletonPopupBase<RuneEquipmentPopup>::ClosePopup();
    tier_list::Closed();
}

// Ends the list before the base class tears the popup down, as the counterpart of StartList in
// StartPopup.
void RuneEquipmentPopup::OnDestroy() {
    tier_list::EndList(this);
    PopupBase::OnDestroy();
}

// When SelectTier returns false the present rows stay as they are. Otherwise they are rebuilt for
// the new tier and the grid is told once at the end.
void RuneEquipmentPopup::OnTouchTab(int32_t tier) {
    if (!Grid || !tier_list::SelectTier(m_curTab, tier, TabToggles, *Grid)) {
        return;
    }
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<RuneEquipmentPopupCellData>> old = std::move(m_rows);
    // Puts the moved-from vector into a known empty state before it is filled again.
    m_rows.clear();
    for (std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(tier)) {
        // Each row is allocated on its own, so growth of m_rows moves only the owning pointers and
        // the raw pointer given to the grid on the next line stays valid.
        m_rows.push_back(std::make_unique<RuneEquipmentPopupCellData>(std::move(hero)));
        Grid->AddItem(m_rows.back().get(), false);
    }
    // Must come before the method returns, because the old rows are freed at that point.
    tier_list::ListBuilt(*Grid);
}

void RuneEquipmentPopup::updateTabNoties() {
    const game::RuneEquipmentMonitor::TierFlags tiers = game::RuneEquipmentMonitor::GetNoRuneHeroTiers();
    // The lambda holds a reference to the local flags, so it may be called only while ShowDots
    // runs and must not be stored.
    tier_list::ShowDots(TapNoties, [&tiers](int32_t tier) { return tiers[static_cast<size_t>(tier)]; });
}

// --- templates ---

RuneEquipmentPopupRuneSlot* RuneEquipmentPopupRuneSlot::Build(engine::GameObject* parent,
                                                              const std::string& name, float x, float y) {
    // Group is the slot's root; the three state groups hang from it at its centre, and UpdateData
    // switches between them.
    engine::GameObject* object = unit_layout::Group(parent, name, x, y);
    auto* slot = object->AddComponent<RuneEquipmentPopupRuneSlot>();
    dialog::FaceLook look{.width = kSlotWidth,
                          .height = kSlotHeight,
                          .captionWidth = kSlotWidth - 20,
                          .captionHeight = 40,
                          .fontSize = 18};
    // One button of the slot's full size serves all states, so OnTouchSlot has to work out the
    // state itself. Its caption is empty because the state groups draw the text.
    dialog::Button(
        object, "Touch", "frame_dark", "", 0, 0, [slot] { slot->OnTouchSlot(); }, "OnTouchSlot", look);
    engine::GameObject* condition = unit_layout::Group(object, "Condition");
    slot->Condition = condition;
    dialog::Icon(condition, "Lock", "ui_lock", 0, 28, 40, 40, dialog::kLabelDepth, dialog::kTownAtlas);
    slot->Label = unit_layout::Outlined(condition, "Label", 0, -28, kSlotWidth - 10, 30, 20);
    // Sits on the line of the condition label, to the left of its centre, so that icon and amount
    // read as one price.
    slot->PriceIcon =
        dialog::Icon(condition, "PriceIcon", "SoulStone", -50, -28, 30, 30, dialog::kLabelDepth);
    engine::GameObject* empty = unit_layout::Group(object, "Empty");
    slot->Empty = empty;
    unit_layout::Outlined(empty, "Label", 0, 0, kSlotWidth - 10, 36, 22, "EquipSlotEmpty");
    engine::GameObject* equipped = unit_layout::Group(object, "Equipped");
    slot->Equipped = equipped;
    // Created without a sprite; UpdateData supplies it with the rune. It is one depth step below
    // the labels.
    slot->RuneImage = dialog::Icon(equipped, "RuneImage", "", -60, 42, 64, 64, dialog::kLabelDepth - 1);
    slot->RuneLevel = unit_layout::Outlined(equipped, "RuneLevel", 40, 42, 120, 28, 20);
    // Two lines each: a long attribute name wraps before its number.
    slot->BaseAttr = unit_layout::Outlined(equipped, "BaseAttr", 0, -6, kSlotWidth - 8, 46, 19);
    slot->ExtraAttr = unit_layout::Outlined(equipped, "ExtraAttr", 0, -52, kSlotWidth - 8, 46, 19);
    // Until the first UpdateData the slot looks open and empty.
    condition->SetActive(false);
    equipped->SetActive(false);
    return slot;
}

void RuneEquipmentPopupCell::RegisterTemplate() {
    // The builder creates the widgets and fills the cell's references; UpdateData uses most of
    // these without a check, so a widget left out here would fail there.
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<RuneEquipmentPopupCell>();
        auto* portrait =
            unit_layout::Group(content, "UnitView", -500, 118)->AddComponent<engine::TextureWidget>();
        portrait->SetDimensions(kPortraitWidth, kPortraitHeight);
        portrait->SetDepth(dialog::kLabelDepth - 1);
        cell->UnitView = portrait;
        cell->Name = unit_layout::Outlined(content, "Name", -450, 212, 230, 32, 22);
        cell->ReinforceLevel = unit_layout::Outlined(content, "ReinforceLevel", -400, 118, 80, 30, 22);
        engine::GameObject* effects = unit_layout::Group(content, "Effects");
        cell->Effects = effects->AddComponent<RuneEquipmentPopupCellEffects>();
        for (int a = 0; a < game::NumberOfRuneEffects; ++a) {
            // Effects 0 to 3 form the upper line and 4 to 7 the lower. Effect 5 gets x = -200 +
            // 228 = 28 and y = 126, with its value 30 below the title, at 96.
            const float x = kEffectX + kEffectStep * static_cast<float>(a % 4);
            const float y = a < 4 ? 200 : 126;
            unit_layout::Outlined(effects, std::string("Title") + std::to_string(a), x, y, kEffectWidth, 28,
                                  19, kEffectTitles[static_cast<size_t>(a)]);
            cell->Effects->Labels[static_cast<size_t>(a)] = unit_layout::Outlined(
                effects, std::string("Value") + std::to_string(a), x, y - 30, kEffectWidth, 28, 20);
        }
        for (int i = 0; i < game::RuneDeck::NumberOfAllSlots; ++i) {
            // The integer division gives 2, so the columns run from -2 to 2 around the centre.
            // Slot 0 lands at x = -456, slot 7 at x = 0 in the second row.
            const float x = kSlotStep * static_cast<float>(i % kSlotsARow - kSlotsARow / 2);
            const float y = i < kSlotsARow ? kFirstSlotRowY : kSecondSlotRowY;
            cell->RuneSlots[static_cast<size_t>(i)] =
                RuneEquipmentPopupRuneSlot::Build(content, "RuneSlot" + std::to_string(i), x, y);
        }
    });
}

void RuneEquipmentPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<RuneEquipmentPopup>();
    // The tab callback captures the popup just added to this root, and BuildWindow fills its
    // toggles and marks, which StartPopup uses later.
    engine::GameObject* window = tier_list::BuildWindow(
        root, *popup, "LabRuneEquipment", ZrToggleGroup::RuneResearchPopup,
        [popup](int32_t tier) { popup->OnTouchTab(tier); }, popup->TabToggles, popup->TapNoties, "TapNoti");
    popup->Grid = unit_layout::CellList<RuneEquipmentPopupCell>(window, kListY, kListHeight);
}

namespace {

void ShowRuneEquipmentSample() {
    // Items come first, because opening the popup already reads heroes and decks for its first
    // tab.
    PrepareSampleItems(ZrPopupType::RuneEquipmentPopup);
    PopupManager::CreatePopup(ZrPopupType::RuneEquipmentPopup, true, PopupAddType::Overlap);
}

// A namespace-level constant, so the registration happens during static initialization. The parts
// entry supplies the row template that the popup's list is built from.
const PopupRegistration kRegistration{{.kind = ZrPopupType::RuneEquipmentPopup,
                                       .parts = &RuneEquipmentPopupCell::RegisterTemplate,
                                       .samples = {{"rune-equip", &ShowRuneEquipmentSample}},
                                       .build = &RuneEquipmentPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
