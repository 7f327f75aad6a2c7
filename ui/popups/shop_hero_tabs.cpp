/*
 * Two shop lists, one for hero packages and one for skins, are built from the player's hero store
 * status. Show starts the shop's unit job, activates the tab and calls Refresh, which empties the
 * grid, creates one cell data object per matching hero and hands raw pointers to the grid. A
 * cell's UpdateData then reads that data, places posed figures in the unit grid and fills its
 * labels. Touches go back through the cell to its data, which starts the purchase. The tab owns
 * the data objects, so the grid must drop its pointers before they are destroyed.
 */
#include "ui/popups/shop_hero_tabs.h"

#include <array>
#include <string_view>
#include <utility>

#include "framework/text/text_manager.h"
#include "game/balance/common_header.h"
#include "game/balance/common_header_products.h"
#include "game/battle/unit_view_makers_port.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/ports/shop_port.h"
#include "game/progression/economy/package_apply_model.h"
#include "game/progression/economy/package_model.h"
#include "game/progression/economy/purchase_flow.h"
#include "game/progression/economy/purchase_links.h"
#include "game/units/hero_base.h"
#include "game/units/hero_store_status.h"
#include "game/units/hero_types.h"
#include "game/units/unit_model.h"
#include "ui/popup/ask_with_price_popup.h"
#include "ui/popups/shop_money_price.h"
#include "ui/popups/shop_popup.h"
#include "ui/popups/shop_unit_figure.h"
#include "ui/render/unit_render_texture.h"

namespace ui {

namespace {

using game::ProductTypes;

constexpr int32_t kTierC = static_cast<int32_t>(game::HeroTier::TierC);
constexpr int32_t kTierB = static_cast<int32_t>(game::HeroTier::TierB);
constexpr int32_t kTierA = static_cast<int32_t>(game::HeroTier::TierA);
constexpr int32_t kTierSS = static_cast<int32_t>(game::HeroTier::TierSS);
constexpr int32_t kStep0 = static_cast<int32_t>(game::HeroEvolution::Step0);
constexpr int32_t kStep1 = static_cast<int32_t>(game::HeroEvolution::Step1);
// Distance from a tier number to its package product, taken from the B pair. It gives the right
// product only while the package products run in the same unbroken order as the tiers B to SS.
constexpr int32_t kHeroPackageOffset = static_cast<int32_t>(ProductTypes::IAPHeroPackageB) - kTierB;
// The silhouette of a hero not owned yet.
constexpr float kUnownedTint = 0.2f;
// What a skin gives, and what it needs first, by tier.
constexpr std::array<std::string_view, 5> kPerformanceDescs = {
    "TierCSkinEffect", "TierBSkinEffect", "TierASkinEffect", "TierSSkinEffect", "TierSSSkinEffect"};
// Indexed by the tier being sold, but each key names the tier below it: index 1, tier B, gives the
// C text. Tier C has nothing below it, so its entry is empty and TierText returns no text.
constexpr std::array<std::string_view, 5> kNeedSkinDescs = {"", "NeedCPlusSkinDesc", "NeedBPlusSkinDesc",
                                                            "NeedAPlusSkinDesc", "NeedSPlusSkinDesc"};

// The text of the tier's key; none outside the tiers.
std::string TierText(const std::array<std::string_view, 5>& keys, int32_t tier,
                     std::initializer_list<engine::FormatArg> args = {}) {
    // The negative test must come before the casts: a tier of -1, which the cell data reports
    // without a hero, would turn into a huge index as size_t.
    if (tier < 0 || static_cast<size_t>(tier) >= keys.size() || keys[static_cast<size_t>(tier)].empty()) {
        return {};
    }
    return framework::TextManager::Get(keys[static_cast<size_t>(tier)], args);
}

void HideShopSkinNotice() {
    ShopPopup* shop = ShopPopup::Instance();
    if (shop != nullptr && shop->HeroSkinNoti) {
        shop->HeroSkinNoti->SetActive(false);
    }
}

// A hero without a status entry counts as step 0, the same as an opened hero without its skin.
// Callers that must tell the two apart ask IsPurchased as well, as the skin tab's Refresh does.
int32_t Evolution(int32_t type, int32_t tier) {
    game::HeroStatus* status = game::HeroStoreStatus::Instance().Get(type, tier);
    return status != nullptr ? status->Evolution.Value() : kStep0;
}

// The list and its empty notice are switched as opposites, so one call leaves exactly one of them
// active when both exist.
void ShowOnly(UIReuseGrid* grid, engine::GameObject* noItems, bool any) {
    if (grid != nullptr) {
        grid->gameObject()->SetActive(any);
    }
    if (noItems != nullptr) {
        noItems->SetActive(!any);
    }
}

void EmptyGrid(UIReuseGrid* grid) {
    if (grid == nullptr) {
        return;
    }
    if (grid->m_ReuseScrollView) {
        grid->m_ReuseScrollView->DisableSpring();
    }
    grid->ClearItem(false);
}

// Figures placed for the shop belong to the job named by kShopUnitJob. ShopPopup::ReleaseUnitGrid
// ends the job under the same name, so the two must stay in step.
void StartUnitJob() {
    if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
        units->StartJob(kShopUnitJob);
    }
}

void Pose(game::HeroUnitViewPort& figure) {
    figure.WaitingMotion();
    figure.SetDirection(game::UnitDirection::Right);
}

}  // namespace

