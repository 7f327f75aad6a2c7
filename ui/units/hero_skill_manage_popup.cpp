/*
 * Lets the player level up and equip one hero's skills, one content tab at a time. Show stores the
 * hero and StartPopup builds the figure and opens the first tab; UpdateForContent then lists the
 * skills that support the chosen content, packed into rows of slots. Each slot reads its level,
 * books and equip state from HeroSkillStatus when it redraws, so a change is made in the shared
 * status first and the views are refreshed after it. The refresh methods are static and go through
 * Instance(), which lets a slot call them without knowing its popup. They do nothing until
 * StartPopup has set the instance.
 */
#include "ui/units/hero_skill_manage_popup.h"

#include <algorithm>
#include <utility>

#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/text/format.h"
#include "engine/ui/sprite.h"
#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_equip_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_research_popup.h"
#include "ui/units/hero_upgrade_panel.h"
#include "ui/units/hub_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using game::HeroSkillContents;
using game::HeroSkillModel;

// Upper bound of the type loop in UpdateForContent: a skill type of 12 or more would not be
// listed.
constexpr int32_t kSkillTypes = 12;
constexpr int32_t kSkillTiers = HeroSkillModel::NumberOfTiers;
const engine::Vector3 kHeroScale{0.6f, 0.6f, 0};
constexpr const char* kHeroLayer = "OverVillageSkeleton";
constexpr const char* kLevelUpKey = "SkillLevelUpButton";
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 30;
constexpr float kSlotX = 290;
constexpr float kTabY = 240;
// The content tabs: wide enough for the longest content name on one line.
constexpr dialog::FaceLook kTabLook{.width = 150,
                                    .height = unit_layout::kSmallLook.height,
                                    .captionWidth = 134,
                                    .captionHeight = unit_layout::kSmallLook.captionHeight,
                                    .fontSize = unit_layout::kSmallLook.fontSize,
                                    .outline = unit_layout::kSmallLook.outline};
constexpr float kSlotRowY = 160;
constexpr float kListY = -110;
constexpr int kListHeight = 390;
// Indexed by the tab number, which is also cast to HeroSkillContents, so the order has to match
// that enum as well as the handler and name tables in BuildTemplate.
constexpr const char* kContentKeys[] = {"SkillContentDungeon", "SkillContentWorld", "SkillContentRaid",
                                        "SkillContentTower"};

// Accepts an unset reference, so a template may leave out the widget.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A tab is marked when a skill that supports it can level up, or when one is learned while the
// content's slot is empty. A level 3 skill short of books marks the tab while nothing is equipped
// there, but no longer once the slot is filled.
bool ContentHasNoti(game::Hero& hero, HeroSkillContents content) {
    game::HeroSkillStatus& status = game::HeroSkillStatus::Instance();
    const bool empty = status.GetEquipStatus(hero).Get(content) == nullptr;
    for (const std::shared_ptr<game::HeroSkill>& skill : status.GetSkillForHero(hero)) {
        if (skill && HeroSkillModel::HeroSkillSupportContent(*skill, content) &&
            (HeroSkillModel::CanLevelUp(*skill) || (skill->SkillLevel.Value() > 0 && empty))) {
            return true;
        }
    }
    return false;
}

}  // namespace

// --- HeroSkillManagePopupCellSlotData ---

HeroSkillManagePopupCellSlotData::HeroSkillManagePopupCellSlotData(const game::Hero& hero,
                                                                   HeroSkillContents content,
                                                                   int32_t skillType, int32_t skillTier)
    : m_heroType(hero.Type()),
      m_heroTier(hero.Tier()),
      m_heroIndex(hero.HeroIndex()),
      m_content(content),
      m_skillType(skillType),
      m_skillTier(skillTier) {}

game::HeroSkill& HeroSkillManagePopupCellSlotData::Skill() {
    // Looked up on first use and then kept as a pointer into HeroSkillStatus, so the status must
    // not move or drop the entry while this row data lives.
    if (m_skill == nullptr) {
        m_skill = &game::HeroSkillStatus::Instance().Get(m_heroType, m_heroTier, m_skillType, m_skillTier);
    }
    return *m_skill;
}

