/*
 * Builds and runs a popup that lists one tier's heroes and sells gold levels of ATT and HP, and
 * reinforcements, from each row. Data objects per row read the hero and make the purchases; slot
 * components on the reused cells show them and hold only raw pointers to data owned by the popup's
 * m_items. A purchase goes from a slot to its data object, then starts the gain animation, redraws
 * the rows and picks the tier's lowest line again. UpgradeStep is shared by every slot and the
 * lowest-level button, so changing it means redrawing both. Slots that cannot be afforded refresh
 * themselves in FixedUpdate until they can.
 */
#include "ui/units/management_popup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/util/util.h"
#include "framework/values/stat_value.h"
#include "game/balance/common_header.h"
#include "game/battle/hero.h"
#include "game/core/sound_manager.h"
#include "game/core/zr_resource.h"
#include "game/ports/battle_effect_port.h"
#include "game/ports/resource_panel_port.h"
#include "game/units/reinforce_upgradable.h"
#include "game/units/unit_links.h"
#include "game/units/unit_model.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hero_store_upgrade_popup.h"
#include "ui/units/hub_popup.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/units/upgrade_step_selector.h"

namespace ui {

namespace {

using game::HeroStatLine;

// The stat of a gold level is the first stage of a stat value over the row's line.
constexpr int32_t kBonusStage = 0;
// Pieces are the resource types 18 to 83.
constexpr int32_t kFirstPieceType = 18;
constexpr int32_t kLastPieceType = 83;
// Colour tags written into the piece count: the owned number takes the red or the dark one, and
// the rest of the text is always dark.
constexpr const char* kShortage = "[FF0000]";
constexpr const char* kDarkBody = "[2A2424]";

// UpgradeStep is a step index, not a number of levels. This turns it into the number of levels,
// and it is read on each call so that a changed step takes effect without rebuilding the rows.
int32_t Levels() {
    return UpgradeStepSelector::Levels(ManagementPopup::UpgradeStep);
}

framework::SecValueRatio StoreUpgradeBonus(int32_t type) {
    // A type without store progress gives the identity ratio, so the caller can add the result
    // without a special case.
    std::optional<game::StoreUpgradeProgressView> progress =
        game::UnitModel::Instance().Links().StoreUpgrade(type);
    return progress ? progress->CurrentIncreaseRatio : framework::SecValueRatio::Identity();
}

}  // namespace

// --- ManagementPopupCellSlotData ---

ManagementPopupCellSlotData::ManagementPopupCellSlotData(game::Hero& hero, HeroStatLine line,
                                                         RatioSource reinforceBonus, RatioSource soulBonus,
                                                         std::optional<framework::SecValueRatio> manip)
    : m_hero(hero),
      m_line(line),
      m_upgradable(game::HeroUpgrade::GoldLine(hero, line)),
      m_priceHelper(
          std::make_unique<game::MultipleUpgradePrice>(*m_upgradable, game::ZrResourceTypes::NumberOfTypes)),
      m_reinforceUpg(hero.ReinforceUpgradable()),
      m_getReinforceUpg(std::move(reinforceBonus)),
      m_getSoulUpg(std::move(soulBonus)),
      m_manip(std::move(manip)) {}

// Defined here rather than in the header because the header only forward-declares Upgradable and
// ReinforceUpgradable, and unique_ptr needs the complete types to delete them.
ManagementPopupCellSlotData::~ManagementPopupCellSlotData() = default;

int32_t ManagementPopupCellSlotData::Level() const {
    return m_upgradable->Level();
}

// Not limited to a top level: with the line at level 7 and 10 levels selected this is 17, whether
// or not those levels can be bought.
int32_t ManagementPopupCellSlotData::TargetLevel() const {
    return Level() + Levels();
}

// Takes the base stat of the level from the hero's data row, applies the sum of the reinforcement
// and soul bonuses to it, then the optional manipulation ratio. The bonuses are fetched before the
// cache is checked, since they are part of its key. m_manip is not in the key because it is set
// once in the constructor.
int64_t ManagementPopupCellSlotData::StatAt(int32_t level, CachedStat& cache) {
    framework::SecValueRatio bonus = m_getReinforceUpg();
    bonus.Add(m_getSoulUpg());
    const int32_t reinforceLevel = m_reinforceUpg->Level();
    // Keyed on the bonus too: a soul level or a store upgrade changes the stat as well.
    if (cache.level == level && cache.reinforceLevel == reinforceLevel &&
        cache.bonusNumerator == bonus.Numerator() && cache.bonusDenominator == bonus.Denominator()) {
        return cache.value;
    }
    const game::HeroDataRow& row = m_hero.Data();
    // Any line other than ATT is read from the HP stat, so a further stat line would need its own
    // case here.
    framework::StatValue stat(m_line == HeroStatLine::ATT ? row.AttStat.GetStat(level)
                                                          : row.HPStat.GetStat(level));
    stat.Set(kBonusStage, bonus);
    const int64_t value = stat.Value();
    // The value is stored after the manipulation ratio, so a cache hit returns the number that is
    // shown, not the raw stat.
    cache = CachedStat{level, reinforceLevel, bonus.Numerator(), bonus.Denominator(),
                       m_manip ? m_manip->Get(value) : value};
    return cache.value;
}

// The current and the target stat have a cache each. With one shared cache, showing "now ▶ after"
// would replace the entry twice on every redraw.
int64_t ManagementPopupCellSlotData::CurStat() {
    return StatAt(Level(), m_curStat);
}

int64_t ManagementPopupCellSlotData::TargetStat() {
    return StatAt(TargetLevel(), m_targetStat);
}

// The price helper is given the step index itself, unlike the upgradable, which is given the
// number of levels from Levels().
int64_t ManagementPopupCellSlotData::TargetPrice() {
    return m_priceHelper->GetPrice(ManagementPopup::UpgradeStep);
}

bool ManagementPopupCellSlotData::HasMoreLevel() {
    return m_upgradable->HasMoreLevel();
}

// Two separate conditions: the line must accept that many more levels, and the player must own the
// price of the whole step. The price is not looked up when the levels are refused.
bool ManagementPopupCellSlotData::CanLevelUp() {
    return m_upgradable->CanLevelUp(Levels()) &&
           m_priceHelper->GetPriceResource(ManagementPopup::UpgradeStep).IsEnoughForConsume();
}

bool ManagementPopupCellSlotData::TryLevelUp() {
    return game::HeroUpgrade::BuyGoldLevels(m_hero, m_line, Levels());
}

// --- ManagementPopupCellReinforceSlotData ---

ManagementPopupCellReinforceSlotData::ManagementPopupCellReinforceSlotData(game::Hero& hero)
    : m_hero(hero), m_upgradable(hero.ReinforceUpgradable()) {
    // The piece type is found once, as the first type in the piece range that the price contains.
    // It stays 0 if there is no price or no piece entry. The amounts are not kept, because the
    // price is read again on each use.
    if (game::ZrResourceSet* price = m_upgradable->Price()) {
        for (int32_t type = kFirstPieceType; type <= kLastPieceType; ++type) {
            if (price->Get(static_cast<game::ZrResourceTypes>(type)) != nullptr) {
                m_pieceType = type;
                break;
            }
        }
    }
}

ManagementPopupCellReinforceSlotData::~ManagementPopupCellReinforceSlotData() = default;

std::string ManagementPopupCellReinforceSlotData::Stat() const {
    const int32_t level = m_upgradable->Level();
    return engine::Format("+{0} ▶ +{1}", level, level + 1);
}

// With 5 pieces owned and 10 needed the result is "[FF0000]5[2A2424]/10[-]"; from 10 owned on, the
// first tag is the dark one. A missing price or piece entry counts as 0 needed.
std::string ManagementPopupCellReinforceSlotData::TargetCanPrice() {
    const auto type = static_cast<game::ZrResourceTypes>(m_pieceType);
    const int64_t owned = game::ZrResource::Value(type);
    game::ZrResourceSet* price = m_upgradable->Price();
    const game::ZrResource* pieces = price != nullptr ? price->Get(type) : nullptr;
    const int64_t needed = pieces != nullptr ? pieces->Amount() : 0;
    return std::string(owned < needed ? kShortage : kDarkBody) +
           engine::Format("{0:#,##0}[2A2424]/{1:#,##0}[-]", owned, needed);
}

// Empty when there is no price or the price has no gold part, which leaves the label blank instead
// of showing a zero.
std::string ManagementPopupCellReinforceSlotData::TargetGoldPrice() {
    game::ZrResourceSet* price = m_upgradable->Price();
    const game::ZrResource* gold = price != nullptr ? price->Get(game::ZrResourceTypes::Gold) : nullptr;
    return gold != nullptr ? gold->AmountString() : std::string();
}

bool ManagementPopupCellReinforceSlotData::CanLevelUp() {
    game::ZrResourceSet* price = m_upgradable->Price();
    // The null check has to stand before IsEnoughForConsume, because Price() may give no set.
    return m_upgradable->CanLevelUp(1) && price != nullptr && price->IsEnoughForConsume();
}

bool ManagementPopupCellReinforceSlotData::TryLevelUp() {
    return game::HeroUpgrade::BuyReinforce(m_hero);
}

// --- ManagementPopupCellData ---

ManagementPopupCellData::ManagementPopupCellData(std::shared_ptr<game::Hero> hero) : m_hero(std::move(hero)) {
    // The slots and the lambdas below hold references to this hero. They stay valid because the
    // row shares ownership of it, and m_hero is declared before the slots and so is destroyed
    // after them.
    game::Hero& h = *m_hero;
    const int32_t type = h.Type();
    const bool captain = h.IsCaptain();
    // The bonuses are passed as functions, not values, so a reinforcement or soul level bought
    // while the row exists shows at the next StatAt. Only ATT gets a manipulation ratio, as a copy
    // of its own; HP passes none.
    m_dmg = std::make_unique<ManagementPopupCellSlotData>(
        h, HeroStatLine::ATT, [&h] { return h.ReinforceUpgradable()->ATTRatio(); },
        [&h] { return h.ATTSoulUpgradable()->EffectRatio(); },
        game::CommonHeader::Hero().DamageManipulation.Clone());
    m_hp = std::make_unique<ManagementPopupCellSlotData>(
        h, HeroStatLine::HP,
        [&h, type, captain] {
            framework::SecValueRatio ratio = h.ReinforceUpgradable()->HPRatio();
            // The store upgrade strengthens the store's heroes, not the captain.
            if (!captain) {
                ratio.Add(StoreUpgradeBonus(type));
            }
            return ratio;
        },
        [&h] { return h.HPSoulUpgradable()->EffectRatio(); }, std::nullopt);
    m_reinforce = std::make_unique<ManagementPopupCellReinforceSlotData>(h);
}

ManagementPopupCellData::~ManagementPopupCellData() = default;

int32_t ManagementPopupCellData::Type() const {
    return m_hero->Type();
}

int32_t ManagementPopupCellData::Tier() const {
    return m_hero->Tier();
}

std::string ManagementPopupCellData::Name() const {
    return m_hero->Name();
}

// --- ManagementPopupCellSlot ---

void ManagementPopupCellSlot::Set(ManagementPopupCellSlotData* data) {
    // A refresh does not cut the gain's count short.
    if (data == m_data && m_bNeedAnimating) {
        return;
    }
    // The cell now shows another row, or the same one at rest, so a count left over from the
    // former row must not go on with this row's numbers.
    m_bNeedAnimating = false;
    m_data = data;
    if (Increase) {
        Increase->gameObject()->SetActive(false);
    }
    updateData();
    // Both ends are set to the current stat, which is the base for the next gain. A refresh at
    // rest thus takes in changes bought elsewhere, and the next upgrade shows only its own gain.
    m_increaseFrom = m_increaseTo = m_data != nullptr ? m_data->CurStat() : 0;
}

void ManagementPopupCellSlot::updateData() {
    if (m_data == nullptr) {
        return;
    }
    // Exactly one of the two groups is shown. The price and both button faces sit under
    // HasMoreLevel, so they vanish together when the maximum mark appears.
    const bool has = m_data->HasMoreLevel();
    MaxLevel->SetActive(!has);
    HasMoreLevel->SetActive(has);
    m_bNeedUpdate = has;
    if (has) {
        const bool can = m_data->CanLevelUp();
        CanUpgrade->SetActive(can);
        CanNotUpgrade->SetActive(!can);
        // Polling goes on only while there are levels left that cannot be bought yet. At the
        // maximum level, or once the button is green, FixedUpdate has nothing to wait for.
        m_bNeedUpdate = !can;
    }
    // Levels are counted from 0 inside and from 1 on screen: level 0 reads "Lv. 1".
    Level->SetText(engine::Format("Lv. {0}", m_data->Level() + 1));
    Stat->SetText(engine::Format("{0:#,##0} ▶ {1:#,##0}", m_data->CurStat(), m_data->TargetStat()));
    Price->SetText(engine::Format("{0:#,##0}", m_data->TargetPrice()));
}

void ManagementPopupCellSlot::TryUpgrade() {
    if (m_data == nullptr || !m_data->TryLevelUp()) {
        return;
    }
    // The animation must start before the rows are redrawn. The redraw calls Set, which skips a
    // slot that is animating; in the other order Set would move the base to the new stat, and
    // StartAnimating would see no gain and return.
    StartAnimating();
    ManagementPopup::UpdateCellData();
    game::ResourcePanelPort::Current().UpdateResource();
}

void ManagementPopupCellSlot::StartAnimating() {
    if (m_data == nullptr) {
        return;
    }
    // Example: at rest both ends are 100. An upgrade to 120 counts from 100 to 120 and shows the
    // gain 20. If another one reaches 150 during the count, it runs from 120 to 150 and shows 30.
    // An unchanged stat starts nothing.
    const int64_t value = m_data->CurStat();
    if (value == m_increaseFrom) {
        return;
    }
    // A second upgrade during the count starts again from the previous target.
    m_increaseFrom = m_increaseTo;
    m_increaseTo = value;
    m_bNeedAnimating = true;
    m_animatingTime = kAnimatingTime;
    if (Increase) {
        Increase->gameObject()->SetActive(true);
        Increase->SetText("+" + framework::Util::ToAmountString(m_increaseTo - m_increaseFrom));
    }
    // Brings the level, price and button up to date at once. The stat text written here is
    // replaced by LateUpdate while the count runs.
    updateData();
}

// No polling during the count, as updateData would write the "now ▶ after" text over the counting
// stat. EndAnimating redraws the slot afterwards.
void ManagementPopupCellSlot::FixedUpdate() {
    if (m_bNeedUpdate && !m_bNeedAnimating) {
        updateData();
    }
}

void ManagementPopupCellSlot::LateUpdate() {
    if (!m_bNeedAnimating) {
        return;
    }
    // Unscaled time, so the count keeps its pace when the game speed changes. The timer runs past
    // zero on purpose: the negative part measures the hold.
    m_animatingTime -= engine::Time::UnscaledDeltaTime();
    // The timer is clamped at 0, so progress stays at 1 during the hold. With 0.75 s of 1.5 s left
    // progress is 0.5, and a gain from 100 to 120 shows 110. The slot ends the count once the
    // timer reaches -0.8, about 2.3 s after the start.
    const double progress = 1.0 - std::max(static_cast<double>(m_animatingTime), 0.0) / kAnimatingTime;
    const auto shown = static_cast<int64_t>(static_cast<double>(m_increaseFrom) +
                                            progress * static_cast<double>(m_increaseTo - m_increaseFrom));
    Stat->SetText(framework::Util::ToAmountString(m_increaseFrom) + " ▶ " +
                  framework::Util::ToAmountString(shown));
    if (progress >= 1.0 && m_animatingTime <= -kHoldTime) {
        EndAnimating();
    }
}

void ManagementPopupCellSlot::EndAnimating() {
    // Clears the flag and redraws, so that the stat label returns from the counted gain to "now ▶
    // after"; then both ends move to the current stat for the next gain.
    m_bNeedAnimating = false;
    updateData();
    if (Increase) {
        Increase->gameObject()->SetActive(false);
    }
    m_increaseFrom = m_increaseTo = m_data != nullptr ? m_data->CurStat() : 0;
}

// --- ManagementPopupReinforceCellSlot ---

void ManagementPopupReinforceCellSlot::Set(ManagementPopupCellReinforceSlotData* data) {
    m_data = data;
    updateData();
}

void ManagementPopupReinforceCellSlot::updateData() {
    if (m_data == nullptr) {
        return;
    }
    // Reinforcement has no maximum state here, in line with the data's HasMoreLevel, which always
    // returns true. The mark is switched off on each update.
    MaxLevel->SetActive(false);
    HasMoreLevel->SetActive(true);
    const bool can = m_data->CanLevelUp();
    CanUpgrade->SetActive(can);
    CanNotUpgrade->SetActive(!can);
    m_bNeedUpdate = !can;
    Stat->SetText(m_data->Stat());
    CanPrice->SetText(m_data->TargetCanPrice());
    GoldPrice->SetText(m_data->TargetGoldPrice());
}

void ManagementPopupReinforceCellSlot::FixedUpdate() {
    if (m_bNeedUpdate) {
        updateData();
    }
}

void ManagementPopupReinforceCellSlot::TryUpgrade() {
    if (m_data == nullptr || !m_data->TryLevelUp()) {
        return;
    }
    // Both stats grow with the reinforcement's bonus.
    if (ATTSlot) {
        ATTSlot->StartAnimating();
    }
    if (HPSlot) {
        HPSlot->StartAnimating();
    }
    ManagementPopup::UpdateCellData();
    game::ResourcePanelPort::Current().UpdateResource();
    game::SoundManager::Instance().PlaySound(game::SoundType::HeroReinforce);
    // The label's world position is converted to the popup's local space because the effect is
    // created under the popup's transform. Without an open popup or a label only the effect is
    // skipped; the purchase stands.
    if (ManagementPopup* popup = ManagementPopup::Instance(); popup != nullptr && Stat) {
        const engine::Vector3 at = popup->transform()->InverseTransformPoint(Stat->transform()->Position());
        game::BattleEffectPort::Current().MakeEffect(game::EffectType::CatReinforce, at, popup->transform());
    }
}

// --- ManagementPopupCell ---

void ManagementPopupCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Name->SetText(m_data->Name());
    Damage->Set(&m_data->Damage());
    HP->Set(&m_data->HP());
    Reinforce->Set(&m_data->Reinforce());
    // Cells are reused, so a flash still running for the former row is hidden. This also stops a
    // flash on any redraw, which matters for the order in OnTouchMinLevelUpgrade.
    if (NotiEffect) {
        NotiEffect->gameObject()->SetActive(false);
    }
}

