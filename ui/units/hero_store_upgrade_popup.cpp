/*
 * Shows one hero type's tiers as rows where a hero is bought, levelled with gold or soul stones,
 * and reinforced. Each row's data owns its hero and creates the upgrade lines and price helpers on
 * first use; the reused cells bind to that data and draw the hero through the shared render grid.
 * Purchases run through a helper that compares the stats before and after and then refreshes the
 * numbers. The chosen upgrade step and the cell to skip are shared by all cells. A two-step guide
 * can lie over the list, locking its scrolling until it ends.
 */
#include "ui/units/hero_store_upgrade_popup.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "framework/util/util.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource.h"
#include "game/ports/resource_panel_port.h"
#include "game/units/reinforce_upgradable.h"
#include "game/units/unit_links.h"
#include "game/units/unit_model.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popup/toast_popup.h"
#include "ui/popup/yes_or_no_popup.h"
#include "ui/popups/list_layout.h"
#include "ui/popups/shop_popup.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_attack_type_text.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hub_popup.h"
#include "ui/units/management_popup.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/units/upgrade_step_selector.h"
#include "ui/widgets/package_button.h"

namespace ui {

namespace {

using framework::TextManager;
using game::HeroStatLine;
using game::HeroUpgrade;

constexpr int32_t kTierA = static_cast<int32_t>(game::HeroTier::TierA);
constexpr int32_t kStep0 = static_cast<int32_t>(game::HeroEvolution::Step0);
constexpr int32_t kStep1 = static_cast<int32_t>(game::HeroEvolution::Step1);
const engine::Vector3 kViewOffset{-10, 25, 0};
const engine::Vector3 kFirstGuideOffset{0, -150, 0};
const engine::Vector3 kSecondGuideOffset{0, 150, 0};
constexpr float kNotOpenedTint = 0.2f;

// A view as the render grid holds it.
IReturnable* Returnable(const std::shared_ptr<game::HeroUnitViewPort>& view) {
    // Null both for an empty view and for one whose class is not an IReturnable, so callers test
    // the result before placing it.
    return dynamic_cast<IReturnable*>(view.get());
}

}  // namespace

// --- HeroStoreUpgradePopupCellData ---

HeroStoreUpgradePopupCellData::HeroStoreUpgradePopupCellData(int32_t type, int32_t tier)
    : m_hero(game::Hero::Make(type, tier)) {
    // The stats are built outside any battle stage, before a cell asks for numbers. Make may give
    // no hero, and the item then stays in the list without one.
    if (m_hero) {
        m_hero->MakeStat(game::BattleStage::None);
    }
}

HeroStoreUpgradePopupCellData::~HeroStoreUpgradePopupCellData() = default;

bool HeroStoreUpgradePopupCellData::IsOpened() const {
    return m_hero && m_hero->Status().IsOpened();
}

std::string HeroStoreUpgradePopupCellData::AttackType() const {
    return m_hero ? GetAttackType(*m_hero) : std::string();
}

// Created on first use and kept, so later calls return the same object. The hero is dereferenced
// unchecked: callers must have made sure there is one, as the cell does.
game::Upgradable& HeroStoreUpgradePopupCellData::ATTUpgradable() {
    if (!m_attUpgradable) {
        m_attUpgradable = HeroUpgrade::GoldLine(*m_hero, HeroStatLine::ATT);
    }
    return *m_attUpgradable;
}

game::Upgradable& HeroStoreUpgradePopupCellData::HPUpgradable() {
    if (!m_hpUpgradable) {
        m_hpUpgradable = HeroUpgrade::GoldLine(*m_hero, HeroStatLine::HP);
    }
    return *m_hpUpgradable;
}

// Goes through ATTUpgradable(), which creates the line if needed, so the helper and the level
// display work on the same Upgradable whichever is asked for first.
game::MultipleUpgradePrice& HeroStoreUpgradePopupCellData::ATTPriceHelper() {
    if (!m_attPriceHelper) {
        m_attPriceHelper =
            std::make_unique<game::MultipleUpgradePrice>(ATTUpgradable(), game::ZrResourceTypes::Gold);
    }
    return *m_attPriceHelper;
}

game::MultipleUpgradePrice& HeroStoreUpgradePopupCellData::HPPriceHelper() {
    if (!m_hpPriceHelper) {
        m_hpPriceHelper =
            std::make_unique<game::MultipleUpgradePrice>(HPUpgradable(), game::ZrResourceTypes::Gold);
    }
    return *m_hpPriceHelper;
}

float HeroStoreUpgradePopupCellData::PieceProgress() const {
    return m_hero ? HeroUpgradePanel::PieceProgress(*m_hero) : 0;
}

std::string HeroStoreUpgradePopupCellData::CanAmount() const {
    return m_hero ? HeroUpgradePanel::PieceAmount(*m_hero) : std::string();
}

std::string HeroStoreUpgradePopupCellData::GetAttackType(const game::HeroBase& hero) {
    return HeroAttackTypeText(hero.Data());
}

// --- HeroStoreUpgradePopupOpenCondition ---

void HeroStoreUpgradePopupOpenCondition::SetCondition(game::HeroBase& hero) {
    game::UnitModel& model = game::UnitModel::Instance();
    size_t next = 0;
    // The place is used up even when its label is missing. Up to three lines can come, one for the
    // points and two from the loop, so Conditions must have at least three places.
    const auto show = [this, &next](const std::string& text) {
        if (Conditions[next]) {
            Conditions[next]->gameObject()->SetActive(true);
            Conditions[next]->SetText(text);
        }
        ++next;
    };
    if (!model.EnoughDecoPointForAdopt(hero.Data())) {
        show("[FF3636]" + TextManager::Get("HeroOpenCondition1", {model.CurrentNeedDecoPoint()}) + "[-]");
    }
    for (int32_t lower = 0; lower < 2; ++lower) {
        if (std::optional<std::string> line = model.GetOpenConditionString(hero.Data(), lower)) {
            show(*line);
        }
    }
    // Labels left over are switched off because a reused cell may still show the lines of another
    // hero.
    for (; next < Conditions.size(); ++next) {
        if (Conditions[next]) {
            Conditions[next]->gameObject()->SetActive(false);
        }
    }
}

// --- HeroStoreUpgradePopupCell ---

int32_t HeroStoreUpgradePopupCell::upgradeStep() {
    // The step is a choice of the popup, not of the cell, so every cell quotes and buys the same
    // number of levels.
    return UpgradeStepSelector::Levels(HeroStoreUpgradePopup::UpgradeStep);
}

// Runs on each binding and each refresh, so every part is switched both on and off here; a part
// left alone would keep the look of the hero bound before. Without a hero the cell is left as it
// is.
void HeroStoreUpgradePopupCell::UpdateData() {
    game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    Name->SetText(hero->Name());
    const bool opened = m_data->IsOpened();
    ReinforcePart->SetActive(opened);
    GemUpgradePart->SetActive(opened);
    Condition->gameObject()->SetActive(!opened);
    PurchasePart->SetActive(!opened);
    HideGains();

    std::string grade = game::UnitModel::TierSprite(hero->Tier());
    // An evolved hero has its own grade sprite: ui_hero_tier_0 at evolution 2 would become
    // ui_hero_tier_0_2, while Step0 keeps the bare name.
    if (hero->Evolution() > kStep0) {
        grade = engine::Format("{0}_{1}", grade, hero->Evolution());
    }
    Grade->SetSpriteName(grade);
    const std::string title = TextManager::Get("Upgrade");
    ATTUpgradeTitle->SetText(engine::Format("{0} +{1}", title, upgradeStep()));
    HPUpgradeTitle->SetText(engine::Format("{0} +{1}", title, upgradeStep()));
    AttackType->SetText(m_data->AttackType());

    if (!opened) {
        Condition->SetCondition(*hero);
        if (std::optional<game::ZrResource> price = hero->Data().BuildPrice()) {
            // Tiers C to A cost gold: its own icon rather than the soul stone's.
            GemIcon->SetActive(price->Type() == game::ZrResourceTypes::Gem);
            GoldIcon->SetActive(price->Type() == game::ZrResourceTypes::Gold);
            // The fallback for every price that is neither gem nor gold. It reads the state of the
            // two icons set just above, so it has to stay after them.
            SoulIcon->SetActive(!GemIcon->ActiveSelf() && !GoldIcon->ActiveSelf());
            Price->SetText(price->AmountString());
        }
        // Only the conditions for opening choose the face here; whether the purchase really goes
        // through is asked again on touch.
        const bool can = game::UnitModel::Instance().CheckOpenCondition(hero->Data());
        PurchaseEnabled->SetActive(can);
        PurchaseDisabled->SetActive(!can);
    }
    // The skin part holds the preview of the first evolution, so it disappears once the hero has
    // evolved, and for tier numbers above kTierA.
    SkinObject->SetActive(hero->Tier() <= kTierA && hero->Evolution() == kStep0);

    // Views are made anew only for another hero or another evolution. Buying levels refreshes the
    // texts and leaves the standing figures in place.
    const bool sameHero = m_befType == hero->Type() && m_befTier == hero->Tier();
    if (!sameHero || hero->Evolution() != m_befEvolStep) {
        UpdateViews(*hero);
    }
    // Must run before the m_bef fields are stored: updateStat compares the evolution with the one
    // shown last, and storing first would make them always equal.
    updateStat(false);
    m_befType = hero->Type();
    m_befTier = hero->Tier();
    m_befEvolStep = hero->Evolution();

    // Applied on every refresh and after UpdateViews, so new figures are darkened too and a hero
    // just bought returns to full brightness without new views.
    const float tint = opened ? 1.0f : kNotOpenedTint;
    for (const std::shared_ptr<game::HeroUnitViewPort>& view : {m_curHero, m_heroSkin}) {
        if (view) {
            view->SetTint(tint, tint, tint, 1);
        }
    }
    std::optional<game::StoreUpgradeProgressView> store =
        game::UnitModel::Instance().Links().StoreUpgrade(hero->Type());
    // No store progress counts as level 0, which hides the badge.
    const int32_t storeLevel = store ? store->Level : 0;
    StoreUpgPanel->SetActive(storeLevel > 0);
    StoreUpgLevel->SetText(std::to_string(storeLevel));
}

// Makes the hero's figure and, if it can still evolve that way, the preview beside it, then places
// them in the render grid. Without a grid the views are still made and posed, just not placed.
void HeroStoreUpgradePopupCell::UpdateViews(game::Hero& hero) {
    // The evolution differs from the one this cell showed last, so the stats are built again
    // before the numbers are read.
    if (hero.Evolution() != m_befEvolStep) {
        hero.MakeStat(game::BattleStage::None);
    }
    UnitRenderTexture* grid = UnitRenderTexture::Instance();
    game::UnitViewMakers& makers = game::UnitViewMakers::Current();
    // Each cell owns two neighbouring slots: cell 3 draws its hero in slot 6 and its preview in
    // slot 7. A third figure for each cell would need a new factor here.
    const int32_t heroSlot = 2 * CellIndex;
    // Placing a view gives the slot's previous one back to its pool.
    m_curHero = makers.MakeHero(hero.Skin());
    if (grid != nullptr) {
        if (IReturnable* view = Returnable(m_curHero)) {
            grid->Set(view, heroSlot, kViewOffset);
        }
        grid->Set(UnitView.Get(), heroSlot);
    }
    if (hero.Tier() > kTierA || hero.Evolution() != kStep0) {
        // The dropped preview goes back once, when its slot is reused or the job ends.
        SkinView->gameObject()->SetActive(false);
        m_heroSkin = nullptr;
    } else {
        // Takes the Step1 skin from the hero's data, as the hero itself is still at Step0 and
        // would give its present look.
        m_heroSkin = makers.MakeHero(hero.Data().GetSkin(kStep1));
        SkinView->gameObject()->SetActive(true);
        if (grid != nullptr) {
            if (IReturnable* view = Returnable(m_heroSkin)) {
                grid->Set(view, heroSlot + 1, kViewOffset);
            }
            grid->Set(SkinView.Get(), heroSlot + 1);
        }
        if (m_heroSkin) {
            m_heroSkin->SetDirection(game::UnitDirection::Right);
            m_heroSkin->WaitingMotion();
        }
    }
    if (m_curHero) {
        m_curHero->SetDirection(game::UnitDirection::Right);
        m_curHero->WaitingMotion();
    }
}

// Needs a bound cell with a hero. Levels and prices are refreshed every time; the stat numbers may
// be held back once.
void HeroStoreUpgradePopupCell::updateStat(bool needAnimation) {
    game::Hero& hero = *m_data->Hero();
    ShowLevels(hero,
               {.att = m_data->ATTUpgradable(),
                .attPrice = m_data->ATTPriceHelper(),
                .hp = m_data->HPUpgradable(),
                .hpPrice = m_data->HPPriceHelper()},
               HeroStoreUpgradePopup::UpgradeStep);
    // The mark works for one refresh and is then cleared. It does not hold when the evolution has
    // changed, since the cell then shows a new form whose numbers must be set at once.
    if (m_updateSkipCell == CellIndex && hero.Evolution() == m_befEvolStep) {
        // A reinforcement's own cell keeps its numbers for the animated set that follows.
        m_updateSkipCell = -1;
    } else {
        ShowNumbers(hero, needAnimation);
    }
}

// The common path of all upgrades. The action tries to buy and tells whether it did; ShowGains
// gets it together with the refresh that animates the numbers, so a new kind of upgrade only has
// to supply its action.
void HeroStoreUpgradePopupCell::testAndAnimatingStat(const std::function<bool()>& action) {
    if (game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr) {
        ShowGains(*hero, action, [this] { updateStat(true); });
    }
}

void HeroStoreUpgradePopupCell::LateUpdate() {
    // Unscaled time keeps the gain display running at its own pace when the game's time scale is
    // changed or zero.
    TickGains(engine::Time::UnscaledDeltaTime());
}

void HeroStoreUpgradePopupCell::OnUpgradeATT() {
    // The step is read when the action runs, so the purchase uses the choice that holds at that
    // moment.
    testAndAnimatingStat([this] { return BuyGold(*m_data->Hero(), HeroStatLine::ATT, upgradeStep()); });
}

void HeroStoreUpgradePopupCell::OnUpgradeHP() {
    testAndAnimatingStat([this] { return BuyGold(*m_data->Hero(), HeroStatLine::HP, upgradeStep()); });
}

void HeroStoreUpgradePopupCell::OnReinforceTouch() {
    testAndAnimatingStat([this] {
        if (!BuyReinforce(*m_data->Hero())) {
            return false;
        }
        // Set before the refresh, because that refresh passes through this cell's own updateStat,
        // which reads and clears the mark. Set afterwards, the new numbers would already stand
        // there without animation, and the mark would wait for some later refresh.
        m_updateSkipCell = CellIndex;
        HeroStoreUpgradePopup::UpdateAllCellData();
        return true;
    });
}

void HeroStoreUpgradePopupCell::OnTouchATTGemUpgrade() {
    SoulUpgrade(HeroStatLine::ATT);
}

void HeroStoreUpgradePopupCell::OnTouchHPGemUpgrade() {
    SoulUpgrade(HeroStatLine::HP);
}

// Shared by both soul stone buttons. The purchase sits in a callback because AskOrBuySoul may have
// to ask the player first.
void HeroStoreUpgradePopupCell::SoulUpgrade(HeroStatLine line) {
    game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    engine::Ref<HeroStoreUpgradePopupCell> self(this);
    AskOrBuySoul(*hero, line, [self, line] {
        HeroStoreUpgradePopupCell* cell = self.Get();
        // The cell may be gone or unbound by the time the callback runs, so the reference, its
        // data and its hero are all tested again rather than captured.
        if (cell != nullptr && cell->m_data != nullptr && cell->m_data->Hero() != nullptr) {
            cell->testAndAnimatingStat([cell, line] { return BuySoul(*cell->m_data->Hero(), line); });
        }
    });
}

void HeroStoreUpgradePopupCell::OnPurchaseTouch() {
    game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr;
    if (hero == nullptr) {
        return;
    }
    // Asked before the confirmation opens, so the player is not asked to confirm something that
    // would be refused anyway.
    const game::CheckResult check = HeroUpgrade::CheckPurchase(*hero);
    if (!check) {
        // Conditions not met: the disabled face buys nothing.
        if (check.RefusedFor(HeroUpgrade::kSoulShortAskBuy)) {
            HeroUpgradePanel::AskShopForSoulStones();
        } else if (!check.ReasonKey().empty()) {
            ToastPopup::Show(check.ReasonKey());
        }
        return;
    }
    // The confirmation can outlive this cell, so its callback holds a reference it can test
    // instead of a bare this.
    engine::Ref<HeroStoreUpgradePopupCell> self(this);
    AskWithPricePopup::Show(
        TextManager::Get("AskProductPurchase", {hero->Data().Name()}), *hero->Data().BuildPrice(),
        [self] {
            HeroStoreUpgradePopupCell* cell = self.Get();
            game::Hero* bought = cell != nullptr && cell->m_data != nullptr ? cell->m_data->Hero() : nullptr;
            // Purchase has the last word and can still refuse, as the resources may have changed
            // since the check. Nothing is refreshed and no sound plays then.
            if (bought == nullptr || !HeroUpgrade::Purchase(*bought)) {
                return;
            }
            // The hero now counts as opened, so this swaps the conditions and the price for the
            // upgrade parts and lifts the dark tint.
            cell->UpdateData();
            HeroUpgradePanel::UpdateResources();
            game::SoundManager::Instance().PlaySound(game::SoundType::HeroPurchased);
        },
        false);
}

void HeroStoreUpgradePopupCell::OnTouchSkin() {
    if (game::Hero* hero = m_data != nullptr ? m_data->Hero() : nullptr) {
        ShopPopup::ShowSkinTab(hero->Tier());
    }
}

// --- HeroStoreUpgradePopup ---

void HeroStoreUpgradePopup::ResetChoices() {
    // Both values are static and outlive the popup, so they need an explicit reset; -1 matches no
    // cell index.
    UpgradeStep = UpgradeStepSelector::kFirstStep;
    HeroStoreUpgradePopupCell::m_updateSkipCell = -1;
}

// Returns null when the manager creates no popup, and the current instance then stays as it was.
HeroStoreUpgradePopup* HeroStoreUpgradePopup::Show(int32_t type, int32_t tier) {
    auto* popup = PopupManager::Create<HeroStoreUpgradePopup>(ZrPopupType::HeroStoreUpgradePopup);
    if (popup == nullptr) {
        return nullptr;
    }
    m_inst = popup;
    // StartPopup reads the type for its title and items and the tier for its scroll position, so
    // both must be stored before it runs.
    popup->m_type = type;
    popup->m_tier = tier;
    return popup;
}

// Static so that a cell can refresh the whole list without holding the popup; with none open it
// does nothing.
void HeroStoreUpgradePopup::UpdateAllCellData() {
    HeroStoreUpgradePopup* popup = Instance();
    if (popup != nullptr && popup->Grid) {
        popup->Grid->UpdateAllCellData();
    }
}

void HeroStoreUpgradePopup::InitializePopup() {
    PopupBase::InitializePopup();
    HubPopup::AdaptToScreen(*this, true);
}

void HeroStoreUpgradePopup::StartPopup() {
    PopupBase::StartPopup();
    if (Title) {
        Title->SetText(TextManager::Get("HeroTowerName" + std::to_string(m_type)));
    }
    if (Grid) {
        Grid->InitData(nullptr);
        // The grid holds bare pointers to the items, so it lets go of them before m_items destroys
        // them.
        Grid->ClearItem(false);
        m_items.clear();
        for (int32_t tier = 0; tier < game::NumberOfHeroTiers; ++tier) {
            // One item for each tier in rising order, so an item's index equals its tier; the
            // scroll below relies on that.
            m_items.push_back(std::make_unique<HeroStoreUpgradePopupCellData>(m_type, tier));
            // The pointer stays valid while the vector grows, as only the unique_ptrs move and not
            // the items.
            Grid->AddItem(m_items.back().get(), false);
        }
        Grid->UpdateAllCellBound();
    }
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->StartJob(this);
    }
    // Brings the requested tier to the top: with cells 200 high, tier 3 moves the list by 600.
    // Tier 0 is there already. Validate then lets the grid bind its cells for the new position.
    if (m_tier != 0 && Grid && Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->MoveRelative(
            {0, static_cast<float>(Grid->m_cellHeight) * static_cast<float>(m_tier), 0});
        Grid->Validate(false);
    }
    HubPopup::Opened();
    PackageButton::Show();
    if (StepLabel) {
        StepLabel->SetText(UpgradeStepSelector::Label(UpgradeStep));
    }
}