// --- hero packages ---

ShopPopupHeroProductTabCellData::ShopPopupHeroProductTabCellData(int32_t type, int32_t tier)
    : m_hero(game::HeroBase::Make(type, tier)) {}

// Null when no hero could be made for the type and tier; UpdateData checks for that before it
// places anything.
std::shared_ptr<game::HeroUnitViewPort> ShopPopupHeroProductTabCellData::View() const {
    return m_hero != nullptr ? game::UnitViewMakers::Current().MakeHero(m_hero->Skin()) : nullptr;
}

// Tier C has no package, so the range starts at B. Tier 2 (A) becomes product 12, while 0, 5 or
// the -1 used for a missing hero give NumberofProducts.
ProductTypes ShopPopupHeroProductTabCellData::GetProductType(int32_t tier) {
    return tier >= kTierB && tier <= kTierSS ? static_cast<ProductTypes>(tier + kHeroPackageOffset)
                                             : ProductTypes::NumberofProducts;
}

ProductTypes ShopPopupHeroProductTabCellData::GetProductType() const {
    return GetProductType(m_hero != nullptr ? m_hero->Tier() : -1);
}

// The product depends on the tier alone, so the payload carries the hero type to tell which
// store's hero is being bought.
void ShopPopupHeroProductTabCellData::Purchase() const {
    if (m_hero != nullptr) {
        game::PurchaseFlow::Buy(GetProductType(), game::PackageModel::MakeHeroPackagePayload(m_hero->Type()));
    }
}

void ShopPopupHeroProductTabCell::UpdateData() {
    if (m_data == nullptr || m_data->Hero() == nullptr) {
        return;
    }
    std::shared_ptr<game::HeroUnitViewPort> next = m_data->View();
    // The new figure is placed while m_view still holds the previous one, which is let go only by
    // the move below. Cells are reused for other rows, so this runs again with a different hero
    // each time.
    if (next != nullptr && PlaceShopFigure(next.get(), UnitView.Get(), CellIndex)) {
        Pose(*next);
        next->SetTint(kUnownedTint, kUnownedTint, kUnownedTint, 1);
    }
    m_view = std::move(next);
    const game::HeroBase& hero = *m_data->Hero();
    Tier->SetSpriteName(game::UnitModel::TierSprite(hero.Tier()));
    HeroName->SetText(hero.Data().Name());
    Price->SetText(MoneyPriceText(m_data->GetProductType()));
}

void ShopPopupHeroProductTabCell::OnTouchPurchase() {
    if (m_data != nullptr) {
        m_data->Purchase();
    }
}