void ManagementPopupCell::ShowUpgradePopup() {
    if (m_data == nullptr) {
        return;
    }
    if (!m_data->Hero().IsCaptain()) {
        HeroStoreUpgradePopup::Show(m_data->Type(), m_data->Tier());
        return;
    }
    // The captain's popup answers as the menu's locked buttons do until it is built.
    if (PopupRegistry::Has(ZrPopupType::CaptainUpgradePopup)) {
        PopupManager::CreatePopup(ZrPopupType::CaptainUpgradePopup, true, PopupAddType::Overlap);
    } else {
        ToastPopup::Show("Preparing");
    }
}

void ManagementPopupCell::ShowNotiEffect() {
    if (!NotiEffect) {
        return;
    }
    // The object is shown before the tween is played, as it is hidden between flashes. Resetting
    // first makes a second touch within the fade start again from full brightness.
    NotiEffect->gameObject()->SetActive(true);
    NotiEffect->ResetToBeginning();
    NotiEffect->PlayForward();
}

void ManagementPopupCell::NotiEffectFinished() {
    if (NotiEffect) {
        NotiEffect->gameObject()->SetActive(false);
    }
}

// --- ManagementPopup ---

void ManagementPopup::ResetChoices() {
    // Only the class-wide choices change. A popup that is open keeps its tab and its step label.
    UpgradeStep = UpgradeStepSelector::kFirstStep;
    lastTab = TierTabs::kNone;
}