void HeroStoreUpgradePopup::ClosePopup() {
    PopupBase::ClosePopup();
    ManagementPopup::UpdateCellData();
    // Another Show may already have put a newer popup here, and closing this one must not erase
    // it.
    if (m_inst.Get() == this) {
        m_inst = nullptr;
    }
    HubPopup::Closed();
    PackageButton::Hide();
}

// The render job ends with the object rather than in ClosePopup. The grid may already be gone at
// this point, hence the test.
void HeroStoreUpgradePopup::OnDestroy() {
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        // Under a shop, only this popup's own figures end; the shop's go on.
        units->EndJob(this);
    }
    PopupBase::OnDestroy();
}

void HeroStoreUpgradePopup::LateUpdatePopup() {
    PopupBase::LateUpdatePopup();
    // Tested on each late update. DoShowTutorial sets the flag as it starts, so the guide opens by
    // itself once; if the grid or the guide line is missing it returns without setting it, and the
    // next update tries again.
    if (!HeroUpgrade::GuideShown()) {
        DoShowTutorial(true);
    }
}

void HeroStoreUpgradePopup::updateCellDatas(int32_t step) {
    // False means there is nothing new to show, so the cells are not rebuilt. Otherwise all of
    // them need it, since titles and prices depend on the step.
    if (!UpgradeStepSelector::Change(UpgradeStep, step, StepLabel.Get())) {
        return;
    }
    if (Grid) {
        Grid->UpdateAllCellData();
    }
}

