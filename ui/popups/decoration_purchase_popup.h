#pragma once
// The decoration shop: front, back and sky decorations (the village's three layers), road
// styles and dungeon decorations in five tabs. Buying a front, back or sky decoration hides the
// shop and hands the row to the village's placing mode, which shows the shop again when the
// mode ends. While the tutorial asks for a first decoration of each layer, the shop cannot be
// closed, its tabs and page skips do not react and the chosen layer's list stands still.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/box_collider.h"
#include "ui/list/reuse_grid.h"
#include "ui/popup/singleton_popup_base.h"
#include "ui/widgets/zr_toggle.h"

namespace game {
class DecorationData;
}

namespace ui {

class DecorationPurchasePopupCellDecoData;
class DecorationPurchasePopupRoadCellData;
class DecorationPurchasePopupDungeonCellData;

// The list of one decoration layer: its rows two to a cell, filled the first time it shows.
class DecorationPurchasePopupScrollView {
public:
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<UIReuseGrid> Grid;

    void Initialize(game::DecorationData* data);
    // Fills the list the first time, shows it, and moves it to a position below 0.
    void Show(float position);
    void Hide();
    float ScrollPosition() const;
    // Moves the list by pages of its width, stopping at either end.
    void Skip(float pages);
    void SetScrollLock(bool locked);
    bool IsPrepared() const { return m_bIsPrepared; }

private:
    bool m_bIsPrepared = false;
    game::DecorationData* m_data = nullptr;
    std::vector<std::unique_ptr<DecorationPurchasePopupCellDecoData>> m_items;
};

class DecorationPurchasePopupRoadScrollView {
public:
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<UIReuseGrid> Grid;

    void Initialize();
    void Show();
    void Hide();

private:
    bool m_bIsPrepared = false;
    std::vector<std::unique_ptr<DecorationPurchasePopupRoadCellData>> m_items;
};

class DecorationPurchasePopup : public SingletonPopupBase<DecorationPurchasePopup> {
public:
    enum class Tabs : int32_t { Front = 0, Back = 1, Sky = 2, Road = 3, DungeonDeco = 4, NumberOfTabs = 5 };
    static constexpr int32_t kDungeonDecorations = 14;

    // The front, back and sky list positions, kept across openings for the whole run.
    static inline std::array<float, 3> LastScrollPositions{0, 0, 0};

    DecorationPurchasePopupScrollView Front;
    DecorationPurchasePopupScrollView Back;
    DecorationPurchasePopupScrollView Sky;
    DecorationPurchasePopupRoadScrollView Road;
    engine::Ref<engine::GameObject> DungeonDecoScrollView;
    engine::Ref<UIReuseGrid> DungeonDecoGrid;
    std::array<engine::Ref<ZrToggle>, 5> TabToggles;
    engine::Ref<engine::Widget> CloseButton;
    std::vector<engine::Ref<engine::BoxCollider>> TopScrollButtons;
    bool CanClosePopup = false;

    // Shows or hides the open shop together with the popup manager's touch blocker (while the
    // village places a decoration) and applies the tutorial's tab set-up again.
    static void SetVisible(bool show);
    // The open shop's dungeon rows rebound (a grant changed them).
    static void RefreshDungeonCells();

    void InitializePopup() override;
    void StartPopup() override;
    void ClosePopup() override;

    void OnTouchTab1() { OpenTab(Tabs::Front); }
    void OnTouchTab2() { OpenTab(Tabs::Back); }
    void OnTouchTab3() { OpenTab(Tabs::Sky); }
    void OnTouchTab4() { OpenTab(Tabs::Road); }
    void OnTouchTab5() { OpenTab(Tabs::DungeonDeco); }
    void SkipLeft1() { Skip(4); }
    void SkipLeft2() { Skip(2); }
    void SkipRight1() { Skip(-2); }
    void SkipRight2() { Skip(-4); }

    Tabs CurrentTab() const { return m_curTab; }
    DecorationPurchasePopupScrollView* LayerList(Tabs tab);

    // The object template, registered under the popup's kind.
    static void BuildTemplate(engine::GameObject& root);

private:
    void OpenTab(Tabs tab);
    void HideAll();
    void Skip(float pages);
    void ApplyTutorialTabs();

    bool m_bDungeonDecoGridInitialized = false;
    Tabs m_curTab = Tabs::NumberOfTabs;
    std::vector<std::unique_ptr<DecorationPurchasePopupDungeonCellData>> m_dungeonItems;
};

}  // namespace ui