void ManagementPopup::UpdateCellData() {
    ManagementPopup* popup = Instance();
    if (popup == nullptr || !popup->Grid) {
        return;
    }
    // The rows are redrawn first, then the lowest line is chosen again, since a purchase may have
    // moved it to another hero or stat.
    popup->Grid->UpdateAllCellData();
    popup->UpdateMinLevelInfo();
}

void ManagementPopup::InitializePopup() {
    PopupBase::InitializePopup();
    HubPopup::AdaptToScreen(*this, false);
}

void ManagementPopup::StartPopup() {
    PopupBase::StartPopup();
    // Set before the tab is opened, so that Instance() already finds the popup while the list is
    // being filled.
    m_instance = this;
    m_minLevelPriceForMonitor.reset();
    if (Grid) {
        Grid->InitData(nullptr);
    }
    // CanSelect weighs the wanted tab against the current one. Clearing it first keeps a tab left
    // from an earlier opening from affecting the choice, and the list is filled anew. lastTab
    // still remembers which tier to open.
    m_curTab = TierTabs::kNone;
    OnTouchTab(TierTabs::OpeningTier(lastTab));
    HubPopup::Opened();
    TierTabs::EnableTabs(TabToggles);
    if (StepLabel) {
        StepLabel->SetText(UpgradeStepSelector::Label(UpgradeStep));
    }
}

