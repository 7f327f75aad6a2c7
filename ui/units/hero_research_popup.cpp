/*
 * Lists the heroes of one tier with their research state, and lets the player start research,
 * change skills or apply skills to the whole tier. OnTouchTab creates one
 * HeroResearchPopupCellData per hero; the popup owns these rows and the grid's cells draw them.
 * Changes are found by polling: each cell's FixedUpdate asks its row whether research is running
 * or has just ended and redraws if so. Starting research goes from the cell to the row, then the
 * price is consumed and the panels that show resources and notices are refreshed.
 */
#include "ui/units/hero_research_popup.h"

#include <cmath>
#include <utility>

#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/core/zr_resource.h"
#include "game/ports/main_menu_port.h"
#include "game/skills/hero_research_data.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill.h"
#include "game/skills/hero_skill_equip_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/town/hero_upgrade.h"
#include "game/units/hero_holder.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_skill_manage_popup.h"
#include "ui/units/hero_upgrade_panel.h"
#include "ui/units/hub_popup.h"
#include "ui/units/laboratory_popup.h"
#include "ui/units/tier_list_popup.h"
#include "ui/units/unit_popup_layout.h"

namespace ui {

namespace {

using game::HeroSkillContents;

constexpr int32_t kPermille = 1000;
constexpr float kPermillePerPercent = 10.0f;
constexpr int kSecondsPerMinute = 60;
const engine::Vector3 kPortraitOffset{-10, 25, 0};
constexpr float kTopRowY = 235;
constexpr float kListY = -68;
constexpr int kListHeight = 520;
constexpr int kSlotSize = 64;
constexpr int kPortraitWidth = 80;
constexpr int kPortraitHeight = 128;

float Permille(const framework::SecValueRatio& ratio) {
    // The ratio is read in thousandths and divided by ten to give percent with one decimal: 125
    // becomes 12.5.
    return static_cast<float>(ratio.Value(kPermille)) / kPermillePerPercent;
}

std::string PercentOf(float percent) {
    return engine::Format("{0:#,##0.0}%", percent);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

// --- HeroResearchPopupCellData ---

HeroResearchPopupCellData::HeroResearchPopupCellData(std::shared_ptr<game::Hero> hero)
    : m_hero(std::move(hero)), m_research(std::in_place, m_hero) {
    // The research is built from the member m_hero, because the parameter has been moved from by
    // then. That needs m_hero to be declared before m_research, as members are initialised in
    // declaration order.
    m_bWasResearching = m_research->IsResearching();
    UpdateInfoIfNeed();
}

HeroResearchPopupCellData::~HeroResearchPopupCellData() = default;

// Gives true while research runs and once more on the first call after it ends, so the caller
// draws the final state too. After that it gives false until research is started again.
bool HeroResearchPopupCellData::UpdateInfoIfNeed() {
    const bool running = m_research->IsResearching();
    const bool result = m_bWasResearching || running;
    if (m_bWasResearching && !running) {
        // Ended since the last look: the row reads the hero's new level.
        m_research.emplace(m_hero);
        m_bWasResearching = false;
    }
    return result;
}

void HeroResearchPopupCellData::StartResearch() {
    // The result is kept as the flag, so the next UpdateInfoIfNeed already treats the row as
    // researching if the start succeeded.
    m_bWasResearching = m_research->StartResearch();
}

// --- HeroResearchPopupCelll ---

std::string HeroResearchPopupCelll::RemainText(float seconds) {
    // Fractions of a second are cut off, and minutes are not split into hours: 125.9 gives "2:05"
    // and 3700 gives "61:40".
    const int whole = static_cast<int>(seconds);
    return engine::Format("{0}:{1:D2}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

std::string HeroResearchPopupCelll::PercentText(const framework::SecValueRatio& ratio) {
    return PercentOf(Permille(ratio));
}

void HeroResearchPopupCelll::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    // The button, the running panel and the mark for the highest level share one place in the row.
    // All are hidden here, and exactly one is shown again below.
    SetShown(UpgradeButton, false);
    SetShown(UpgradingPanel, false);
    SetShown(MaxLevel, false);
    game::Hero& hero = m_data->Hero();
    game::HeroResearch& research = m_data->Research();
    Name->SetText(hero.Data().Name());
    const int32_t reinforce = hero.Status().ReinforceLevel().Value();
    // A reinforce level of 0 shows no text at all, not "+0".
    ReinforceLevel->SetText(reinforce > 0 ? "+" + std::to_string(reinforce) : std::string());

    const game::HeroResearchDataRow* now = research.Data();
    const bool running = research.IsResearching();
    if (research.HasMoreLevel()) {
        SetShown(UpgradeButton, !running);
        SetShown(UpgradingPanel, running);
        ATTIncValue->gameObject()->SetActive(true);
        HPIncValue->gameObject()->SetActive(true);
        // The gain is the difference between the next level's total and the current one: 15.0%
        // after 12.5% is shown as "2.5%". If either row is missing, the labels keep their previous
        // text.
        if (std::optional<game::HeroResearch> next = research.GetNext(); next && next->Data() && now) {
            ATTIncValue->SetText(PercentOf(Permille(next->Data()->ATTIncrease) - Permille(now->ATTIncrease)));
            HPIncValue->SetText(PercentOf(Permille(next->Data()->HPIncrease) - Permille(now->HPIncrease)));
        }
        if (!running) {
            const std::optional<game::ZrResource> price = research.Price();
            // A level without a price leaves the label empty. While research runs the button is
            // hidden, so its price is not updated.
            Price->SetText(price ? price->AmountString() : std::string());
        }
    } else {
        SetShown(MaxLevel, true);
        ATTIncValue->gameObject()->SetActive(false);
        HPIncValue->gameObject()->SetActive(false);
    }
    if (now != nullptr) {
        ATTValue->SetText(PercentText(now->ATTIncrease));
        HPValue->SetText(PercentText(now->HPIncrease));
    }
    if (running) {
        if (const game::HeroResearchProgress* progress = research.Progress()) {
            RemainTime->SetText(RemainText(progress->RemainTime.Value()));
        }
    }
    UpdatePortrait();
    game::HeroSkillEquipStatus& equipped = game::HeroSkillStatus::Instance().GetEquipStatus(hero);
    // The slot number is used directly as the skill content's value, so the order of SkillSlots
    // has to match that enumeration.
    for (int c = 0; c < kSkillSlots; ++c) {
        if (SkillSlots[static_cast<size_t>(c)]) {
            SkillSlots[static_cast<size_t>(c)]->Set(equipped.Get(static_cast<HeroSkillContents>(c)));
        }
    }
    UpdateSkillNoti();
}

void HeroResearchPopupCelll::UpdatePortrait() {
    game::Hero& hero = m_data->Hero();
    // UpdateData runs on every fixed step while research is going, so the view is made again only
    // when the cell is given another hero.
    if (hero.HeroIndex() == m_prevUUID) {
        return;
    }
    m_prevUUID = hero.HeroIndex();
    // The bare look carries no magic circle; placing it gives the slot's last view back.
    m_portrait = game::UnitViewMakers::Current().MakeHero(hero.Skin());
    UnitRenderTexture* grid = UnitRenderTexture::Instance();
    if (grid != nullptr) {
        // Only a view that can be returned is placed in the grid. The widget is then set with the
        // same CellIndex, which links it to the place where that view is drawn.
        if (auto* view = dynamic_cast<IReturnable*>(m_portrait.get())) {
            grid->Set(view, CellIndex, kPortraitOffset);
        }
        grid->Set(UnitView.Get(), CellIndex);
    }
    if (m_portrait) {
        m_portrait->WaitingMotion();
        m_portrait->SetDirection(game::UnitDirection::Right);
    }
}

void HeroResearchPopupCelll::UpdateSkillNoti() {
    // Held as it is while the skill popup is open.
    if (m_data == nullptr || !SkillNoti || HeroSkillManagePopup::Instance() != nullptr) {
        return;
    }
    game::Hero& hero = m_data->Hero();
    game::HeroSkillStatus& status = game::HeroSkillStatus::Instance();
    std::vector<std::shared_ptr<game::HeroSkill>>& skills = status.GetSkillForHero(hero);
    game::HeroSkillEquipStatus& equipped = status.GetEquipStatus(hero);
    bool on = false;
    // The mark is on if any skill can be levelled up. Once one is found, the remaining skills are
    // no longer asked.
    for (const std::shared_ptr<game::HeroSkill>& skill : skills) {
        on = on || (skill && game::HeroSkillModel::CanLevelUp(*skill));
    }
    // Otherwise it is on if an empty slot could be filled: a skill counts when its level is above
    // 0 and it supports that slot's content. A skill at level 0 does not light the mark.
    for (int c = 0; !on && c < kSkillSlots; ++c) {
        const auto content = static_cast<HeroSkillContents>(c);
        if (equipped.Get(content) != nullptr) {
            continue;
        }
        for (const std::shared_ptr<game::HeroSkill>& skill : skills) {
            on = on || (skill && skill->SkillLevel.Value() > 0 &&
                        game::HeroSkillModel::HeroSkillSupportContent(*skill, content));
        }
    }
    SkillNoti->SetActive(on);
}

void HeroResearchPopupCelll::OnTouchResearch() {
    // The check comes before anything changes, so a touch that cannot start research costs
    // nothing.
    if (m_data == nullptr || !m_data->Research().CanUpgrade()) {
        return;
    }
    // The price is read before the start, so what is consumed belongs to the level the player saw
    // on the button.
    std::optional<game::ZrResource> price = m_data->Research().Price();
    m_data->StartResearch();
    if (price) {
        price->Consume();
    }
    // Refreshed after the price is consumed, so the amounts shown and the other rows already take
    // the spending into account.
    HeroUpgradePanel::UpdateResources();
    HeroResearchPopup::UpdateCellData();
    LaboratoryPopup::UpdateNoti();
}

void HeroResearchPopupCelll::OnTouchSkillChange() {
    if (m_data != nullptr) {
        // The skill popup gets a hero made anew from the index, so it does not hold on to this
        // row's object.
        HeroSkillManagePopup::Show(game::Hero::MakeByIndex(m_data->Hero().HeroIndex()));
    }
}

void HeroResearchPopupCelll::FixedUpdate() {
    if (m_data == nullptr) {
        return;
    }
    // Redrawing on each step is what moves the countdown, and the one extra true at the end swaps
    // the running panel for the next button or the highest-level mark.
    if (m_data->UpdateInfoIfNeed()) {
        UpdateData();
    }
    UpdateSkillNoti();
}

// --- HeroResearchPopup ---

void HeroResearchPopup::UpdateCellData() {
    // Does nothing when the popup is not open, so callers need not check first.
    HeroResearchPopup* popup = Instance();
    if (popup == nullptr) {
        return;
    }
    if (popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
    if (popup->FameCoinAmount) {
        popup->FameCoinAmount->SetText(
            framework::Util::ToAmountString(game::ZrResource::Value(game::ZrResourceTypes::FameCoin)));
    }
}

void HeroResearchPopup::InitializePopup() {
    PopupBase::InitializePopup();
    tier_list::AdaptToScreen(*this);
}

void HeroResearchPopup::StartPopup() {
    SingletonPopupBase<HeroResearchPopup>::StartPopup();
    tier_list::StartList(Grid.Get(), this);
    // The current tab is cleared before tab 0 is chosen, so the choice is not compared with a tab
    // left from before and the list gets built.
    m_curTab = TierTabs::kNone;
    OnTouchTab(0);
    tier_list::Opened(TabToggles);
    UpdateCellData();
    UpdateTabNoti();
}

void HeroResearchPopup::ClosePopup() {
    SingletonPopupBase<HeroResearchPopup>::ClosePopup();
    tier_list::Closed();
}

void HeroResearchPopup::OnDestroy() {
    // Undoes StartList, which was given the same popup, and does so before the base class tears
    // down.
    tier_list::EndList(this);
    PopupBase::OnDestroy();
}

void HeroResearchPopup::OnTouchTab(int32_t tier) {
    if (!Grid || !tier_list::SelectTier(m_curTab, tier, TabToggles, *Grid)) {
        return;
    }
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<HeroResearchPopupCellData>> old = std::move(m_items);
    m_items.clear();
    for (std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(tier)) {
        m_items.push_back(std::make_unique<HeroResearchPopupCellData>(std::move(hero)));
        // The grid receives a plain pointer while m_items owns the row. Since each row is
        // allocated on its own, its address stays valid when the vector grows.
        Grid->AddItem(m_items.back().get(), false);
    }
    // Called once all rows are added. The old rows are destroyed only when this function returns,
    // after the grid has been told about the new ones.
    tier_list::ListBuilt(*Grid);
}

void HeroResearchPopup::OnAutoApply() {
    if (m_curTab == TierTabs::kNone) {
        return;
    }
    game::HeroSkillModel::AutoApplySkills(m_curTab);
    if (Grid) {
        Grid->UpdateAllCellData();
    }
}

void HeroResearchPopup::UpdateTabNoti() {
    // A tier's tab is marked when it has enough skill books or a skill that is not equipped.
    // FixedUpdate repeats this, so the marks follow changes made in other popups.
    tier_list::ShowDots(SkillNoti, [](int32_t tier) {
        return game::HeroSkillModel::HasEnoughSkillBooks(tier) ||
               game::HeroSkillModel::HasUnEquippedSkills(tier);
    });
}

void HeroResearchPopup::FixedUpdate() {
    UpdateTabNoti();
}

// --- templates ---

void HeroResearchPopupCelll::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<HeroResearchPopupCelll>();
        auto* portrait =
            unit_layout::Group(content, "UnitView", -520, -5)->AddComponent<engine::TextureWidget>();
        portrait->SetDimensions(kPortraitWidth, kPortraitHeight);
        portrait->SetDepth(dialog::kLabelDepth - 1);
        cell->UnitView = portrait;
        cell->Name = dialog::DarkLabel(content, "Name", -330, 35, 300, 34, 24);
        cell->ReinforceLevel = dialog::DarkLabel(content, "ReinforceLevel", -150, 35, 60, 30, 22);
        dialog::DarkLabel(content, "ATTTitle", -420, -10, 80, 28, 20, "ATT");
        cell->ATTValue = dialog::DarkLabel(content, "ATTValue", -320, -10, 110, 28, 20);
        cell->ATTIncValue = dialog::DarkLabel(content, "ATTIncValue", -210, -10, 110, 28, 20);
        dialog::DarkLabel(content, "HPTitle", -420, -45, 80, 28, 20, "HP");
        cell->HPValue = dialog::DarkLabel(content, "HPValue", -320, -45, 110, 28, 20);
        cell->HPIncValue = dialog::DarkLabel(content, "HPIncValue", -210, -45, 110, 28, 20);
        for (int c = 0; c < kSkillSlots; ++c) {
            // Slots are 80 apart from -80 on, so slot 0 is at -80, slot 1 at 0 and slot 2 at 80.
            // With a size of 64 this leaves 16 between them.
            cell->SkillSlots[static_cast<size_t>(c)] = HeroSkillSlotImage::Build(
                content, "SkillSlot" + std::to_string(c), -80 + 80.0f * static_cast<float>(c), 0, kSlotSize,
                dialog::kLabelDepth, false);
        }
        ZrButton* skills = dialog::Button(
            content, "SkillChange", "button_blue", "SkillChange", 300, 0,
            [cell] { cell->OnTouchSkillChange(); }, "OnTouchSkillChange", unit_layout::kSmallLook);
        cell->SkillNoti = dialog::Icon(skills->gameObject(), "SkillNoti", "ui_notice", 50, 20, 22, 22,
                                       dialog::kLabelDepth + 4, dialog::kTownAtlas)
                              ->gameObject();
        cell->SkillNoti->SetActive(false);
        HeroUpgradePanel::PriceButton(
            content, "UpgradeButton", "button_green", "ResearchStart", "ui_main_icon_Fame", 470, 0,
            [cell] { cell->OnTouchResearch(); }, "OnTouchResearch", cell->Price);
        // PriceButton fills cell->Price, and the button itself is reached as that label's parent,
        // so this line has to follow the call.
        cell->UpgradeButton = cell->Price->transform()->Parent()->gameObject();
        cell->UpgradingPanel = unit_layout::Group(content, "UpgradingPanel", 470, 0);
        cell->RemainTime = unit_layout::Outlined(cell->UpgradingPanel.Get(), "RemainTime", 0, 0, 180, 40, 28);
        cell->MaxLevel = dialog::Face(content, "MaxLevel", "button_gray", "ResearchMax", 470, 0,
                                      HeroUpgradePanel::kButtonLook);
    });
}

void HeroResearchPopup::BuildTemplate(engine::GameObject& root) {
    // The locks and notice marks are on the town's atlas, loaded here when no village is shown.
    engine::SkeletonAtlas(dialog::kTownAtlas);
    auto* popup = root.AddComponent<HeroResearchPopup>();
    engine::GameObject* window = tier_list::BuildWindow(
        root, *popup, "LabHeroResearch", ZrToggleGroup::HeroResearchPopup,
        [popup](int32_t tier) { popup->OnTouchTab(tier); }, popup->TabToggles, popup->SkillNoti, "SkillNoti");
    popup->FameCoinAmount =
        unit_layout::Price(window, "FameCoinAmount", "ui_main_icon_Fame", 230, kTopRowY, 160);
    dialog::Button(
        window, "AutoApply", "button_yellow", "AutoApplySkills", 460, kTopRowY,
        [popup] { popup->OnAutoApply(); }, "OnAutoApply", HeroUpgradePanel::kButtonLook);
    popup->Grid = unit_layout::CellList<HeroResearchPopupCelll>(window, kListY, kListHeight);
}

namespace {

void ShowResearchSample() {
    // The sample state must exist before the popup is created, since building its first tab reads
    // the heroes and their research.
    PrepareSampleSkills();
    PopupManager::CreatePopup(ZrPopupType::HeroResearchPopup, true, PopupAddType::Overlap);
}

// The cell template is registered as a part of the popup, separate from the window that build
// makes, because the grid needs it to create its rows.
const PopupRegistration kRegistration{{.kind = ZrPopupType::HeroResearchPopup,
                                       .parts = &HeroResearchPopupCelll::RegisterTemplate,
                                       .samples = {{"research", &ShowResearchSample}},
                                       .build = &HeroResearchPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