std::string HeroSkillManagePopupCellSlotData::Describe() {
    return Skill().GetSkillDesc();
}

int32_t HeroSkillManagePopupCellSlotData::Level() {
    return Skill().SkillLevel.Value();
}

bool HeroSkillManagePopupCellSlotData::HasMoreLevel() {
    return Level() < HeroSkillModel::MaxLevel();
}

int32_t HeroSkillManagePopupCellSlotData::NeedSkillBook() {
    return HeroSkillModel::NeedSkillBooks(Level(), m_skillTier);
}

int32_t HeroSkillManagePopupCellSlotData::CurrentSkillBookAmount() {
    return Skill().BookAmount.Value();
}

float HeroSkillManagePopupCellSlotData::SkillBookProgress() {
    const int32_t need = NeedSkillBook();
    // The bar is full at the top level, and the check on need also keeps the division below from
    // dividing by zero. Otherwise 15 books of 60 give 0.25, and 80 of 60 are cut to 1.
    if (!HasMoreLevel() || need <= 0) {
        return 1;
    }
    return std::clamp(static_cast<float>(CurrentSkillBookAmount()) / static_cast<float>(need), 0.0f, 1.0f);
}

// Compares skill indexes, not addresses, so the equipped entry need not be the same object as the
// one cached here.
bool HeroSkillManagePopupCellSlotData::IsApplied() {
    const game::HeroSkill* equipped =
        game::HeroSkillStatus::Instance().GetEquipStatus(m_heroIndex).Get(m_content);
    return equipped != nullptr && equipped->Index() == Skill().Index();
}

// Asks about the hero's slot for this content, not about this skill: every row of the tab gets the
// same answer.
bool HeroSkillManagePopupCellSlotData::SlotIsEmpty() {
    return game::HeroSkillStatus::Instance().GetEquipStatus(m_heroIndex).Get(m_content) == nullptr;
}

bool HeroSkillManagePopupCellSlotData::EquipSkill() {
    // A skill at level 0 is not learned yet and cannot be equipped. Otherwise Set puts this skill
    // into the content's slot, and the callers redraw the views.
    if (Level() <= 0) {
        return false;
    }
    game::HeroSkillStatus::Instance().GetEquipStatus(m_heroIndex).Set(m_content, Skill());
    return true;
}

// --- HeroSkillManagePopupCellData ---

bool HeroSkillManagePopupCellData::Add(std::unique_ptr<HeroSkillManagePopupCellSlotData> data) {
    // The result tells whether there is room left, not whether the data was stored: the Add that
    // fills the last place stores its data and still returns false. Calling it on a full row would
    // drop the data, so the caller has to start a new row after the first false.
    if (m_size >= kPlaces) {
        return false;
    }
    m_datas[static_cast<size_t>(m_size++)] = std::move(data);
    return m_size < kPlaces;
}

HeroSkillManagePopupCellSlotData* HeroSkillManagePopupCellData::Get(int idx) const {
    return idx >= 0 && idx < m_size ? m_datas[static_cast<size_t>(idx)].get() : nullptr;
}

// --- HeroSkillManagePopupCellSlot ---

void HeroSkillManagePopupCellSlot::UpdateData(HeroSkillManagePopupCellSlotData* data) {
    m_data = data;
    // The picture is set when a skill is bound; the overload without arguments, which also runs
    // after a touch, refreshes only the rest.
    if (m_data != nullptr && SkillImage) {
        SkillImage->Set(&m_data->Skill());
    }
    UpdateData();
}