void ManagementPopup::ClosePopup() {
    PopupBase::ClosePopup();
    // Only clears the pointer if it is still this popup, so closing an old one does not unregister
    // another that has opened since.
    if (m_instance.Get() == this) {
        m_instance = nullptr;
    }
    HubPopup::Closed();
}

void ManagementPopup::OnTouchTab(int32_t targetTier) {
    if (!TierTabs::CanSelect(m_curTab, targetTier) || !Grid) {
        return;
    }
    TierTabs::SwitchOn(TabToggles, targetTier);
    m_curTab = lastTab = targetTier;
    Grid->ClearItem(false);
    // The grid may still hold the old rows while they are replaced: keep them until it is rebuilt.
    std::vector<std::unique_ptr<ManagementPopupCellData>> old = std::move(m_items);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly
    // before the new rows go in.
    m_items.clear();
    // Each row takes over its hero's shared pointer. The grid is given a raw pointer to the row;
    // it stays valid as m_items grows, because the vector moves the unique_ptrs and not the rows
    // themselves.
    for (std::shared_ptr<game::Hero>& hero : game::HeroUpgrade::TierRows(m_curTab)) {
        m_items.push_back(std::make_unique<ManagementPopupCellData>(std::move(hero)));
        Grid->AddItem(m_items.back().get(), false);
    }
    Grid->UpdateAllCellBound();
    if (Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->DisableSpring();
    }
    UpdateMinLevelInfo();
}