// Applies the same test as Refresh, so true means the tier's list will have at least one row.
// IsPurchased with one argument asks about the store, with two about that store's hero of the
// tier.
bool ShopPopupHeroProductTab::HasHerosForTier(int32_t tier) {
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        if (game::HeroStoreStatus::IsPurchased(type) && !game::HeroStoreStatus::IsPurchased(type, tier)) {
            return true;
        }
    }
    return false;
}

int32_t ShopPopupHeroProductTab::FindMinumumTierForPurchase() {
    for (int32_t tier = kTierB; tier <= kTierSS; ++tier) {
        if (HasHerosForTier(tier)) {
            return tier;
        }
    }
    return kTierSS;
}

void ShopPopupHeroProductTab::Setup() {
    if (Grid) {
        Grid->InitData(nullptr);
    }
}

void ShopPopupHeroProductTab::Show(int32_t tier) {
    StartUnitJob();
    gameObject()->SetActive(true);
    Refresh(tier);
}

void ShopPopupHeroProductTab::Refresh(int32_t tier) {
    EmptyGrid(Grid.Get());
    // The grid was emptied first because it holds raw pointers into these objects; clearing them
    // earlier would leave it pointing at freed memory.
    m_items.clear();
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        if (game::HeroStoreStatus::IsPurchased(type) && !game::HeroStoreStatus::IsPurchased(type, tier)) {
            // Each row's data has its own allocation, so its address stays valid for the grid even
            // when the vector grows and moves its elements.
            m_items.push_back(std::make_unique<ShopPopupHeroProductTabCellData>(type, tier));
            if (Grid) {
                Grid->AddItem(m_items.back().get(), false);
            }
        }
    }
    if (Grid) {
        Grid->UpdateAllCellBound();
    }
    ShowOnly(Grid.Get(), NoItems.Get(), !m_items.empty());
}

// --- skins ---

ShopPopupSkinTabCellData::ShopPopupSkinTabCellData(int32_t type, int32_t tier)
    : m_hero(game::HeroBase::Make(type, tier)) {}

int32_t ShopPopupSkinTabCellData::Tier() const {
    return m_hero != nullptr ? m_hero->Tier() : -1;
}

int32_t ShopPopupSkinTabCellData::Type() const {
    return m_hero != nullptr ? m_hero->Type() : -1;
}

std::string ShopPopupSkinTabCellData::Name() const {
    return m_hero != nullptr ? m_hero->Data().Name() : std::string();
}

// The tier alone picks the product except at C, where hero type 0 has its own event product.
// UpdateData compares against that same product to show the event panel, so the panel and the sale
// agree.
ProductTypes ShopPopupSkinTabCellData::ProductType() const {
    switch (Tier()) {
        case kTierC:
            return Type() == 0 ? ProductTypes::IAPSkinEvent : ProductTypes::IAPSkin1;
        case kTierB:
            return ProductTypes::IAPSkin2;
        case kTierA:
            return ProductTypes::IAPSkin3;
        default:
            return ProductTypes::NumberofProducts;
    }
}

std::string ShopPopupSkinTabCellData::Price() const {
    return game::CommonHeader::Products().GetEvolutionSkinPrice(Tier()).AmountString();
}

// The caller passes m_from or m_to by reference, so a remade figure replaces the stored one and
// later calls return it for as long as the grid holds it. The raw pointer returned stays owned by
// this object.
game::HeroUnitViewPort* ShopPopupSkinTabCellData::Figure(std::shared_ptr<game::HeroUnitViewPort>& figure,
                                                         int32_t step) {
    // A figure the grid gave back has lost its skeleton to the pool; showing it again would
    // share that skeleton with whichever row took it.
    if (m_hero != nullptr && (figure == nullptr || !UnitGridHolds(figure.get()))) {
        figure = game::UnitViewMakers::Current().MakeHero(m_hero->Data().GetSkin(step));
    }
    return figure.get();
}