void HeroSkillManagePopupCellSlot::UpdateData() {
    // Without data the widgets keep what they showed before, so hiding an unused slot is left to
    // the cell.
    if (m_data == nullptr) {
        return;
    }
    Describe->SetText(m_data->Describe());
    const int32_t level = m_data->Level();
    // With 30 books held and 20 needed the button replaces the bar, which stands in the same
    // place. At the top level this is false however many books are held, so the bar comes back to
    // show MAX.
    const bool canLevelUp =
        m_data->HasMoreLevel() && m_data->CurrentSkillBookAmount() >= m_data->NeedSkillBook();
    SetShown(Progress, !canLevelUp);
    SetShown(LevelUpButton, canLevelUp);
    if (!m_data->HasMoreLevel()) {
        // Sets the full width explicitly, since the same bar may have been scaled down for a lower
        // level or another skill before.
        ProgressBar->transform()->SetLocalScale({1, 1, 1});
        ProgressLabel->SetText("[FF0000]MAX[-]");
    } else if (canLevelUp) {
        LevelUpButtonLabel->SetText(framework::TextManager::Get(kLevelUpKey, {level, level + 1}));
    } else {
        ProgressLabel->SetText(
            engine::Format("{0} / {1}", m_data->CurrentSkillBookAmount(), m_data->NeedSkillBook()));
        // The bar's pivot is its left edge, so scaling x shortens it from the right.
        ProgressBar->transform()->SetLocalScale({m_data->SkillBookProgress(), 1, 0});
    }
    const bool applied = m_data->IsApplied();
    // Exactly one of the three faces shows: Applied for the equipped skill, otherwise Change from
    // level 1 on and NotExist at level 0.
    SetShown(Applied, applied);
    SetShown(Change, !applied && level != 0);
    SetShown(NotExist, !applied && level == 0);
    Level->gameObject()->SetActive(level > 0);
    Level->SetText(engine::Format("Lv. {0}", level));
    // The mark is a child of Change. An empty slot means no skill is applied, so at level 1 or
    // more its parent is shown as well.
    SetShown(EquipNoti, level >= 1 && m_data->SlotIsEmpty());
}

void HeroSkillManagePopupCellSlot::OnTouchLevelUp() {
    // The model decides whether the level up happens; when it refuses, nothing is redrawn.
    if (m_data == nullptr || !HeroSkillModel::LevelUpSkill(&m_data->Skill())) {
        return;
    }
    UpdateData();
    HeroResearchPopup::UpdateCellData();
    // Spending books or learning a first level can change which tabs need a mark, so the marks are
    // worked out again.
    HeroSkillManagePopup::UpdateContentsNoti();
}

void HeroSkillManagePopupCellSlot::OnTouchEquipSkill() {
    if (m_data == nullptr || !m_data->EquipSkill()) {
        return;
    }
    UpdateData();
    // Redraws the grid's cells as well, because the skill equipped before has to give up its
    // Applied face and offer Change again.
    HeroSkillManagePopup::UpdateSkillSlots();
    HeroResearchPopup::UpdateCellData();
}

// --- HeroSkillManagePopupCell ---

void HeroSkillManagePopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Left->UpdateData(m_data->Get(0));
    // With an odd number of skills the last row holds a single one. The right half is switched on
    // or off at each update, because the grid reuses cells between full and half rows.
    const bool two = m_data->Size() == HeroSkillManagePopupCellData::kPlaces;
    Right->gameObject()->SetActive(two);
    if (two) {
        Right->UpdateData(m_data->Get(1));
    }
}

// --- HeroSkillManagePopup ---

void HeroSkillManagePopup::Show(std::shared_ptr<game::Hero> hero) {
    // An open popup stays as it is and the new request is dropped, even when it is for another
    // hero.
    if (Instance() != nullptr || !hero) {
        return;
    }
    if (auto* popup = PopupManager::Create<HeroSkillManagePopup>(ZrPopupType::HeroSkillManagePopup)) {
        popup->m_targetHero = std::move(hero);
    }
}