void ManagementPopup::updateCellDatas(int32_t step) {
    if (!UpgradeStepSelector::Change(UpgradeStep, step, StepLabel.Get())) {
        return;
    }
    if (Grid) {
        Grid->UpdateAllCellData();
    }
    // The choice of the lowest line does not depend on the step, only its price does, so the
    // button is worked out again without a new search.
    UpdateMinLevelUpgradeButton();
}

void ManagementPopup::UpdateMinLevelInfo() {
    // This is the same call that fills the list, so the index of the choice is also its row
    // number, which OnTouchMinLevelUpgrade uses for scrolling. Keeping the shared pointer holds
    // the hero after this vector is gone.
    std::vector<std::shared_ptr<game::Hero>> heroes = game::HeroUpgrade::TierRows(m_curTab);
    const std::optional<game::HeroUpgrade::MinLevelChoice> choice = game::HeroUpgrade::ChooseMinLevel(heroes);
    m_minLevelHero = choice ? heroes[static_cast<size_t>(choice->index)] : nullptr;
    m_minLevelHeroIndex = choice ? choice->index : 0;
    m_minLevelLine = choice ? choice->line : HeroStatLine::ATT;
    UpdateMinLevelUpgradeButton();
}

void ManagementPopup::SetMinLevelButton(bool enabled) {
    if (MinLevelButtonEnabled) {
        MinLevelButtonEnabled->SetActive(enabled);
    }
    if (MinLevelButtonDisabled) {
        MinLevelButtonDisabled->SetActive(!enabled);
    }
}

