/*
 * Runs the shop window: it opens on a chosen tab, shows one tab at a time, and refreshes the open
 * one after a purchase. Show and ShowSkinTab store the choice in static fields before the popup is
 * created, and StartPopup reads them, sets up the five tabs and calls showTab. The selected tiers
 * are static too, so they outlast a single window and UpdateCurrentTab can move them on. The unit
 * grid is shared with other popups, so its state is pushed before the first figure is placed and
 * handed back once, on closing or destruction.
 */
#include "ui/popups/shop_popup.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/render/screen.h"
#include "engine/routines/waits.h"
#include "engine/skeleton/skeleton_drawing.h"
#include "engine/ui/sprite.h"
#include "game/core/common_status.h"
#include "game/ports/main_menu_port.h"
#include "game/progression/ads/interstitial_manager.h"
#include "ui/popup/dialog_layout.h"
#include "ui/popup/popup_manager.h"
#include "ui/popup/popup_registry.h"
#include "ui/popups/character_offer_popup.h"
#include "ui/popups/shop_hero_tabs.h"
#include "ui/popups/shop_popup_layout.h"
#include "ui/popups/shop_product_tabs.h"
#include "ui/popups/shop_unit_figure.h"
#include "ui/render/unit_render_texture.h"

namespace ui {

namespace {

using TabType = ShopPopup::TabType;

// Package tiers start at B, so a toggle's index is the tier less this: B (1) is toggle 0 and SS
// (4) is toggle 3. The skin toggles start at C and use the tier itself.
constexpr int32_t kFirstHeroTier = 1;  // B
constexpr float kNarrowLeftInset = 10.0f;
constexpr int32_t kBannerType = 0;

// The hero store upgrade popup is on the stack (its store's figures take the grid's first cells).
bool StoreUpgradePopupOpen() {
    PopupManager* manager = PopupManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    const std::string_view name = PopupTypeName(ZrPopupType::HeroStoreUpgradePopup);
    for (engine::GameObject* popup : manager->Popups()) {
        if (popup != nullptr && popup->Name() == name) {
            return true;
        }
    }
    return false;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SwitchOn(const engine::Ref<ZrToggle>& toggle) {
    if (toggle) {
        toggle->Set(true, false);
    }
}

// An index outside the array switches nothing, so a tier or tab without a toggle leaves the row as
// it was.
template <typename Array>
void SwitchOn(const Array& toggles, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < toggles.size()) {
        SwitchOn(toggles[static_cast<size_t>(index)]);
    }
}

}  // namespace

void ShopPopup::ResetChoices() {
    m_startingTab = TabType::IAP;
    selectedTier = kFirstHeroTier;
    selectedTierForSkin = 0;
}

ShopPopup* ShopPopup::Show(TabType tab) {
    m_startingTab = tab;
    return PopupManager::Create<ShopPopup>(ZrPopupType::ShopPopup);
}

// The tier is a wish: StartPopup replaces it when that tier has no skin that can be bought now.
ShopPopup* ShopPopup::ShowSkinTab(int32_t tier) {
    m_startingTab = TabType::Skin;
    selectedTierForSkin = tier;
    return PopupManager::Create<ShopPopup>(ZrPopupType::ShopPopup);
}

void ShopPopup::InitializePopup() {
    PopupBase::InitializePopup();
    // Both sides are cast before dividing, since whole numbers would drop the fraction: 1024 by
    // 768 must give 1.33, not 1.
    const float ratio =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (ratio < kNarrowScreen && BackgroundObject) {
        if (auto* background = BackgroundObject->GetComponent<engine::Sprite>()) {
            background->leftAnchor.relative = 0;
            background->leftAnchor.absolute = kNarrowLeftInset;
        }
    }
}

void ShopPopup::StartPopup() {
    engine::SkeletonAtlas(dialog::kTownAtlas);  // the notice marks and arrows; loads once and stays
    s_instance = this;
    // The package tier is searched anew at each opening, while the skin tier is kept as long as it
    // still has something to sell.
    selectedTier = ShopPopupHeroProductTab::FindMinumumTierForPurchase();
    if (!ShopPopupSkinTab::HasSkinsForTier(selectedTierForSkin)) {
        selectedTierForSkin = ShopPopupSkinTab::FindMinumumTierForPurchase();
    }
    SwitchOn(HeroPackageTierTabs, selectedTier - kFirstHeroTier);
    SwitchOn(HeroSkinTierTabs, selectedTierForSkin);
    PopupBase::StartPopup();
    m_unitGridReleased = false;
    SetActive(TierTabForSkin, false);
    // The push has to come before showTab, because the hero and skin tabs start their unit job
    // there. m_pushedUnitGrid remembers it, so that only an opening that pushed will pop.
    if (StoreUpgradePopupOpen()) {
        if (UnitRenderTexture* units = UnitRenderTexture::Instance()) {
            units->PushState();
            m_pushedUnitGrid = true;
        }
    }
    IAPTab->Setup();
    ItemTab->Setup();
    HeroTab->Setup();
    PackageTab->Setup();
    SkinTab->Setup();
    SwitchOn(ToggleTabs, static_cast<int32_t>(m_startingTab));
    showTab(m_startingTab);
    game::MainMenuPort::Current().SetEnabled(false);
    SetActive(TierTab, false);
    game::BannerManager::Show(kBannerType);
    SetActive(HeroSkinNoti, !(game::CommonStatus::HeroSkinNotiC() && game::CommonStatus::HeroSkinNotiB()));
}

void ShopPopup::HideTabs() {
    for (engine::Behaviour* tab :
         std::initializer_list<engine::Behaviour*>{IAPTab, ItemTab, HeroTab, PackageTab, SkinTab}) {
        tab->gameObject()->SetActive(false);
    }
    SetActive(TierTab, false);
    SetActive(TierTabForSkin, false);
}

// Choosing the open tab again does nothing, so its list is not rebuilt; UpdateCurrentTab is the
// way to redraw it. Otherwise all tabs and both tier rows are hidden first, and each case turns on
// just what it needs.
void ShopPopup::showTab(TabType tab) {
    if (tab == m_curTab) {
        return;
    }
    m_curTab = tab;
    HideTabs();
    switch (tab) {
        case TabType::IAP:
            IAPTab->Show();
            break;
        case TabType::Items:
            ItemTab->Show();
            break;
        case TabType::Heros:
            HeroTab->Show(selectedTier);
            SetActive(TierTab, true);
            break;
        case TabType::Skin:
            SkinTab->Show(selectedTierForSkin);
            SetActive(TierTabForSkin, true);
            break;
        case TabType::Package:
            PackageTab->Show();
            break;
        case TabType::NumberOfTab:
            break;
    }
}

void ShopPopup::SelectHeroTier(int32_t tier) {
    if (tier == selectedTier) {
        return;
    }
    selectedTier = tier;
    HeroTab->Refresh(selectedTier);
}

// Goes through Show rather than Refresh, so the unit job is started again as well as the list
// rebuilt.
void ShopPopup::SelectSkinTier(int32_t tier) {
    if (tier == selectedTierForSkin) {
        return;
    }
    selectedTierForSkin = tier;
    SkinTab->Show(selectedTierForSkin);
}

// Works without a shop window too: a purchase can also come from the character offer, which is
// then closed instead of refreshed.
void ShopPopup::UpdateCurrentTab() {
    ShopPopup* shop = Instance();
    if (shop == nullptr) {
        if (CharacterOfferPopup* offer = CharacterOfferPopup::Instance()) {
            offer->ClosePopup();
        }
        return;
    }
    switch (shop->m_curTab) {
        case TabType::IAP:
            shop->IAPTab->Refresh();
            break;
        case TabType::Items:
            shop->ItemTab->Refresh();
            break;
        case TabType::Package:
            shop->PackageTab->Refresh();
            break;
        case TabType::Heros:
            // Buying the last hero of a tier would leave an empty list, so the shop moves to the
            // first tier that still sells one. If B is sold out and A is not, the tier becomes 2
            // and toggle 1 is switched on.
            if (!ShopPopupHeroProductTab::HasHerosForTier(selectedTier)) {
                const int32_t tier = ShopPopupHeroProductTab::FindMinumumTierForPurchase();
                if (tier != selectedTier) {
                    SwitchOn(shop->HeroPackageTierTabs, tier - kFirstHeroTier);
                }
                selectedTier = tier;
            }
            shop->HeroTab->Refresh(selectedTier);
            break;
        case TabType::Skin:
            // A skin just bought may have been the tier's last one for sale, so the tier is chosen
            // again before the toggle and the list are brought up to date.
            if (!ShopPopupSkinTab::HasSkinsForTier(selectedTierForSkin)) {
                selectedTierForSkin = ShopPopupSkinTab::FindMinumumTierForPurchase();
            }
            SwitchOn(shop->HeroSkinTierTabs, selectedTierForSkin);
            shop->SkinTab->Refresh(selectedTierForSkin);
            break;
        case TabType::NumberOfTab:
            break;
    }
}

// The guard keeps a second call from repeating the steps below. The unit grid is left alone here
// and released in afterClose, so the figures stay while the window is closing.
void ShopPopup::ClosePopup() {
    if (IsClosing()) {
        return;
    }
    PopupBase::ClosePopup();
    // Cleared only if it still names this window, so a shop opened since then is not forgotten.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
    game::MainMenuPort::Current().SetEnabled(true);
    m_startingTab = TabType::IAP;
    game::BannerManager::Hide(kBannerType);
}

void ShopPopup::afterClose() {
    // The base destroys the popup; the grid is seen to first.
    ReleaseUnitGrid();
    PopupBase::afterClose();
}

// Covers a window destroyed without passing through afterClose; after a normal close the release
// below finds its flag set and returns.
void ShopPopup::OnDestroy() {
    ReleaseUnitGrid();
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

// Reached from both afterClose and OnDestroy, so the flag lets it run once per opening. A second
// PopState would take away a state that this window did not push.
void ShopPopup::ReleaseUnitGrid() {
    if (m_unitGridReleased) {
        return;
    }
    m_unitGridReleased = true;
    UnitRenderTexture* units = UnitRenderTexture::Instance();
    if (units == nullptr) {
        return;
    }
    // Ending the job gives back this opening's figures only; the popup below keeps its own.
    units->EndJob(kShopUnitJob);
    // Popped after the job has ended, the reverse of the order in StartPopup, where the push comes
    // before the job.
    if (m_pushedUnitGrid) {
        units->PopState();
    }
}

void ShopPopup::BuildTemplate(engine::GameObject& root) {
    shop_layout::BuildShopPopup(root);
}

namespace {

void RegisterParts() {
    shop_layout::RegisterCellTemplates();
}

void ShowTabSample(TabType tab) {
    ShopPopup::Show(tab);
}

// No caller opens the shop on the hero package tab: its button is touched once the shop is up.
engine::Routine TouchHeroTabSoon(engine::Ref<ShopPopup> shop) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (shop) {
        shop->ToggleTabs[static_cast<size_t>(TabType::Heros)]->Set(true, false);
        shop->OnTouchTab3();
    }
}

void ShowHeroTabSample() {
    if (ShopPopup* shop = ShopPopup::Show(TabType::IAP)) {
        shop->StartRoutine(TouchHeroTabSoon(engine::Ref<ShopPopup>(shop)));
    }
}

// Registers the popup's kind, cell templates, builder and named samples when the program's static
// objects are set up. Four samples open their tab directly; the hero one goes through the routine
// above.
const PopupRegistration kRegistration{
    {.kind = ZrPopupType::ShopPopup,
     .parts = &RegisterParts,
     .samples = {{"shop-gems", [] { ShowTabSample(TabType::IAP); }},
                 {"shop-items", [] { ShowTabSample(TabType::Items); }},
                 {"shop-heroes", &ShowHeroTabSample},
                 {"shop-skins", [] { ShowTabSample(TabType::Skin); }},
                 {"shop-packages", [] { ShowTabSample(TabType::Package); }}},
     .build = &ShopPopup::BuildTemplate}};

}  // namespace

}  // namespace ui