game::HeroUnitViewPort* ShopPopupSkinTabCellData::From() {
    return Figure(m_from, kStep0);
}

game::HeroUnitViewPort* ShopPopupSkinTabCellData::To() {
    return Figure(m_to, kStep1);
}

// Anything but step 1 one tier down blocks the sale, including a lower hero with no status at all.
// For tier A the B hero is checked; tier C is never blocked.
bool ShopPopupSkinTabCellData::NeedsLowerSkin() const {
    return Tier() > kTierC && Evolution(Type(), Tier() - 1) != kStep1;
}

std::string ShopPopupSkinTabCellData::LowerHeroName() const {
    const game::HeroDataRow* lower = game::UnitModel::Instance().GetData(Type(), Tier() - 1);
    return lower != nullptr ? lower->Name() : std::string();
}

// Only asks the question here; the price is spent in the callback after the player agrees. The
// lower skin is checked here too, so the rule does not rest on the cell's button block.
void ShopPopupSkinTabCellData::Purchase() const {
    if (m_hero == nullptr || NeedsLowerSkin()) {
        return;
    }
    const game::ZrResource price = game::CommonHeader::Products().GetEvolutionSkinPrice(Tier());
    const ProductTypes product = ProductType();
    const int32_t type = Type();
    const int32_t tier = Tier();
    // Plain values are captured instead of this, because a Refresh of the tab destroys the cell
    // data and the question may outlive it. The hero is made afresh from type and tier for the
    // same reason.
    auto buy = [price, product, type, tier] {
        std::shared_ptr<game::HeroBase> hero = game::HeroBase::Make(type, tier);
        if (hero == nullptr) {
            return;
        }
        // Spend first, then evolve, then refresh: the tab, the resource display and the store
        // cells read the state left by the two steps before them.
        price.Clone().Consume();
        game::UnitModel::Instance().EvolutionHero(*hero, game::PackageApplyModel::ToEvolutionStep(product));
        game::ShopPort::Current().UpdateCurrentTab();
        game::MainMenuPort::Current().UpdateResource();
        game::PurchaseLinks::Links().updateStoreUpgradeCells();
    };
    AskWithPricePopup::Show(framework::TextManager::Get("AskPurchaseSkin"), price, buy, false);
}

// The payload names both type and tier, since one product such as IAPSkin2 covers the tier B skins
// of all hero types.
void ShopPopupSkinTabCellData::PurchaseIAP() const {
    if (m_hero == nullptr || NeedsLowerSkin()) {
        return;
    }
    game::PurchaseFlow::Buy(ProductType(), game::PackageModel::MakeHeroSkinPackagePayload(Type(), Tier()));
}

void ShopPopupSkinTabCell::UpdateData() {
    if (m_data == nullptr || m_data->Hero() == nullptr) {
        return;
    }
    const int32_t tier = m_data->Tier();
    EventPanel->SetActive(m_data->ProductType() == ProductTypes::IAPSkinEvent);
    // Asking for From and To here remakes any figure that has left the unit grid, so both pointers
    // are current for the placing below.
    const std::array<std::pair<game::HeroUnitViewPort*, engine::TextureWidget*>, 2> figures = {
        {{m_data->From(), FromView.Get()}, {m_data->To(), ToView.Get()}}};
    for (size_t i = 0; i < figures.size(); ++i) {
        auto [figure, texture] = figures[i];
        // Each row takes two neighbouring cells of the unit grid: row 3 puts the before figure in
        // cell 6 and the after figure in cell 7. Using CellIndex alone would make neighbouring
        // rows share cells.
        if (figure != nullptr && PlaceShopFigure(figure, texture, 2 * CellIndex + static_cast<int>(i))) {
            Pose(*figure);
            figure->PetVisible(false);
        }
    }
    Tier->SetSpriteName(game::UnitModel::TierSprite(tier) + "_1");
    HeroName->SetText(m_data->Name());
    IAPPrice->SetText(MoneyPriceText(m_data->ProductType()));
    Price->SetText(m_data->Price());
    PerformanceDesc->SetText(TierText(kPerformanceDescs, tier));
    // The same answer drives the notice, the button block and the text. The text is set only when
    // blocked, as the hidden label's old content does no harm in a reused cell.
    const bool blocked = m_data->NeedsLowerSkin();
    NeedLowerSkin->SetActive(blocked);
    ButtonBlock->SetActive(blocked);
    if (blocked) {
        NeedLowerSkinLabel->SetText(TierText(kNeedSkinDescs, tier, {m_data->LowerHeroName()}));
    }
}

