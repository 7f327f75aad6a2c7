/*
 * Lists the captain's costumes and, below them, a panel that levels up the captain's own stats.
 * StartPopup makes one data object per costume for the grid, and the cells read the state from
 * CaptainModel through it at each update. Levelling or buying a costume redraws just its cell,
 * while equipping goes through the static UpdateData, which redraws the stats, the worn costume's
 * view and the whole list. The level step is static, shared by the popup and its upgrade panel.
 * The portraits are drawn through UnitRenderTexture, whose job must start before the cells fill.
 */
#include "ui/units/captain_upgrade_popup.h"

#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "framework/text/text_manager.h"
#include "framework/values/sec_value_ratio.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/battle/unit_view_port.h"
#include "game/core/sound_manager.h"
#include "game/core/upgradable.h"
#include "game/core/zr_resource_set.h"
#include "game/progression/ads/interstitial_manager.h"
#include "game/town/hero_upgrade.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/list_layout.h"
#include "ui/render/returnable.h"
#include "ui/render/unit_render_texture.h"
#include "ui/units/hero_popup_samples.h"
#include "ui/units/hub_popup.h"
#include "ui/units/unit_popup_layout.h"
#include "ui/units/upgrade_step_selector.h"

namespace ui {

namespace {

using framework::TextManager;
using game::HeroStatLine;
using game::HeroUpgrade;

// The same number goes to Show in StartPopup and to Hide in ClosePopup; the two must match for the
// banner to go away with the popup.
constexpr int32_t kBannerType = 0;
constexpr float kNarrowScale = 0.9f;
const engine::Vector3 kPortraitOffset{-10, 25, 0};
constexpr const char* kCharacterLayer = "Character";
// The list fills the window from under the title down to the upgrade panel.
constexpr float kListY = 105;
constexpr int kListHeight = 334;
// With the list and the panel both centred on their y, the list ends at 105 - 167 = -62 and the
// panel starts at -190 + 120 = -70, which leaves 8 between them. Changing one height or position
// means checking the other.
constexpr float kPanelY = -190;
constexpr int kPanelHeight = 240;
constexpr int kPortraitWidth = 80;
constexpr int kPortraitHeight = 128;
// Costume effects are shown in percent with two decimals.
constexpr int32_t kPercentScale = 10000;
constexpr float kPercentDivisor = 100.0f;

// Reads the ratio as a whole number of hundredths of a percent and divides afterwards: one eighth
// gives 1250, then 12.5.
float Percent(const framework::SecValueRatio& ratio) {
    return static_cast<float>(ratio.Value(kPercentScale)) / kPercentDivisor;
}

// Drops trailing zeros, so 12.5 reads "12.5" and 12 reads "12". The percent sign is left to the
// caller or to the costume's text.
std::string PercentText(float percent) {
    return engine::Format("{0:0.##}", percent);
}

// The effect of the line one level on, from a clone levelled for free.
float NextPercent(const game::Upgradable& line) {
    // The clone takes the level, so the line the cell is showing keeps its own.
    std::unique_ptr<game::Upgradable> next = line.Clone();
    next->LevelUp(1, true);
    return Percent(next->EffectRatio());
}

// The gem part of a line's next price, as text.
std::string GemPrice(game::Upgradable& line) {
    game::ZrResourceSet* price = line.Price();
    const game::ZrResource* gems = price != nullptr ? price->Get(game::ZrResourceTypes::Gem) : nullptr;
    // A line without a price or without a gem part gives an empty label rather than a zero.
    return gems != nullptr ? gems->AmountString() : std::string();
}

// The view port and IReturnable are separate interfaces, so the cast is checked at run time. It
// gives null both for an empty view and for one that cannot be returned, and callers must test for
// that.
IReturnable* Returnable(const std::shared_ptr<game::HeroUnitViewPort>& view) {
    return dynamic_cast<IReturnable*>(view.get());
}

}  // namespace

// --- CaptainUpgradePopupCostumeCellData ---

CaptainUpgradePopupCostumeCellData::CaptainUpgradePopupCostumeCellData(int32_t type)
    : m_type(type), m_captain(game::Hero::MakeCaptain(static_cast<game::CaptainCostumeTypes>(type))) {}

CaptainUpgradePopupCostumeCellData::~CaptainUpgradePopupCostumeCellData() = default;

std::string CaptainUpgradePopupCostumeCellData::Name() const {
    return m_captain ? m_captain->Name() : std::string();
}

bool CaptainUpgradePopupCostumeCellData::IsOpened() const {
    return game::CaptainModel::IsOpened(Costume());
}

bool CaptainUpgradePopupCostumeCellData::IsEquipped() const {
    return game::CaptainModel::CurrentCostume() == Costume();
}

game::ZrResource CaptainUpgradePopupCostumeCellData::OpenPrice() const {
    return game::CaptainModel::CostumeOpenPrice(Costume());
}

// The caller owns the line it gets. DoUpgrade levels such a line and drops it at once, so a level
// gained must be read back through a new call, as the cell does in UpdateData.
std::unique_ptr<game::Upgradable> CaptainUpgradePopupCostumeCellData::Upgradable() const {
    return game::CaptainModel::GetUpgradable(Costume());
}

std::string CaptainUpgradePopupCostumeCellData::Desc(const std::string& param) const {
    const game::CaptainCostumeDataRow* row = game::CaptainModel::GetCostumeData(Costume());
    return row != nullptr ? TextManager::Get(row->DescKey, param) : std::string();
}

bool CaptainUpgradePopupCostumeCellData::DoUpgrade() {
    // The line pays the gems of the level it leaves and stops at its last level.
    return IsOpened() && Upgradable()->LevelUp(1, false);
}

bool CaptainUpgradePopupCostumeCellData::DoPurchase() {
    game::ZrResource price = OpenPrice();
    // Tested again here although the cell has already asked the player: by the time of the answer
    // the costume may be open or the amount spent. Nothing has changed when this returns false.
    if (IsOpened() || !price.IsEnoughForConsume()) {
        return false;
    }
    // Level 1 is what a bought costume starts with. The price was taken before this line, so the
    // change of level cannot affect what is paid.
    game::CaptainModel::CostumeLevel(Costume()).SetValue(1);
    price.Consume();
    return true;
}

void CaptainUpgradePopupCostumeCellData::DoEquip() {
    // A locked costume is ignored without a message; the cell offers no equip button for one.
    if (IsOpened()) {
        game::CaptainStatus::Instance().CurrentCostume.SetValue(m_type);
    }
}

// --- CaptainUpgradePopupCostumeCell ---

void CaptainUpgradePopupCostumeCell::UpdateData() {
    if (m_data == nullptr) {
        return;
    }
    Name->SetText(m_data->Name());
    // Cells are refilled in place, so everything that depends on the state is switched off first
    // and each branch turns on only its own parts. An open costume gets Upgrade or Max and Equip
    // or Equipped; a locked one gets Purchase and CanNotEquip.
    for (const engine::Ref<engine::GameObject>& part :
         {PurchaseButton, UpgradeButton, EquipButton, MaxButton, CanNotEquip, Equipped}) {
        part->SetActive(false);
    }
    std::unique_ptr<game::Upgradable> line = m_data->Upgradable();
    if (m_data->IsOpened()) {
        const float now = Percent(line->EffectRatio());
        Desc->SetText(m_data->Desc(PercentText(now)));
        const bool more = line->HasMoreLevel();
        UpgradeButton->SetActive(more);
        MaxButton->SetActive(!more);
        const bool worn = m_data->IsEquipped();
        EquipButton->SetActive(!worn);
        Equipped->SetActive(worn);
        // At the last level this may be empty, which does not show because the label sits under
        // the hidden upgrade button.
        UpgradePrice->SetText(GemPrice(*line));
        UpgradeEffect->gameObject()->SetActive(more);
        // NextPercent is asked only while a level is left. The label shows the gain and not the
        // total: from 12.5 to 15 percent it reads "+2.5%".
        if (more) {
            UpgradeEffect->SetText("+" + PercentText(NextPercent(*line) - now) + "%");
        }
    } else {
        CanNotEquip->SetActive(true);
        PurchaseButton->SetActive(true);
        UpgradeEffect->gameObject()->SetActive(false);
        PurchasePrice->SetText(m_data->OpenPrice().AmountString());
        // A locked costume is described with the effect one level on, so the player sees what the
        // purchase brings.
        Desc->SetText(m_data->Desc(PercentText(NextPercent(*line))));
    }
    UpdatePortrait();
}

void CaptainUpgradePopupCostumeCell::UpdatePortrait() {
    // UpdateData runs after every touch, so the view is rebuilt only when the cell has moved to
    // another costume. Without this test each upgrade would restart the portrait's motion.
    if (m_data->Type() == m_befType || m_data->Captain() == nullptr) {
        return;
    }
    m_befType = m_data->Type();
    // The bare look carries no magic circle. Placing it gives the slot's last view back.
    m_portrait = game::UnitViewMakers::Current().MakeHero(m_data->Captain()->Skin());
    UnitRenderTexture* grid = UnitRenderTexture::Instance();
    // Each cell draws into a slot of its own, counted from one: cell 0 uses slot 1 and cell 3 uses
    // slot 4.
    const int slot = CellIndex + 1;
    if (grid != nullptr) {
        // Two settings share the slot number: the view to be drawn, and the widget in this cell
        // that shows the picture. A view that is not returnable is left out, but the widget is
        // still set.
        if (IReturnable* view = Returnable(m_portrait)) {
            grid->Set(view, slot, kPortraitOffset);
        }
        grid->Set(UnitView.Get(), slot);
    }
    if (m_portrait) {
        m_portrait->WaitingMotion();
        m_portrait->SetDirection(game::UnitDirection::Right);
    }
}

void CaptainUpgradePopupCostumeCell::OnTouchUpgrade() {
    // A locked costume, a shortage or the last level ends here with no sound and no redraw.
    if (m_data == nullptr || !m_data->DoUpgrade()) {
        return;
    }
    UpdateData();
    HeroUpgradePanel::UpdateResources();
    game::SoundManager::Instance().PlaySound(game::SoundType::HeroReinforce);
}

void CaptainUpgradePopupCostumeCell::OnTouchPurchase() {
    if (m_data == nullptr) {
        return;
    }
    // The question stays open while the list lives on, so the answer goes through a reference that
    // turns up empty if the cell has been destroyed.
    engine::Ref<CaptainUpgradePopupCostumeCell> self(this);
    AskWithPricePopup::Show(
        TextManager::Get("AskProductPurchase", {m_data->Name()}), m_data->OpenPrice(),
        [self] {
            CaptainUpgradePopupCostumeCell* cell = self.Get();
            if (cell == nullptr || cell->m_data == nullptr || !cell->m_data->DoPurchase()) {
                return;
            }
            cell->UpdateData();
            game::SoundManager::Instance().PlaySound(game::SoundType::HeroPurchased);
            HeroUpgradePanel::UpdateResources();
        },
        false);
}

void CaptainUpgradePopupCostumeCell::OnTouchEquip() {
    if (m_data == nullptr) {
        return;
    }
    m_data->DoEquip();
    // Equipping changes two cells, the one taken off and the one put on, as well as the stats and
    // the large view, so the whole popup is redrawn and not just this cell.
    CaptainUpgradePopup::UpdateData();
}

// --- CaptainUpgradePopupUpgradeParts ---

void CaptainUpgradePopupUpgradeParts::UpdateData() {
    // Gains still on show belong to the state before this refresh, so they are taken down before
    // the new numbers are written.
    HideGains();
    updateStat(false);
}

void CaptainUpgradePopupUpgradeParts::updateStat(bool needAnimation) {
    // The captain is made anew at each refresh so that a change of costume or level enters the
    // stats. The touch handlers work on this object, and until the first refresh they do nothing.
    m_hero = game::Hero::MakeCaptainWithCurrentCostume();
    if (!m_hero) {
        return;
    }
    // The stats must be computed before ShowLevels and ShowNumbers read this new hero.
    m_hero->MakeStat(game::BattleStage::None);
    // Every costume shares the captain's saved levels, so the lines and their prices made first
    // stay right for the popup's life.
    if (!m_att) {
        m_att = HeroUpgrade::GoldLine(*m_hero, HeroStatLine::ATT);
        m_hp = HeroUpgrade::GoldLine(*m_hero, HeroStatLine::HP);
        m_attPriceHelper = std::make_unique<game::MultipleUpgradePrice>(*m_att, game::ZrResourceTypes::Gold);
        m_hpPriceHelper = std::make_unique<game::MultipleUpgradePrice>(*m_hp, game::ZrResourceTypes::Gold);
    }
    ShowLevels(*m_hero,
               {.att = *m_att, .attPrice = *m_attPriceHelper, .hp = *m_hp, .hpPrice = *m_hpPriceHelper},
               CaptainUpgradePopup::UpgradeStep);
    ShowNumbers(*m_hero, needAnimation);
    // With a step of ten levels both titles read "Lv +10".
    const std::string step = engine::Format("Lv +{0}", CaptainUpgradePopup::Levels());
    ATTLevelupStep->SetText(step);
    HPLevelupStep->SetText(step);
}

// Wraps a purchase for ShowGains: action does the buying and returns whether it succeeded, and the
// second function redraws the numbers with animation. Actions that use m_hero look it up when they
// run, because the redraw replaces it.
void CaptainUpgradePopupUpgradeParts::testAndAnimatingStat(const std::function<bool()>& action) {
    if (m_hero) {
        ShowGains(*m_hero, action, [this] { updateStat(true); });
    }
}

void CaptainUpgradePopupUpgradeParts::LateUpdate() {
    // Unscaled time keeps the gains moving at their normal pace while game time is slowed or
    // stopped.
    TickGains(engine::Time::UnscaledDeltaTime());
}

void CaptainUpgradePopupUpgradeParts::OnTouchATTUpgrade() {
    // A shortage shows nothing here.
    testAndAnimatingStat([this] {
        // The number of levels is read at the touch, so it is the step selected at that moment.
        // False tells ShowGains that nothing was bought.
        if (!HeroUpgrade::BuyGoldLevels(*m_hero, HeroStatLine::ATT, CaptainUpgradePopup::Levels())) {
            return false;
        }
        UpdateResources();
        return true;
    });
}

void CaptainUpgradePopupUpgradeParts::OnTouchHPUpgrade() {
    testAndAnimatingStat([this] {
        if (!HeroUpgrade::BuyGoldLevels(*m_hero, HeroStatLine::HP, CaptainUpgradePopup::Levels())) {
            return false;
        }
        UpdateResources();
        return true;
    });
}

void CaptainUpgradePopupUpgradeParts::OnTouchReinforce() {
    testAndAnimatingStat([this] { return BuyReinforce(*m_hero); });
}

void CaptainUpgradePopupUpgradeParts::OnTouchSoulATTUpgrade() {
    SoulUpgrade(HeroStatLine::ATT);
}

void CaptainUpgradePopupUpgradeParts::OnTouchSoulHPUpgrade() {
    SoulUpgrade(HeroStatLine::HP);
}

// Buying with souls may first put a question to the player, so the purchase itself sits in a
// callback. It checks that the panel still exists and has a hero, uses the hero of that moment,
// and then goes through testAndAnimatingStat like the other upgrades.
void CaptainUpgradePopupUpgradeParts::SoulUpgrade(HeroStatLine line) {
    if (!m_hero) {
        return;
    }
    engine::Ref<CaptainUpgradePopupUpgradeParts> self(this);
    AskOrBuySoul(*m_hero, line, [self, line] {
        if (CaptainUpgradePopupUpgradeParts* parts = self.Get(); parts != nullptr && parts->m_hero) {
            parts->testAndAnimatingStat([parts, line] { return BuySoul(*parts->m_hero, line); });
        }
    });
}

void CaptainUpgradePopupUpgradeParts::Build(engine::GameObject* content) {
    BuildNumbers(content);
    // The handlers capture this panel directly; they belong to buttons built under the panel's own
    // object.
    const Touches touches{.att = [this] { OnTouchATTUpgrade(); },
                          .hp = [this] { OnTouchHPUpgrade(); },
                          .reinforce = [this] { OnTouchReinforce(); },
                          .soulATT = [this] { OnTouchSoulATTUpgrade(); },
                          .soulHP = [this] { OnTouchSoulHPUpgrade(); }};
    BuildGoldAndReinforce(unit_layout::Group(content, "GoldPart"), touches);
    BuildSoul(unit_layout::Group(content, "GemUpgradePart", 170, 0), touches);
    // The gold buttons' titles tell the levels a touch buys.
    ATTLevelupStep = ATTUpgradeTitle;
    HPLevelupStep = HPUpgradeTitle;
}

// --- CaptainUpgradePopup ---

int32_t CaptainUpgradePopup::Levels() {
    // UpgradeStep is static, so the chosen step carries over to the next time the popup opens.
    return UpgradeStepSelector::Levels(UpgradeStep);
}

void CaptainUpgradePopup::UpdateData() {
    if (CaptainUpgradePopup* popup = Instance()) {
        popup->updateData();
    }
}

void CaptainUpgradePopup::updateData() {
    if (UpgradeParts) {
        UpgradeParts->UpdateData();
    }
    const int32_t worn = game::CaptainStatus::Instance().CurrentCostume.Value();
    // The large view is replaced only when the worn costume differs from the one last shown;
    // levelling up leaves it and its motion alone.
    if (worn != m_cosType) {
        m_cosType = worn;
        if (m_curView) {
            // The old view is given back before the next one is made. If the new costume has no
            // skin, the place stays empty and the checks below skip it.
            m_curView->Return();
            m_curView = nullptr;
        }
        if (const game::HeroSkin* skin =
                game::CaptainModel::GetSkin(static_cast<game::CaptainCostumeTypes>(worn))) {
            m_curView = game::UnitViewMakers::Current().MakeHero(*skin);
        }
        if (m_curView) {
            m_curView->SetParent(CostumePosition ? CostumePosition->transform() : nullptr);
            m_curView->SetPosition({0, 0, 0});
            m_curView->WaitingMotion();
            m_curView->SetDirection(game::UnitDirection::Right);
            if (game::UnitSkeletonView* skeleton = m_curView->SkeletonView()) {
                skeleton->SetSortingLayer(kCharacterLayer);
            }
        }
    }
    // The cells are refreshed last and without regard to the costume test above, since their
    // prices and buttons may have changed even when the costume has not.
    if (Grid) {
        Grid->UpdateAllCellData();
    }
}

void CaptainUpgradePopup::InitializePopup() {
    PopupBase::InitializePopup();
    // Without a known screen ratio the window keeps its normal size.
    if (const std::optional<float> ratio = HubPopup::ScreenRatio();
        ratio && *ratio < HubPopup::kNarrowRatio) {
        HubPopup::Widen(*this, kNarrowScale, false);
    }
}

void CaptainUpgradePopup::StartPopup() {
    m_curView = nullptr;
    SingletonPopupBase<CaptainUpgradePopup>::StartPopup();
    // Must come before the grid is filled, because the cells place their portraits in this texture
    // as soon as they get data. OnDestroy ends the job.
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->StartJob(this);
    }
    if (Grid) {
        Grid->InitData(nullptr);
        // The grid holds bare pointers to the data objects, so it is emptied before m_items
        // destroys them.
        Grid->ClearItem(false);
        m_items.clear();
        for (int32_t type = 0; type < CaptainUpgradePopupCostumeCell::kNoCostume; ++type) {
            m_items.push_back(std::make_unique<CaptainUpgradePopupCostumeCellData>(type));
            // The unique_ptr keeps each object at its address while the vector grows, so pointers
            // given to the grid earlier stay valid.
            Grid->AddItem(m_items.back().get(), false);
        }
        // The cells were added without a refresh each; their bounds are worked out once here,
        // after the last one.
        Grid->UpdateAllCellBound();
    }
    if (StepLabel) {
        StepLabel->SetText(UpgradeStepSelector::Label(UpgradeStep));
    }
    updateData();
    game::BannerManager::Show(kBannerType);
}