// Cells are reused while scrolling, so the row is found by the index of its data and not by the
// cell's own place. Null when no cell holds that item at the moment.
engine::Widget* HeroStoreUpgradePopup::DragAreaOf(int32_t item) const {
    engine::Widget* area = nullptr;
    if (Grid) {
        Grid->IterateAction<HeroStoreUpgradePopupCell>([&area, item](HeroStoreUpgradePopupCell& cell) {
            if (area == nullptr && cell.Data() != nullptr && cell.Data()->Index() == item) {
                area = cell.DragScrollArea.Get();
            }
        });
    }
    return area;
}

// Starts a chain of two touches: this step, OnTouchTutorial, EndTutorial. With hasReward false the
// same steps run with a reward of 0 and nothing is paid.
void HeroStoreUpgradePopup::DoShowTutorial(bool hasReward) {
    if (!Grid || !GuideLine) {
        return;
    }
    UIReuseScrollView* scroll = Grid->m_ReuseScrollView.Get();
    if (scroll != nullptr) {
        // Back to the top, so that items 0 and 1, which the two steps point at, have cells to be
        // found by DragAreaOf.
        scroll->ResetPosition();
        Grid->Validate(false);
    }
    TutorialArea->SetActive(true);
    HeroUpgrade::MarkGuideShown();
    Tuto1->SetActive(true);
    Tuto2->SetActive(false);
    GuideLine->RewardPanelOffet = kFirstGuideOffset;
    GuideLine->Show(DragAreaOf(0), hasReward ? TutorialReward : 0, std::nullopt,
                    [this, hasReward] { OnTouchTutorial(hasReward); });
    if (scroll != nullptr) {
        // Locked only after the reset above, so the highlighted rows cannot be scrolled away;
        // EndTutorial unlocks it.
        scroll->scrollLock = true;
    }
}