void ManagementPopup::UpdateMinLevelUpgradeButton() {
    // Starts from the disabled face with no watched price, so each early return below leaves the
    // button off.
    SetMinLevelButton(false);
    m_minLevelPriceForMonitor.reset();
    if (!m_minLevelHero) {
        return;
    }
    std::unique_ptr<game::Upgradable> line = game::HeroUpgrade::GoldLine(*m_minLevelHero, m_minLevelLine);
    game::ZrResourceSet* price = line->Price();
    game::ZrResource* cheapest = price != nullptr ? price->Get() : nullptr;
    if (cheapest == nullptr) {
        return;
    }
    // The line's present price times the selected number of levels: 300 gold and 10 levels need
    // 3,000. On overflow the need becomes the largest int64, so the product cannot wrap to a small
    // or negative number that would look affordable.
    int64_t needed = 0;
    if (__builtin_mul_overflow(cheapest->Amount(), static_cast<int64_t>(Levels()), &needed)) {
        needed = std::numeric_limits<int64_t>::max();
    }
    if (game::ZrResource::Value(cheapest->Type()) < needed) {
        // Stored as a copy, since the upgradable that handed out the price pointer is destroyed
        // when this method returns.
        m_minLevelPriceForMonitor = *price;
        return;
    }
    SetMinLevelButton(true);
}

void ManagementPopup::FixedUpdate() {
    if (m_minLevelPriceForMonitor && m_minLevelPriceForMonitor->IsEnoughForConsume()) {
        SetMinLevelButton(true);
        m_minLevelPriceForMonitor.reset();
    }
}

void ManagementPopup::OnTouchMinLevelUpgrade() {
    if (!m_minLevelHero || !Grid) {
        return;
    }
    const game::HeroStatLine chosen = m_minLevelLine;
    // This early exit looks only at the line's own price. Whether the selected number of levels is
    // bought is decided by the slot's TryUpgrade.
    std::unique_ptr<game::Upgradable> line = game::HeroUpgrade::GoldLine(*m_minLevelHero, chosen);
    game::ZrResourceSet* price = line->Price();
    if (price == nullptr || !price->IsEnoughForConsume()) {
        return;
    }
    if (UIReuseScrollView* scroll = Grid->m_ReuseScrollView.Get()) {
        const float cellHeight = static_cast<float>(Grid->m_cellHeight);
        const float y = scroll->transform()->LocalPosition().y;
        // d is the distance from the top of the view to the top of the row. With rows 150 high, a
        // view of 530 and y at 300, row 1 gives -150 and row 6 gives 600, so both scroll; row 5
        // gives 450 and stays. Without a panel the view height is 0, and any row below the top
        // edge scrolls.
        const int32_t d = Grid->m_cellHeight * m_minLevelHeroIndex - static_cast<int32_t>(y);
        const engine::Panel* panel = scroll->gameObject()->GetComponent<engine::Panel>();
        const float viewHeight = panel != nullptr ? panel->baseClipRegion.w : 0.0f;
        // A row outside the view is brought to its top.
        if (d < 0 || static_cast<float>(d) > viewHeight) {
            scroll->MoveRelative({0, cellHeight * static_cast<float>(m_minLevelHeroIndex) - y, 0});
            // The grid has to give its cells the rows of the new position before the search below,
            // which only looks at cells and the data they hold at that moment.
            Grid->Validate(false);
        }
    }
    const int32_t type = m_minLevelHero->Type();
    const int32_t tier = m_minLevelHero->Tier();
    ManagementPopupCell* found = nullptr;
    // Rows are matched by type and tier, not by hero pointer, so the search does not need the list
    // and the choice to share hero objects. Cells without row data are skipped and the first match
    // is kept.
    Grid->IterateAction<ManagementPopupCell>([&](ManagementPopupCell& cell) {
        auto* data = dynamic_cast<ManagementPopupCellData*>(cell.Data());
        if (found == nullptr && data != nullptr && data->Type() == type && data->Tier() == tier) {
            found = &cell;
        }
    });
    if (found == nullptr) {
        return;
    }
    ManagementPopupCellSlot* slot = chosen == HeroStatLine::ATT ? found->Damage.Get() : found->HP.Get();
    // TryUpgrade redraws all rows after a purchase, and a redraw hides the flash. The flash
    // therefore has to be started after it.
    if (slot != nullptr) {
        slot->TryUpgrade();
    }
    // Played whether or not the levels were bought.
    found->ShowNotiEffect();
    UpdateMinLevelInfo();
}

}  // namespace ui