void HeroSkillManagePopup::StartPopup() {
    PopupBase::StartPopup();
    if (!m_targetHero) {
        // Made without a hero: nothing to show until it is closed.
        return;
    }
    // Has to be set before UpdateForContent and UpdateContentsNoti below, since the static
    // refreshes look the popup up through Instance().
    m_instance = this;
    m_view = game::UnitViewMakers::Current().MakeHero(m_targetHero->Skin());
    if (m_view) {
        m_view->SetParent(PositionGuide ? PositionGuide->transform() : nullptr);
        m_view->SetPosition({0, 0, 0});
        m_view->SetDirection(game::UnitDirection::Right);
        m_view->WaitingMotion();
        m_view->SetLocalScale(kHeroScale);
        if (game::UnitSkeletonView* skeleton = m_view->SkeletonView()) {
            skeleton->SetSortingLayer(kHeroLayer);
        }
    }
    Name->SetText(m_targetHero->Data().Name());
    const int32_t reinforce = m_targetHero->Status().ReinforceLevel().Value();
    ReinforceLevel->gameObject()->SetActive(reinforce > 0);
    // The text is set even when the label is hidden: reinforcement 5 shows "+5", while 0 writes
    // "+0" into a label nobody sees.
    ReinforceLevel->SetText("+" + std::to_string(reinforce));
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // kContents is one past the last tab, so the call below sees a change of tab and does not
    // return early on tab 0.
    m_currentContent = kContents;
    UpdateForContent(0);
    UpdateContentsNoti();
}

void HeroSkillManagePopup::ClosePopup() {
    PopupBase::ClosePopup();
    // A popup made without a hero never became the instance, so closing it must not clear the
    // reference to another one.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
}

void HeroSkillManagePopup::OnDestroy() {
    // The figure is handed back here and not in ClosePopup, so it stays in its place until the
    // popup object is destroyed. There may be none, when no hero was given or no view was made.
    if (m_view) {
        m_view->Return();
        m_view = nullptr;
    }
    PopupBase::OnDestroy();
}

void HeroSkillManagePopup::UpdateForContent(int32_t content) {
    // Touching the tab that is already open changes nothing, so its list is not rebuilt.
    if (content == m_currentContent || !m_targetHero) {
        return;
    }
    for (int c = 0; c < kContents; ++c) {
        SetShown(SelectedLabel[static_cast<size_t>(c)], c == content);
    }
    m_currentContent = content;
    // Needs the new m_currentContent for the selected frame. It also redraws the grid's cells,
    // which still show the previous tab's rows, so it has to run while m_items still owns them.
    UpdateSkillSlots();
    if (!Grid) {
        return;
    }
    Grid->ClearItem(false);
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<HeroSkillManagePopupCellData>> old = std::move(m_items);
    m_items.clear();
    auto row = std::make_unique<HeroSkillManagePopupCellData>();
    const auto kind = static_cast<HeroSkillContents>(content);
    // The tier is the outer loop, so the list runs through all types of one tier before the next
    // tier begins.
    for (int32_t tier = 0; tier < kSkillTiers; ++tier) {
        for (int32_t type = 0; type < kSkillTypes; ++type) {
            if (!HeroSkillModel::HeroSkillSupportContent(m_targetHero->Data(), type, tier, kind)) {
                continue;
            }
            // A false result means this skill has just filled the row, so the row goes to the grid
            // and a fresh one begins. Five matching skills give rows of two, two and one.
            if (!row->Add(
                    std::make_unique<HeroSkillManagePopupCellSlotData>(*m_targetHero, kind, type, tier))) {
                m_items.push_back(std::move(row));
                // The grid gets a plain pointer while m_items owns the row. Growth of the vector
                // moves the unique_ptrs but not the rows, so the pointers given out earlier stay
                // valid.
                Grid->AddItem(m_items.back().get(), false);
                row = std::make_unique<HeroSkillManagePopupCellData>();
            }
        }
    }
    // After an even number of skills the last row is still empty and is left out; a half-filled
    // one is added here.
    if (!row->IsEmpty()) {
        m_items.push_back(std::move(row));
        Grid->AddItem(m_items.back().get(), false);
    }
    Grid->UpdateAllCellBound();
}