void HeroStoreUpgradePopup::OnTouchTutorial(bool hasReward) {
    Tuto1->SetActive(false);
    Tuto2->SetActive(true);
    if (hasReward) {
        // Each of the two touches pays one step, so a guide with reward pays twice in all, and the
        // resource display is refreshed after each payment.
        HeroUpgrade::PayGuideStep();
        HeroUpgradePanel::UpdateResources();
    }
    // The first row's reward panel sits at -150 and the second's at 150, so the offset has to
    // change before Show is called again.
    GuideLine->RewardPanelOffet = kSecondGuideOffset;
    GuideLine->Show(DragAreaOf(1), hasReward ? TutorialReward : 0, std::nullopt,
                    [this, hasReward] { EndTutorial(hasReward); });
}

// The last touch: pays the second step, takes down everything DoShowTutorial put up and frees the
// list. A new object shown by the guide must be hidden here too.
void HeroStoreUpgradePopup::EndTutorial(bool hasReward) {
    if (hasReward) {
        HeroUpgrade::PayGuideStep();
        HeroUpgradePanel::UpdateResources();
    }
    Tuto2->SetActive(false);
    GuideLine->gameObject()->SetActive(false);
    TutorialArea->SetActive(false);
    if (Grid && Grid->m_ReuseScrollView) {
        Grid->m_ReuseScrollView->scrollLock = false;
    }
}

}  // namespace ui