// --- Templates ---

namespace ui {

namespace {

// With rows 150 high the view holds three full rows and part of a fourth.
constexpr int kListHeight = 530;
constexpr float kListY = -68;
constexpr float kTopRowY = 235;
// The title and the level take half of this width each, centred at -70 and 70, so together they
// fill -140 to 140. The three slots of a row are at least 300 apart, so neighbours do not overlap.
constexpr int kSlotWidth = 280;
constexpr float kSlotButtonY = -45;
// Shared by the button, the grayed face and the maximum mark, so they cover exactly the same place
// and only the visible one seems to change.
constexpr dialog::FaceLook kSlotButtonLook{.width = 220,
                                           .height = 52,
                                           .captionWidth = 200,
                                           .captionHeight = 40,
                                           .fontSize = 22,
                                           .outline = dialog::kButtonOutline};
constexpr dialog::FaceLook kSmallLook{.width = 170,
                                      .height = 56,
                                      .captionWidth = 150,
                                      .captionHeight = 44,
                                      .fontSize = 22,
                                      .outline = dialog::kButtonOutline};
// The lowest-level button: room for its caption on one line.
constexpr dialog::FaceLook kWideLook{.width = 240,
                                     .height = 56,
                                     .captionWidth = 224,
                                     .captionHeight = 44,
                                     .fontSize = 22,
                                     .outline = dialog::kButtonOutline};
constexpr float kNotiTime = 0.6f;

// The faces of a slot's button: the button, the grayed face and the maximum mark; the price
// over both faces with its gold icon.
struct SlotFaces {
    engine::GameObject* hasMore = nullptr;
    engine::GameObject* can = nullptr;
    engine::GameObject* cannot = nullptr;
    engine::GameObject* max = nullptr;
    engine::Label* price = nullptr;
};

SlotFaces MakeFaces(engine::GameObject* slot, std::function<void()> onTouch) {
    SlotFaces faces;
    // The two faces and the price go under one group, while the maximum mark goes directly under
    // the slot. This lets updateData swap the whole group for the mark.
    faces.hasMore = unit_layout::Group(slot, "HasMoreLevel");
    faces.can = dialog::Button(faces.hasMore, "CanUpgrade", "button_green", "", 0, kSlotButtonY,
                               std::move(onTouch), "TryUpgrade", kSlotButtonLook)
                    ->gameObject();
    // A face without a touch action: while it is shown instead of the button, a touch buys
    // nothing.
    faces.cannot =
        dialog::Face(faces.hasMore, "CanNotUpgrade", "button_gray", "", 0, kSlotButtonY, kSlotButtonLook);
    faces.price = unit_layout::Price(faces.hasMore, "Price", "Gold", -70, kSlotButtonY, 150);
    faces.max = dialog::Face(slot, "MaxLevel", "button_yellow", "MaxLevel", 0, kSlotButtonY, kSlotButtonLook);
    return faces;
}

ManagementPopupCellSlot* StatSlot(engine::GameObject* content, const char* name, const char* titleKey,
                                  float x) {
    engine::GameObject* object = unit_layout::Group(content, name, x, 0);
    auto* slot = object->AddComponent<ManagementPopupCellSlot>();
    dialog::DarkLabel(object, "Title", -70, 50, kSlotWidth / 2, 30, 22, titleKey);
    slot->Level = dialog::DarkLabel(object, "Level", 70, 50, kSlotWidth / 2, 30, 22);
    slot->Stat = dialog::DarkLabel(object, "Stat", 0, 22, kSlotWidth, 30, 24);
    LabelSpec gain = dialog::LabelAt("Increase", 0, -6, kSlotWidth, 24, 20);
    gain.color = unit_layout::kGainColor;
    slot->Increase = MakeLabel(object, gain);
    // Hidden until StartAnimating shows it with a gain.
    slot->Increase->gameObject()->SetActive(false);
    const SlotFaces faces = MakeFaces(object, [slot] { slot->TryUpgrade(); });
    slot->HasMoreLevel = faces.hasMore;
    slot->CanUpgrade = faces.can;
    slot->CanNotUpgrade = faces.cannot;
    slot->MaxLevel = faces.max;
    slot->Price = faces.price;
    return slot;
}

}  // namespace

void ManagementPopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<ManagementPopupCell>();
        // Two lines for a long name.
        cell->Name = dialog::DarkLabel(content, "Name", -470, 36, 220, 64, 24);
        dialog::Button(
            content, "UpgradePopupButton", "button_blue", "Upgrade", -470, -40,
            [cell] { cell->ShowUpgradePopup(); }, "ShowUpgradePopup", kSmallLook);
        cell->Damage = StatSlot(content, "Damage", "ATT", -190);
        cell->HP = StatSlot(content, "HP", "HP", 130);

