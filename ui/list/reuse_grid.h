#pragma once
// The recycling list grid under every list of a popup: a fixed pool of cells laid over a clipped
// UIReuseScrollView and re-bound to the items under the visible window as the view scrolls, so a
// list of any length costs only the cells that fit the view plus three lines. The view's
// movement picks the layout: a vertical list of one column, a vertical grid of m_Column columns,
// or a horizontal row. An optional header sits before the first item and a footer after the last.
//
// A popup fills it once (InitData, AddItem(item, false) per item, UpdateAllCellBound) and calls
// UpdateAllCellData when the items' contents change. The grid holds the items, the popup owns them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "ui/list/reuse_cell_data.h"
#include "ui/list/reuse_scroll_view.h"
#include "ui/list/reuse_scroll_view_cell.h"

namespace ui {

class UIReuseGrid : public engine::Behaviour {
public:
    // Makes a new cell object (instead of the cell template).
    using CreateFunction = std::function<engine::GameObject*()>;

    // Set by the popup's template.
    engine::Ref<UIReuseScrollView> m_ReuseScrollView;
    std::string m_ScrollViewTemplate;  // object template path of one cell (a cell component and a widget)
    engine::Ref<engine::GameObject> m_header;
    engine::Ref<engine::GameObject> m_footer;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_InitCreateData = false;
    int m_Column = 1;
    // The view whose position the grid follows; the reuse view when unset.
    engine::Ref<UIReuseScrollView> m_ScrollView;

    void InitData(CreateFunction function);
    void AddItem(IReuseCellData* ListData, bool Update);
    void RemoveItem(IReuseCellData* ListData, bool Update);
    void ClearItem(bool Update);
    // Bounds for the item count, header and footer measured again, every visible cell re-bound.
    void UpdateAllCellBound();
    // Every active cell redraws from its item.
    void UpdateAllCellData();
    // Places and binds the cells for the current scroll offset.
    void Validate(bool RefreshAll);

    int Count() const { return m_listData ? static_cast<int>(m_listData->size()) : 0; }
    int MaxCellData() const { return Count(); }
    IReuseCellData* GetCellData(int index) const;
    UIReuseScrollViewCell* GetCell(int index) const;
    bool IsInit() const { return !m_cellList.empty(); }
    int PoolSize() const { return static_cast<int>(m_cellList.size()); }
    int MaxLine() const { return m_maxLine; }
    const engine::Vector3& DefaultPosition() const { return defaultPos; }

    // Runs the action on every active cell as a T.
    template <typename T>
    void IterateAction(const std::function<void(T&)>& action);

    bool HideAllCells() const { return m_bHideAllCells; }
    void SetHideAllCells(bool hide);

    // Single-line grids: new cell size and pool for a panel of that size.
    void ResizeCellSize(int Width, int Height, int panelWidth, int panelHeight);
    engine::Vector3 getCellPosition(int index) const;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsVertical() const;
    bool HasColumns() const { return m_Column >= 2; }
    engine::ScrollView::Movement Movement() const;
    engine::Panel* ClipPanel() const;
    // The cell size along the scroll; the grid divides by it.
    int LineSize() const { return IsVertical() ? m_cellHeight : m_cellWidth; }
    bool CheckLineSize() const;
    int LinesFor(int panelWidth, int panelHeight) const;

    void Reposition();
    void CreatePool();
    engine::GameObject* NewCellObject();
    UIReuseScrollViewCell* CreateLineCell(int slot);
    void SizeCell(UIReuseScrollViewCell* cell, int width, int height);
    void UpdateBounds(int lines);
    void PlaceFooter();

    void LayOutList(bool refreshAll);
    void LayOutColumns(bool refreshAll);
    void LayOutRow(bool refreshAll);
    void DeactivateAll();
    void Bind(UIReuseScrollViewCell& cell, int item, bool refreshAll);

    engine::Vector2 m_headerSize;
    engine::Vector2 m_footerSize;
    int m_maxLine = 0;
    std::vector<engine::Ref<UIReuseScrollViewCell>> m_cellList;
    float lastPos = -1;
    std::unique_ptr<std::vector<IReuseCellData*>> m_listData;
    engine::Vector3 defaultPos;
    bool m_bInitDefaultPosition = false;
    bool m_bHideAllCells = false;
    CreateFunction create_fn;
};

template <typename T>
void UIReuseGrid::IterateAction(const std::function<void(T&)>& action) {
    for (const engine::Ref<UIReuseScrollViewCell>& ref : m_cellList) {
        UIReuseScrollViewCell* cell = ref.Get();
        if (cell == nullptr || !cell->gameObject()->ActiveSelf()) {
            continue;
        }
        if (T* t = dynamic_cast<T*>(cell)) {
            action(*t);
        } else {
            engine::Log::Error("UIReuseGrid: cell {} is not of the class asked for",
                               cell->gameObject()->Name());
        }
    }
}

}  // namespace ui
