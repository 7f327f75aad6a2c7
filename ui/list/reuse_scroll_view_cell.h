#pragma once
// A cell of a recycling grid: one pooled UI object, re-bound to whichever item scrolls under it.
// Popups derive their cells (named ...Cell) from ReuseCell<their item class> and implement only
// UpdateData(), reading m_data.

#include "engine/scene/behaviour.h"
#include "ui/list/reuse_cell_data.h"

namespace ui {

class UIReuseGrid;

class UIReuseScrollViewCell : public engine::Behaviour {
public:
    // The pool slot of a single-line grid (0 in a grid with columns); render grid cell numbers
    // come from it, so no two cells of a list share one.
    int CellIndex = 0;
    engine::Ref<UIReuseGrid> ParentGrid;

    // The bound item, or none.
    virtual IReuseCellData* Data() const = 0;
    virtual void Clear() = 0;
    // Redraws from the bound item.
    virtual void UpdateData() = 0;
    // Binds the item, then redraws.
    virtual void UpdateData(IReuseCellData* CellData) = 0;
};

template <typename T>
class ReuseCell : public UIReuseScrollViewCell {
public:
    using UIReuseScrollViewCell::UpdateData;

    IReuseCellData* Data() const override { return m_data; }
    void Clear() override { m_data = nullptr; }
    // An item of another class binds as none; UpdateData() then sees none.
    void UpdateData(IReuseCellData* CellData) override {
        m_data = dynamic_cast<T*>(CellData);
        UpdateData();
    }

protected:
    T* m_data = nullptr;
};

}  // namespace ui