void HeroSkillManagePopup::UpdateSkillSlots() {
    HeroSkillManagePopup* popup = Instance();
    if (popup == nullptr || !popup->m_targetHero) {
        return;
    }
    game::HeroSkillEquipStatus& equipped =
        game::HeroSkillStatus::Instance().GetEquipStatus(*popup->m_targetHero);
    for (int c = 0; c < kContents; ++c) {
        if (HeroSkillSlotImage* slot = popup->ContentsSlots[static_cast<size_t>(c)].Get()) {
            // Get returns null for a content with nothing equipped, and that null is passed on to
            // the slot picture.
            slot->Set(equipped.Get(static_cast<HeroSkillContents>(c)));
            slot->SetSelected(c == popup->m_currentContent);
        }
    }
    // A filled slot no longer counts as empty in ContentHasNoti, so equipping can clear a tab's
    // mark.
    UpdateContentsNoti();
    if (popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
}

void HeroSkillManagePopup::UpdateContentsNoti() {
    HeroSkillManagePopup* popup = Instance();
    if (popup == nullptr || !popup->m_targetHero) {
        return;
    }
    for (int c = 0; c < kContents; ++c) {
        SetShown(popup->ContentNoti[static_cast<size_t>(c)],
                 ContentHasNoti(*popup->m_targetHero, static_cast<HeroSkillContents>(c)));
    }
}

// --- templates ---

HeroSkillManagePopupCellSlot* HeroSkillManagePopupCellSlot::Build(engine::GameObject* parent,
                                                                  const std::string& name, float x) {
    engine::GameObject* holder = unit_layout::Group(parent, name, x, 0);
    auto* slot = holder->AddComponent<HeroSkillManagePopupCellSlot>();
    slot->SkillImage =
        HeroSkillSlotImage::Build(holder, "SkillImage", -220, 10, 64, dialog::kLabelDepth, false);
    slot->Level = dialog::DarkLabel(holder, "Level", -220, -45, 100, 26, 20);
    slot->Describe = dialog::DarkLabel(holder, "Describe", 0, 30, 320, 50, 20);
    slot->Progress = unit_layout::Group(holder, "Progress", -20, -30);
    engine::Sprite* frame = dialog::Icon(slot->Progress.Get(), "Frame", "frame_dark", 0, 0, kBarWidth,
                                         kBarHeight, dialog::kLabelDepth - 1);
    frame->type = engine::SpriteType::Sliced;
    engine::Sprite* bar = dialog::Icon(slot->Progress.Get(), "ProgressBar", "button_green", -kBarWidth / 2.0f,
                                       0, kBarWidth, kBarHeight, dialog::kLabelDepth);
    // Placed at x -100 with its left edge as pivot, the 200 wide bar starts at the frame's left
    // edge. At a progress of 0.25 it covers -100 to -50.
    bar->SetPivot(engine::Pivot::Left);
    slot->ProgressBar = bar;
    slot->ProgressLabel = unit_layout::Outlined(slot->Progress.Get(), "ProgressLabel", 0, 0, 190, 30, 22);
    // The caption is left empty because UpdateData writes it with the current and the next level,
    // such as 3 and 4.
    ZrButton* levelUp = dialog::Button(
        holder, "LevelUpButton", "button_green", "", -20, -30, [slot] { slot->OnTouchLevelUp(); },
        "OnTouchLevelUp", unit_layout::kSmallLook);
    slot->LevelUpButton = levelUp->gameObject();
    slot->LevelUpButtonLabel = unit_layout::CaptionOf(levelUp->gameObject());
    // Applied, NotExist and Change lie on the same spot; UpdateData shows one of them.
    slot->Applied =
        dialog::Face(holder, "Applied", "button_yellow", "SkillApplied", 200, -30, unit_layout::kSmallLook);
    slot->NotExist =
        dialog::Face(holder, "NotExist", "button_gray", "SkillNotExist", 200, -30, unit_layout::kSmallLook);
    slot->Change = dialog::Button(
                       holder, "Change", "button_blue", "SkillEquip", 200, -30,
                       [slot] { slot->OnTouchEquipSkill(); }, "OnTouchEquipSkill", unit_layout::kSmallLook)
                       ->gameObject();
    slot->EquipNoti = dialog::Icon(slot->Change.Get(), "EquipNoti", "ui_notice", 50, 20, 22, 22,
                                   dialog::kLabelDepth + 4, dialog::kTownAtlas)
                          ->gameObject();
    slot->EquipNoti->SetActive(false);
    return slot;
}

void HeroSkillManagePopupCell::RegisterTemplate() {
    // The cell component sits on the root, while both slots are built inside the body that
    // CellBody returns.
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<HeroSkillManagePopupCell>();
        cell->Left = HeroSkillManagePopupCellSlot::Build(content, "Left", -kSlotX);
        cell->Right = HeroSkillManagePopupCellSlot::Build(content, "Right", kSlotX);
    });
}