void ShopPopupSkinTabCell::OnTouchPurchase() {
    if (m_data != nullptr) {
        m_data->Purchase();
    }
}

void ShopPopupSkinTabCell::OnTouchIAPPurchase() {
    if (m_data != nullptr) {
        m_data->PurchaseIAP();
    }
}

// Looks for a skin that can be bought now, so a hero whose lower tier still lacks its skin does
// not count. With C at step 0, a B hero is passed over here although Refresh may list it as
// blocked.
bool ShopPopupSkinTab::HasSkinsForTier(int32_t tier) {
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        if (game::HeroStoreStatus::IsPurchased(type) && Evolution(type, tier) <= kStep0 &&
            (tier == kTierC || Evolution(type, tier - 1) == kStep1)) {
            return true;
        }
    }
    return false;
}

// Searches upward from C, which matches the order in which skins become available, and falls back
// to C so the caller has a valid tier to show.
int32_t ShopPopupSkinTab::FindMinumumTierForPurchase() {
    for (int32_t tier = kTierC; tier <= kTierA; ++tier) {
        if (HasSkinsForTier(tier)) {
            return tier;
        }
    }
    return kTierC;
}

void ShopPopupSkinTab::Setup() {
    if (Grid) {
        Grid->InitData(nullptr);
    }
}

void ShopPopupSkinTab::Show(int32_t tier) {
    StartUnitJob();
    gameObject()->SetActive(true);
    Refresh(tier);
}

void ShopPopupSkinTab::Refresh(int32_t tier) {
    // The flag is stored before the three are read back below, so the mark of the tier just opened
    // goes out in this same call.
    if (tier == kTierA) {
        game::CommonStatus::SetHeroSkinNotiA(true);
    } else if (tier == kTierB) {
        game::CommonStatus::SetHeroSkinNotiB(true);
    } else if (tier == kTierC) {
        game::CommonStatus::SetHeroSkinNotiC(true);
    }
    const bool c = game::CommonStatus::HeroSkinNotiC();
    const bool b = game::CommonStatus::HeroSkinNotiB();
    const bool a = game::CommonStatus::HeroSkinNotiA();
    for (auto [mark, seen] :
         {std::pair{HeroSkinNotiC.Get(), c}, {HeroSkinNotiB.Get(), b}, {HeroSkinNotiA.Get(), a}}) {
        if (mark != nullptr) {
            mark->SetActive(!seen);
        }
    }
    // The notice on the shop's own tab button covers the three tiers together, so it goes only
    // once each of them has been looked at.
    if (c && b && a) {
        HideShopSkinNotice();
    }
    m_currentTier = tier;
    EmptyGrid(Grid.Get());
    m_items.clear();
    for (int32_t type = 0; type < game::NumberOfHeroTypes; ++type) {
        // Takes opened heroes still at step 0 and leaves the lower tier unchecked on purpose of
        // the cell, which shows such rows with their buttons blocked.
        if (game::HeroStoreStatus::IsPurchased(type, tier) && Evolution(type, tier) == kStep0) {
            m_items.push_back(std::make_unique<ShopPopupSkinTabCellData>(type, tier));
            if (Grid) {
                Grid->AddItem(m_items.back().get(), false);
            }
        }
    }
    if (Grid) {
        Grid->UpdateAllCellBound();
    }
    ShowOnly(Grid.Get(), NoItems.Get(), !m_items.empty());
}

}  // namespace ui
