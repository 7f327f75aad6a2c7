#pragma once
// The shop: gem bundles, items, hero packages by tier, hero skins by tier and packages in five
// tabs, one shown at a time. It opens on a chosen tab (every close sets the next opening back to
// the gem tab), keeps the skin tier across openings and picks the first hero package tier with
// a hero to sell at each start. While it is open the main menu is off. Opened over the hero
// store upgrade popup it moves the unit grid's cells on by one state and moves them back after
// it has closed; opened elsewhere it ends the grid's job after it has closed.

#include <array>
#include <cstdint>

#include "engine/scene/game_object.h"
#include "ui/popup/popup_base.h"
#include "ui/widgets/zr_toggle.h"

namespace ui {

class ShopPopupIAPTab;
class ShopPopupItemTab;
class ShopPopupHeroProductTab;
class ShopPopupPackageTab;
class ShopPopupSkinTab;

class ShopPopup : public PopupBase {
public:
    enum class TabType : int32_t { IAP = 0, Items = 1, Heros = 2, Skin = 3, Package = 4, NumberOfTab = 5 };
    static constexpr int32_t kHeroPackageTiers = 4;  // B, A, S, SS
    static constexpr int32_t kSkinTiers = 3;         // C, B, A
    // Below this width-to-height ratio the background's left edge moves in.
    static constexpr float kNarrowScreen = 1.6f;

    // The tab the next opening shows; every close sets it back to the gem tab.
    static inline TabType m_startingTab = TabType::IAP;
    // The hero package tier shown (1..4), chosen anew at each start.
    static inline int32_t selectedTier = 1;
    // The skin tier shown (0..2), kept across openings.
    static inline int32_t selectedTierForSkin = 0;

    // The choices back at their first values (a new UI root: a new run).
    static void ResetChoices();

    static ShopPopup* Instance() { return s_instance.Get(); }
    static bool IsShowing() { return Instance() != nullptr; }
    // Opens the shop on a tab.
    static ShopPopup* Show(TabType tab);
    // Opens the shop on the skin tab at a tier (kept when that tier has a skin to sell).
    static ShopPopup* ShowSkinTab(int32_t tier);
    // The refresh after a grant: the open shop rebuilds its visible tab (moving a hero tier
    // that has nothing left); with no shop open an open character offer closes.
    static void UpdateCurrentTab();

    ShopPopupIAPTab* IAPTab = nullptr;
    ShopPopupItemTab* ItemTab = nullptr;
    ShopPopupHeroProductTab* HeroTab = nullptr;
    ShopPopupPackageTab* PackageTab = nullptr;
    ShopPopupSkinTab* SkinTab = nullptr;
    std::array<engine::Ref<ZrToggle>, 5> ToggleTabs;
    std::array<engine::Ref<ZrToggle>, kHeroPackageTiers> HeroPackageTierTabs;
    std::array<engine::Ref<ZrToggle>, kSkinTiers> HeroSkinTierTabs;
    engine::Ref<engine::GameObject> TierTab;
    engine::Ref<engine::GameObject> TierTabForSkin;
    engine::Ref<engine::GameObject> HeroSkinNoti;

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;
    void afterClose() override;

    void OnTouchTab1() { showTab(TabType::IAP); }
    void OnTouchTab2() { showTab(TabType::Items); }
    void OnTouchTab3() { showTab(TabType::Heros); }
    void OnTouchTab4() { showTab(TabType::Skin); }
    void OnTouchTab5() { showTab(TabType::Package); }
    void OnTouchTierB() { SelectHeroTier(1); }
    void OnTouchTierA() { SelectHeroTier(2); }
    void OnTouchTierS() { SelectHeroTier(3); }
    void OnTouchTierSS() { SelectHeroTier(4); }
    void OnTouchSkinTierC() { SelectSkinTier(0); }
    void OnTouchSkinTierB() { SelectSkinTier(1); }
    void OnTouchSkinTierA() { SelectSkinTier(2); }

    TabType CurrentTab() const { return m_curTab; }
    // Whether this opening moved the unit grid's cells on (opened over the hero store upgrade
    // popup).
    bool PushedUnitGrid() const { return m_pushedUnitGrid; }

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnDestroy() override;

private:
    void showTab(TabType tab);
    // Moves the unit grid's cells back when this opening moved them on, and ends the grid's job
    // unless the hero store upgrade popup still shows its figures; once.
    void ReleaseUnitGrid();
    void SelectHeroTier(int32_t tier);
    void SelectSkinTier(int32_t tier);
    void HideTabs();

    TabType m_curTab = TabType::NumberOfTab;
    bool m_pushedUnitGrid = false;
    // Nothing to give back until the popup has started.
    bool m_unitGridReleased = true;

    static inline engine::Ref<ShopPopup> s_instance;
};

}  // namespace ui