void HeroSkillManagePopup::BuildTemplate(engine::GameObject& root) {
    // The locks and notice marks are on the town's atlas, loaded here when no village is shown.
    engine::SkeletonAtlas(dialog::kTownAtlas);
    auto* popup = root.AddComponent<HeroSkillManagePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    popup->Name = dialog::DarkLabel(window, "Name", -470, HubPopup::kTitleY, 240, 40, 26);
    popup->ReinforceLevel = dialog::DarkLabel(window, "ReinforceLevel", -330, HubPopup::kTitleY, 60, 34, 22);
    popup->PositionGuide = unit_layout::Group(window, "PositionGuide", -470, 100);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    // The entries are picked by tab number, so the order here, in names and in kContentKeys has to
    // be the same.
    void (HeroSkillManagePopup::*touches[])() = {
        &HeroSkillManagePopup::OnTouchDungeon, &HeroSkillManagePopup::OnTouchWorld,
        &HeroSkillManagePopup::OnTouchRaid, &HeroSkillManagePopup::OnTouchTower};
    const char* names[] = {"OnTouchDungeon", "OnTouchWorld", "OnTouchRaid", "OnTouchTower"};
    for (int c = 0; c < kContents; ++c) {
        // The tabs stand at -200, -30, 140 and 310; being 150 wide, they leave gaps of 20.
        const float x = -200 + 170.0f * static_cast<float>(c);
        // Copied so that the callback holds the member pointer itself; the touches array is gone
        // once this function returns.
        const auto touch = touches[c];
        ZrButton* tab = dialog::Button(
            window, std::string("Content") + std::to_string(c), "button_blue", kContentKeys[c], x, kTabY,
            [popup, touch] { (popup->*touch)(); }, names[c], kTabLook);
        engine::Sprite* selected = dialog::Icon(tab->gameObject(), "Selected", "frame_dark", 0, -32,
                                                kTabLook.width, 8, dialog::kLabelDepth + 2);
        selected->gameObject()->SetActive(false);
        popup->SelectedLabel[static_cast<size_t>(c)] = selected->gameObject();
        engine::Sprite* dot =
            dialog::Icon(tab->gameObject(), "ContentNoti", "ui_notice", kTabLook.width / 2 - 10, 20, 22, 22,
                         dialog::kLabelDepth + 4, dialog::kTownAtlas);
        dot->gameObject()->SetActive(false);
        popup->ContentNoti[static_cast<size_t>(c)] = dot->gameObject();
        // Uses the tab's x, so each equipped skill stands right below the tab of its content.
        popup->ContentsSlots[static_cast<size_t>(c)] =
            HeroSkillSlotImage::Build(window, std::string("ContentsSlot") + std::to_string(c), x, kSlotRowY,
                                      72, dialog::kLabelDepth, true);
    }
    popup->Grid = unit_layout::CellList<HeroSkillManagePopupCell>(window, kListY, kListHeight);
}

namespace {

void ShowSkillSample() {
    // The skill data is prepared before Show, so that it is there when the popup first reads it.
    PrepareSampleSkills();
    HeroSkillManagePopup::Show(game::Hero::MakeCaptainWithCurrentCostume());
}

// Besides the popup's own template this names the cell template, which the grid needs to make its
// rows.
const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroSkillManagePopup,
                                       .parts = &HeroSkillManagePopupCell::RegisterTemplate,
                                       .samples = {{"skills", &ShowSkillSample}},
                                       .build = &HeroSkillManagePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