void CaptainUpgradePopup::ClosePopup() {
    SingletonPopupBase<CaptainUpgradePopup>::ClosePopup();
    game::BannerManager::Hide(kBannerType);
}

void CaptainUpgradePopup::OnDestroy() {
    // Done on destruction and not in ClosePopup, so the portraits stay drawn for as long as the
    // popup's object exists.
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->EndJob(this);
    }
    if (m_curView) {
        m_curView->Return();
        m_curView = nullptr;
    }
    PopupBase::OnDestroy();
}

void CaptainUpgradePopup::updateStep(int32_t step) {
    // Nothing is recomputed when the selector reports no change. Otherwise only the upgrade panel
    // is redrawn, as the costume cells always deal in single levels.
    if (!UpgradeStepSelector::Change(UpgradeStep, step, StepLabel.Get())) {
        return;
    }
    if (UpgradeParts) {
        UpgradeParts->UpdateData();
    }
}

// --- templates ---

void CaptainUpgradePopupCostumeCell::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        engine::GameObject* content = layout::CellBody(root, kWidth, kHeight, "frame_light");
        auto* cell = root.AddComponent<CaptainUpgradePopupCostumeCell>();
        auto* portrait =
            unit_layout::Group(content, "UnitView", -520, -5)->AddComponent<engine::TextureWidget>();
        portrait->SetDimensions(kPortraitWidth, kPortraitHeight);
        // One below the labels, so text that overlaps the portrait stays readable.
        portrait->SetDepth(dialog::kLabelDepth - 1);
        cell->UnitView = portrait;
        cell->Name = dialog::DarkLabel(content, "Name", -330, 35, 260, 34, 26);
        cell->Desc = dialog::DarkLabel(content, "Desc", -130, -20, 620, 56, 20);
        cell->UpgradeEffect = dialog::DarkLabel(content, "UpgradeEffect", 300, 45, 120, 26, 20);

        HeroUpgradePanel::PriceButton(
            content, "UpgradeButton", "button_green", "Upgrade", "Gem", 450, 0,
            [cell] { cell->OnTouchUpgrade(); }, "OnTouchUpgrade", cell->UpgradePrice);
        // PriceButton hands back only its price label, so the button is found as the label's
        // parent. This relies on the label being a direct child of the button.
        cell->UpgradeButton = cell->UpgradePrice->transform()->Parent()->gameObject();
        HeroUpgradePanel::PriceButton(
            content, "PurchaseButton", "button_green", "Buy", "Gem", 450, 0,
            [cell] { cell->OnTouchPurchase(); }, "OnTouchPurchase", cell->PurchasePrice);
        cell->PurchaseButton = cell->PurchasePrice->transform()->Parent()->gameObject();
        // Upgrade, Purchase and Max share one place at x 450, and Equip, Equipped and CanNotEquip
        // share another at x 230. That works because UpdateData shows just one of each three.
        cell->MaxButton = dialog::Face(content, "MaxButton", "button_gray", "CostumeMax", 450, 0,
                                       HeroUpgradePanel::kButtonLook);
        cell->EquipButton =
            dialog::Button(
                content, "EquipButton", "button_blue", "CostumeEquip", 230, 0,
                [cell] { cell->OnTouchEquip(); }, "OnTouchEquip", HeroUpgradePanel::kButtonLook)
                ->gameObject();
        cell->Equipped = dialog::Face(content, "Equipped", "button_yellow", "CostumeEquipped", 230, 0,
                                      HeroUpgradePanel::kButtonLook);
        cell->CanNotEquip = dialog::Face(content, "CanNotEquip", "button_gray", "CostumeEquip", 230, 0,
                                         HeroUpgradePanel::kButtonLook);
    });
}

