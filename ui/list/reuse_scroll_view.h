#pragma once
// The drag scroll view under every recycling grid. It differs from the toolkit's in four ways:
// its content bounds are only what the grid supplies (the pool covers just the visible part of a
// list, so measuring the children would be wrong); `scrollLock` stops drags; a horizontal view
// can glide by itself to its end or back to its front; and any press ends such a glide.

#include "engine/ui/scroll_view.h"

namespace ui {

class UIReuseScrollView : public engine::ScrollView {
public:
    // An older form of the movement setting ((1, 0) horizontal, (0, 1) vertical, (1, 1) free,
    // else custom), converted when the view wakes.
    engine::Vector3 scale;

    // The grid's bounds for its item count: the scroll bars follow and the view comes back
    // inside them at once.
    void SetBounds(const engine::Bounds2D& bounds);
    // What was last supplied; nothing is measured.
    engine::Bounds2D GetBounds() override { return m_supplied.value_or(engine::Bounds2D{}); }
    bool ShouldMove() override;

    void Press(bool pressed) override;
    void UpdateScrollbars(bool recalculateBounds) override;

    // Glides of a horizontal row (the town's store row at the first start).
    bool CanForceMoveToEnd();
    bool CanForceMoveToFront();
    void MoveHorEnd();
    void MoveHorToFront();
    bool IsGliding() const { return m_forceMoveEnd || m_forceMoveFront; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    // One glide step; true when it moved the view this frame.
    bool Glide();
    void GlideBy(float dx);
    void EndGlide(float scroll);
    void OnScrollBarChanged();

    bool m_forceMoveEnd = false;
    bool m_forceMoveFront = false;
    bool mIgnoreCallbacks = false;
};

// On each cell: forwards the cell's touches to the recycling scroll view above it, found by
// itself unless SetScrollView fixed one.
class UIReuseDragScrollView : public engine::DragScrollView {
public:
    // An older field: moved into `scrollView` when the cell is enabled.
    engine::Ref<UIReuseScrollView> draggablePanel;

    void SetScrollView(UIReuseScrollView* scroll);
    void OnPress(bool pressed) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void FindScrollView();
    bool mAutoFind = true;
};

}  // namespace ui