        engine::GameObject* reinforceObject = unit_layout::Group(content, "Reinforce", 430, 0);
        auto* reinforce = reinforceObject->AddComponent<ManagementPopupReinforceCellSlot>();
        dialog::DarkLabel(reinforceObject, "Title", -70, 50, kSlotWidth / 2, 30, 22, "Reinforce");
        reinforce->Stat = dialog::DarkLabel(reinforceObject, "Stat", 70, 50, kSlotWidth / 2, 30, 22);
        reinforce->CanPrice = dialog::DarkLabel(reinforceObject, "CanPrice", 0, 15, kSlotWidth, 30, 24);
        const SlotFaces faces = MakeFaces(reinforceObject, [reinforce] { reinforce->TryUpgrade(); });
        reinforce->HasMoreLevel = faces.hasMore;
        reinforce->CanUpgrade = faces.can;
        reinforce->CanNotUpgrade = faces.cannot;
        reinforce->MaxLevel = faces.max;
        reinforce->GoldPrice = faces.price;
        // The reinforcement slot needs the two stat slots to animate them after a purchase, so
        // they have to be built before this point.
        reinforce->ATTSlot = cell->Damage;
        reinforce->HPSlot = cell->HP;
        cell->Reinforce = reinforce;

        // Covers the whole row at a depth above the labels, so the flash tints everything in it.
        // It fades from opaque to clear within kNotiTime.
        engine::Sprite* glow =
            dialog::Icon(content, "NotiEffect", "frame_dark", 0, 0, kWidth, kHeight, dialog::kLabelDepth + 2);
        glow->type = engine::SpriteType::Sliced;
        glow->SetColor(engine::Color(1.0f, 0.85f, 0.3f, 1));
        auto* fade = glow->gameObject()->AddComponent<engine::TweenAlpha>();
        fade->from = 1;
        fade->to = 0;
        fade->duration = kNotiTime;
        fade->onFinished.Add([cell] { cell->NotiEffectFinished(); }, "NotiEffectFinished");
        // The tween is disabled and its object hidden, so a new row does not flash until
        // ShowNotiEffect plays it.
        fade->SetEnabled(false);
        glow->gameObject()->SetActive(false);
        cell->NotiEffect = fade;
    });
}

void ManagementPopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<ManagementPopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", 0, HubPopup::kTitleY, 500, 50, 32, "ManagementTitle");
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 510, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", kSmallLook);
    engine::GameObject* minLevel = unit_layout::Group(window, "MinLevelButton", -470, HubPopup::kTitleY);
    popup->MinLevelButtonEnabled =
        dialog::Button(
            minLevel, "Enabled", "button_green", "MinLevelUpgrade", 0, 0,
            [popup] { popup->OnTouchMinLevelUpgrade(); }, "OnTouchMinLevelUpgrade", kWideLook)
            ->gameObject();
    popup->MinLevelButtonDisabled =
        dialog::Face(minLevel, "Disabled", "button_gray", "MinLevelUpgrade", 0, 0, kWideLook);
    // Leaves only the gray face visible until UpdateMinLevelUpgradeButton finds a line that can be
    // paid for.
    popup->MinLevelButtonEnabled->SetActive(false);
    TierTabs::Build(
        window, -540, kTopRowY, ZrToggleGroup::MaintainPopupTiers,
        [popup](int32_t tier) { popup->OnTouchTab(tier); }, popup->TabToggles);
    popup->StepLabel =
        UpgradeStepSelector::BuildFor(popup, window, 70, kTopRowY, ZrToggleGroup::MaintainPopupTopButtons);
    popup->Grid = unit_layout::CellList<ManagementPopupCell>(window, kListY, kListHeight);
}

namespace {

void ShowManagementSample() {
    // The sample heroes have to exist first, because the popup fills its list from the tier's
    // heroes when it starts.
    PrepareSampleHeroes();
    PopupManager::CreatePopup(ZrPopupType::ManagementPopup, true, PopupAddType::Overlap);
}

// Ties the popup kind to its builder. The row template is registered as one of its parts, since
// the list made by BuildTemplate needs it for its cells.
const PopupRegistration kRegistration{{.kind = ZrPopupType::ManagementPopup,
                                       .parts = &ManagementPopupCell::RegisterTemplate,
                                       .samples = {{"management", &ShowManagementSample}},
                                       .build = &ManagementPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
