#pragma once
// The render grid of unit views (heroes, the captain): 7 x 4 cells. Each popup runs its own job
// on it; the shop opened over the hero store upgrade also pushes the cell numbers on by 10, so
// both lists show at once.

#include "ui/render/render_grid.h"

namespace ui {

class UnitRenderTexture : public RenderGridOf<UnitRenderTexture, 7, 4, RenderGrid::Standing::OnCellBottom> {
public:
    static constexpr const char* kName = "UnitRenderTexture";
    static constexpr int kWidth = 1120;  // 160 a column
    static constexpr int kHeight = 1024;
    static constexpr int kStateStep = 10;

    int indexOffest = 0;
    void PushState() { indexOffest += kStateStep; }
    void PopState() { indexOffest -= kStateStep; }
    bool IsPushed() const { return indexOffest > 0; }
    // The popup below the pushed one closes first: its cells' views go back, while the popup
    // above keeps the grid drawing its own.
    void ReturnBelowState() { ReturnCells(0, indexOffest); }

protected:
    int IndexOffset() const override { return indexOffest; }
    void AfterPlaced(IReturnable& unit) override;
};

}  // namespace ui