// --- Templates ---

namespace ui {

namespace {

constexpr float kListY = -40;
constexpr int kListHeight = 590;
constexpr int kUnitWidth = 137;
constexpr int kUnitHeight = 220;
constexpr int kSkinWidth = 90;
constexpr int kSkinHeight = 144;
// The list draws over the window, the guide over the list.
constexpr int kListDepth = 10;
// The guide's panel must stay above kListDepth, or the list would be drawn over its mask.
constexpr int kGuideDepth = 20;

engine::TextureWidget* Picture(engine::GameObject* parent, const char* name, float x, float y, int width,
                               int height) {
    auto* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, y, 0});
    auto* picture = object->AddComponent<engine::TextureWidget>();
    picture->SetDimensions(width, height);
    // One below the labels, so that the grade, the name and the level badge stay readable over the
    // figure.
    picture->SetDepth(dialog::kLabelDepth - 1);
    return picture;
}

}  // namespace

void HeroStoreUpgradePopupCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<HeroStoreUpgradePopupCell>();
        // The root's own sprite covers the whole row; DragAreaOf hands it to the guide as the area
        // to point at.
        cell->DragScrollArea = root.GetComponent<engine::Sprite>();
        cell->UnitView = Picture(content, "UnitView", -510, -15, kUnitWidth, kUnitHeight);
        cell->Grade = dialog::Icon(content, "Grade", "ui_hero_tier_0", -555, 90, 44, 44, dialog::kLabelDepth);
        cell->Name = dialog::DarkLabel(content, "Name", -420, 90, 200, 36, 26);
        cell->AttackType = dialog::DarkLabel(content, "AttackType", -220, 90, 200, 30, 20);
        cell->StoreUpgPanel = unit_layout::Group(content, "StoreUpgPanel", -550, -90);
        dialog::Icon(cell->StoreUpgPanel.Get(), "Badge", "ui_store_upgrade", 0, 0, 40, 40,
                     dialog::kLabelDepth);
        cell->StoreUpgLevel =
            unit_layout::Outlined(cell->StoreUpgPanel.Get(), "StoreUpgLevel", 0, 0, 36, 30, 20);

        cell->SkinObject = unit_layout::Group(content, "SkinObject", -400, 5);
        cell->SkinView = Picture(cell->SkinObject.Get(), "SkinView", 0, 20, kSkinWidth, kSkinHeight);
        dialog::Button(cell->SkinObject.Get(), "SkinButton", "button_yellow", "Skin", 0, -80,
                       [cell] { cell->OnTouchSkin(); }, "OnTouchSkin",
                       {.width = 96,
                        .height = 44,
                        .captionWidth = 84,
                        .captionHeight = 34,
                        .fontSize = 20,
                        .outline = dialog::kButtonOutline});

        cell->BuildNumbers(content);

        // The parts of an opened hero: gold levels and reinforcement, and the soul levels.
        cell->ReinforcePart = unit_layout::Group(content, "ReinforcePart");
        // One set of handlers serves both builders below, each of which takes the whole set.
        const HeroUpgradePanel::Touches touches{.att = [cell] { cell->OnUpgradeATT(); },
                                                .hp = [cell] { cell->OnUpgradeHP(); },
                                                .reinforce = [cell] { cell->OnReinforceTouch(); },
                                                .soulATT = [cell] { cell->OnTouchATTGemUpgrade(); },
                                                .soulHP = [cell] { cell->OnTouchHPGemUpgrade(); }};
        cell->BuildGoldAndReinforce(cell->ReinforcePart.Get(), touches);
        cell->GemUpgradePart = unit_layout::Group(content, "GemUpgradePart", 170, 0);
        cell->BuildSoul(cell->GemUpgradePart.Get(), touches);

        // A hero not yet opened: what opening needs and its purchase.
        engine::GameObject* conditionObject = unit_layout::Group(content, "Condition", 40, 0);
        auto* condition = conditionObject->AddComponent<HeroStoreUpgradePopupOpenCondition>();
        condition->Area =
            dialog::Icon(conditionObject, "Area", "frame_dark", 0, 0, 440, 150, dialog::kLabelDepth - 2);
        condition->Area->GetComponent<engine::Sprite>()->type = engine::SpriteType::Sliced;
        for (int line = 0; line < HeroStoreUpgradePopupOpenCondition::kLines; ++line) {
            condition->Conditions[static_cast<size_t>(line)] =
                unit_layout::Outlined(conditionObject, "Condition" + std::to_string(line + 1), 0,
                                      45 - 45.0f * static_cast<float>(line), 420, 36, 22);
        }
        cell->Condition = condition;
        cell->PurchasePart = unit_layout::Group(content, "PurchasePart", 420, 0);
        engine::GameObject* purchase = cell->PurchasePart.Get();
        // The three currency icons share one place, and UpdateData leaves one of them active
        // according to the price.
        cell->GemIcon =
            dialog::Icon(purchase, "GemIcon", "Gem", -60, 40, 34, 34, dialog::kLabelDepth)->gameObject();
        cell->SoulIcon = dialog::Icon(purchase, "SoulIcon", "SoulStone", -60, 40, 34, 34, dialog::kLabelDepth)
                             ->gameObject();
        cell->GoldIcon =
            dialog::Icon(purchase, "GoldIcon", "Gold", -60, 40, 34, 34, dialog::kLabelDepth)->gameObject();
        cell->Price = unit_layout::Outlined(purchase, "Price", 20, 40, 120, 36, 26);
        cell->PurchaseEnabled =
            dialog::Button(
                purchase, "PurchaseEnabled", "button_green", "BuyHero", 0, -30,
                [cell] { cell->OnPurchaseTouch(); }, "OnPurchaseTouch", HeroUpgradePanel::kButtonLook)
                ->gameObject();
        // Lies exactly where the green button does; UpdateData keeps one of the two active.
        cell->PurchaseDisabled = dialog::Face(purchase, "PurchaseDisabled", "button_gray", "BuyHero", 0, -30,
                                              HeroUpgradePanel::kButtonLook);
    });
}

void HeroStoreUpgradePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<HeroStoreUpgradePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    popup->Title = dialog::DarkLabel(window, "Title", -420, HubPopup::kTitleY, 300, 50, 32);
    ZrButton* guide = dialog::Button(window, "ShowTutorial", "button_yellow", "", -230, HubPopup::kTitleY,
                                     [popup] { popup->ShowTutorial(); }, "ShowTutorial",
                                     {.width = 56,
                                      .height = 56,
                                      .captionWidth = 44,
                                      .captionHeight = 44,
                                      .fontSize = 28,
                                      .outline = dialog::kButtonOutline});
    // The button was made with an empty caption key, so its question mark is written in directly
    // and needs no text entry.
    unit_layout::CaptionOf(guide->gameObject())->SetText("?");
    popup->StepLabel = UpgradeStepSelector::BuildFor(popup, window, -60, HubPopup::kTitleY,
                                                     ZrToggleGroup::HeroUpgradePopupTopButtons);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);
    popup->Grid = unit_layout::CellList<HeroStoreUpgradePopupCell>(window, kListY, kListHeight);
    // The list gets its own panel depth so that its clipped rows draw above the window.
    if (auto* listPanel = popup->Grid->m_ReuseScrollView->gameObject()->GetComponent<engine::Panel>()) {
        listPanel->SetDepth(kListDepth);
    }

    // The guide over the list: its own panel above the list's, the mask and the two texts.
    engine::GameObject* guideArea = unit_layout::Group(&root, "Guide");
    guideArea->AddComponent<engine::Panel>()->SetDepth(kGuideDepth);
    popup->GuideLine = TutorialActionBG::Build(guideArea, "GuideLine");
    popup->TutorialArea = unit_layout::Group(guideArea, "TutorialArea", 0, -290);
    // Builds one step's text panel with its text from the given key. Both share one place and
    // start hidden, and the guide's steps show one at a time.
    const auto text = [popup](const char* name, const char* key) {
        engine::GameObject* panel = unit_layout::Group(popup->TutorialArea.Get(), name);
        engine::Sprite* back = dialog::Icon(panel, "Frame", "panel", 0, 0, 760, 80, dialog::kLabelDepth + 2);
        back->type = engine::SpriteType::Sliced;
        dialog::DarkLabel(panel, "Text", 0, 0, 720, 64, 24, key)->SetDepth(dialog::kLabelDepth + 3);
        panel->SetActive(false);
        return panel;
    };
    popup->Tuto1 = text("Tuto1", "HeroUpgradeGuide1");
    popup->Tuto2 = text("Tuto2", "HeroUpgradeGuide2");
    popup->TutorialArea->SetActive(false);
}

namespace {

void ShowStoreSample() {
    PrepareSampleHeroes();
    // Marked as shown before opening, or the first late update would lay the guide over the
    // sample.
    HeroUpgrade::MarkGuideShown();
    HeroStoreUpgradePopup::Show(0, 0);
}

void ShowGuideSample() {
    PrepareSampleHeroes();
    // The opposite of the plain sample: with the flag cleared, the popup's own late update starts
    // the guide, so the sample takes the same path as the game.
    game::CommonStatus::SetState(game::ExtraStatsTypes::HeroUpgradeTutorialShown, false);
    HeroStoreUpgradePopup::Show(0, 0);
}

const PopupRegistration kRegistration{
    {.kind = ZrPopupType::HeroStoreUpgradePopup,
     .parts = &HeroStoreUpgradePopupCell::RegisterTemplate,
     .samples = {{"hero-store", &ShowStoreSample}, {"hero-store-guide", &ShowGuideSample}},
     .build = &HeroStoreUpgradePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
