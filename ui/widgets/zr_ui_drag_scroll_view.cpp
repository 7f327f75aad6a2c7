/*
 * Forwards touch events to a scroll view and keeps track of which one that is. scrollView is the
 * current target, mScroll the one last settled on, and mAutoFind says whether the target follows
 * the nearest parent.
 */
#include "ui/widgets/zr_ui_drag_scroll_view.h"

namespace ui {

void ZrUIDragScrollView::OnEnable() {
    if (!scrollView && draggablePanel) {
        scrollView = draggablePanel;
        draggablePanel = nullptr;
    }
    if (mStarted && (mAutoFind || !mScroll)) {
        FindScrollView();
    }
}

void ZrUIDragScrollView::Start() {
    mStarted = true;
    FindScrollView();
}

void ZrUIDragScrollView::FindScrollView() {
    engine::ScrollView* nearest = GetComponentInParent<engine::ScrollView>();
    // A given view that is not the nearest parent is kept while mAutoFind is off.
    if (!scrollView || (mAutoFind && nearest != scrollView.Get())) {
        scrollView = nearest;
        mAutoFind = true;
    } else if (scrollView.Get() == nearest) {
        mAutoFind = true;
    }
    mScroll = scrollView;
}

void ZrUIDragScrollView::OnDisable() {
    // Ends a press still in progress, as the scroll view would otherwise stay held; the cleared
    // mScroll makes the next OnEnable search again.
    if (mPressed && mScroll) {
        mScroll->Press(false);
        mScroll = nullptr;
    }
}

void ZrUIDragScrollView::OnPress(bool pressed) {
    mPressed = pressed;
    // A difference means scrollView was assigned from outside, so that choice stops the automatic
    // search.
    if (mAutoFind && mScroll != scrollView) {
        mScroll = scrollView;
        mAutoFind = false;
    }
    if (scrollView && IsActiveAndEnabled()) {
        scrollView->Press(pressed);
        if (!pressed && mAutoFind) {
            scrollView = GetComponentInParent<engine::ScrollView>();
            mScroll = scrollView;
        }
    }
}

void ZrUIDragScrollView::OnDrag(const engine::DragInfo& drag) {
    if (scrollView && IsActiveAndEnabled()) {
        if (DragEventDelegate) {
            DragEventDelegate();
        }
        scrollView->Drag(drag);
    }
}

void ZrUIDragScrollView::OnScroll(float delta) {
    if (scrollView && IsActiveAndEnabled()) {
        scrollView->Scroll(delta);
    }
}

}  // namespace ui