void CaptainUpgradePopup::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<CaptainUpgradePopup>();
    engine::GameObject* window = dialog::Frame(root, *popup, HubPopup::kWindowWidth, HubPopup::kWindowHeight);
    dialog::DarkLabel(window, "Title", -420, HubPopup::kTitleY, 300, 50, 32, "CaptainUpgradeTitle");
    popup->StepLabel = UpgradeStepSelector::BuildFor(popup, window, -60, HubPopup::kTitleY,
                                                     ZrToggleGroup::CaptainUpgradePopup);
    dialog::Button(
        window, "CloseButton", "button_red", "Close", 535, HubPopup::kTitleY,
        [popup] { popup->ClosePopup(); }, "ClosePopup", unit_layout::kSmallLook);

    popup->Grid = unit_layout::CellList<CaptainUpgradePopupCostumeCell>(window, kListY, kListHeight);

    engine::GameObject* panel = unit_layout::Group(window, "UpgradeParts", 0, kPanelY);
    engine::Sprite* frame =
        dialog::Icon(panel, "Frame", "frame_light", 0, 0, CaptainUpgradePopupCostumeCell::kWidth,
                     kPanelHeight, dialog::kLabelDepth - 3);
    frame->type = engine::SpriteType::Sliced;
    // Lies inside the panel, so the large captain view, which is parented to it, moves with the
    // panel.
    popup->CostumePosition = unit_layout::Group(panel, "CostumePosition", -510, -100);
    auto* parts = panel->AddComponent<CaptainUpgradePopupUpgradeParts>();
    // Build fills the panel's labels and buttons, which must exist before the first updateData
    // writes to them.
    parts->Build(panel);
    popup->UpgradeParts = parts;
}

namespace {

void ShowCaptainSample() {
    // The sample heroes come first, since the popup reads the captain's state as it opens.
    PrepareSampleHeroes();
    PopupManager::CreatePopup(ZrPopupType::CaptainUpgradePopup, true, PopupAddType::Overlap);
}

// The costume cell's template is registered as a part, separately from the popup's own, because
// the list makes its cells from it.
const PopupRegistration kRegistration{{.kind = ZrPopupType::CaptainUpgradePopup,
                                       .parts = &CaptainUpgradePopupCostumeCell::RegisterTemplate,
                                       .samples = {{"captain", &ShowCaptainSample}},
                                       .build = &CaptainUpgradePopup::BuildTemplate}};

}  // namespace

}  // namespace ui
