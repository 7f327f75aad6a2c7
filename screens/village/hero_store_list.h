#pragma once
// The hero store list: the village strip itself. One cell per built store, in land order, laid
// out left to right on the recycling grid of a horizontal scroll view after a header of 650
// units; each cell is 222 wide and as tall as the view. A cell shows the store's building, the
// decoration slots of its stretch of land (three front, two back, one sky), a marker when a hero
// of the store can be reinforced with pieces, and opens the store's upgrade on a tap. While the
// stores are rearranged the cells are the targets. The village walkers move in the scroll view's
// local space, where the store at land position i stands at (761 + 222 i, -434).

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/box_collider.h"
#include "engine/ui/sprite.h"
#include "framework/hooks/hook.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_grid.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace game {
class HeroStore;
}

namespace screens {

class VillageDecoCell;
class VillageDecorationCell;

// The store rearranging of the decoration editing, as the store cells reach it: the land
// position picked first (-1: none) and a tap on a store while stores are rearranged.
struct StoreRearranging {
    framework::Hook<int32_t()> workingIndex{-1};
    framework::Hook<void(int32_t)> heroStoreTouch;

    static StoreRearranging& Instance() {
        static StoreRearranging rearranging;
        return rearranging;
    }
};

class HeroStoreCellData : public ui::ReuseCellData {
public:
    int32_t Type() const;
    game::HeroStore HeroStore() const;
    std::string TowerSprite() const;
    void ShowUpgradePopup() const;
};

class HeroStoreCell : public ui::ReuseCell<HeroStoreCellData> {
public:
    static constexpr float kStoreScale = 1.2f;

    engine::Ref<engine::Sprite> StoreImage;
    engine::Ref<engine::BoxCollider> StoreCollider;
    std::vector<engine::Ref<VillageDecoCell>> FrontDeco;
    std::vector<engine::Ref<VillageDecoCell>> BackDeco;
    engine::Ref<VillageDecoCell> SkyDeco;
    // The editing look of the same slots (arrows, touch boxes, change and sell buttons).
    std::vector<engine::Ref<VillageDecorationCell>> FrontEdit;
    std::vector<engine::Ref<VillageDecorationCell>> BackEdit;
    engine::Ref<VillageDecorationCell> SkyEdit;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> TouchBox;
    engine::Ref<engine::GameObject> CanReinforce;

    using ui::ReuseCell<HeroStoreCellData>::UpdateData;
    void UpdateData() override;
    void UpdateData(ui::IReuseCellData* data) override;
    void OnTouchCell();
    void CheckPieceIsEnough();
    const HeroStoreCellData* Bound() const { return m_data; }

private:
    void StoreFitting();
    void SetEditingMode();
};

class HeroStoreViewController : public engine::Behaviour {
public:
    static constexpr float kStoreSpotY = -434.0f;

    static HeroStoreViewController* Instance() { return m_instance.Get(); }

    engine::Ref<ui::UIReuseScrollView> ScrollView;
    engine::Ref<ui::UIReuseGrid> Grid;
    engine::Ref<engine::Widget> Header;
    engine::Ref<engine::GameObject> ScrollLocked;
    engine::Ref<engine::GameObject> ScrollUnLocked;
    // Where the walkers' figures stand: the scroll view's own space.
    engine::Ref<engine::Transform> Walkers;
    // Makes one cell object for the grid.
    ui::UIReuseGrid::CreateFunction MakeCell;

    bool ScrollLock() const { return m_scrollLock; }

    void Initialize();
    void UpdateAllCellData();
    static void UpdateAllCell();
    void UpdateCell(int32_t type);
    void SetCell(int32_t type, HeroStoreCell* cell);
    HeroStoreCell* CellOf(int32_t type) const;
    engine::Vector3 GetPosition(int32_t type) const;
    // The spot in front of the store at a land position.
    engine::Vector3 PositionOfSlot(int32_t slot) const;
    void ScrollLockChanged();
    void SetScrollLock(bool locked);
    static void CheckPieceIsEnough();
    void UpdateLandScale();
    engine::Transform* WalkerLayer() const { return Walkers.Get(); }
    int32_t ItemCount() const { return static_cast<int32_t>(m_items.size()); }

protected:
    void OnDestroy() override;

private:
    void ApplyScrollLock();

    static inline engine::Ref<HeroStoreViewController> m_instance;

    std::array<engine::Ref<HeroStoreCell>, 13> m_cells{};
    std::vector<std::unique_ptr<HeroStoreCellData>> m_items;
    bool m_scrollLock = false;
};

}  // namespace screens
