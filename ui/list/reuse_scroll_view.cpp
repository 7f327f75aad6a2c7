/*
 * Gates a scroll view's movement and moves it by itself along x, and keeps a cell's drag forwarder
 * pointed at its view. Supplied bounds feed the drag test, the scroll bars and the glide limits. A
 * glide request sets one of two flags; LateUpdate then steps the view each frame until the
 * remaining distance is short, and hands back to the base scrolling with a small push. Scroll bar
 * changes drive the view, except while the view itself is updating the bars.
 */
#include "ui/list/reuse_scroll_view.h"

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_bar.h"

namespace ui {

namespace {

// The glides move a fixed step a frame until less than this remains beyond the edge.
constexpr float kGlideThreshold = 100.0f;
// Pixels per frame, not per second, so glide speed follows the frame rate. Both steps are shorter
// than the threshold, so a step begun at 100 left stops short of the edge: at 80 for the end, at
// 10 for the front.
constexpr float kGlideToEndStep = -20.0f;
constexpr float kGlideToFrontStep = 90.0f;
// After a glide the view drifts on a little by a wheel-like push.
constexpr float kDriftAfterEnd = 0.25f;
constexpr float kDriftAfterFront = -1.0f;

}  // namespace

void UIReuseScrollView::Awake() {
    if (engine::Panel* panel = GetPanel(); panel != nullptr && panel->clipping == engine::Clipping::None) {
        panel->clipping = engine::Clipping::ConstrainButDontClip;
    }
    float sq = scale.x * scale.x + scale.y * scale.y + scale.z * scale.z;
    // A zero scale means the old setting was never used, and movement stays as it is. Otherwise
    // (0.5, 0) matches no exact case and becomes Custom with those factors.
    if (movement != Movement::Custom && sq > 0.001f) {
        if (scale.x == 1 && scale.y == 0) {
            movement = Movement::Horizontal;
        } else if (scale.x == 0 && scale.y == 1) {
            movement = Movement::Vertical;
        } else if (scale.x == 1 && scale.y == 1) {
            movement = Movement::Unrestricted;
        } else {
            movement = Movement::Custom;
            customMovement = {scale.x, scale.y, 0};
        }
        // Zeroed so that the conversion cannot run again over a movement set later.
        scale = {};
    }
}

void UIReuseScrollView::Start() {
    ScrollView::Start();
    // The bar's handler can outlive the view, so it holds a reference it can test instead of a
    // bare this.
    engine::Ref<UIReuseScrollView> self(this);
    for (engine::ScrollBar* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()}) {
        if (bar != nullptr) {
            bar->onChange.Add([self] {
                if (self) {
                    self->OnScrollBarChanged();
                }
            });
        }
    }
}

void UIReuseScrollView::OnScrollBarChanged() {
    if (mIgnoreCallbacks) {
        return;
    }
    engine::ScrollBar* h = horizontalScrollBar.Get();
    engine::ScrollBar* v = verticalScrollBar.Get();
    // A missing bar counts as 0, the start of its axis.
    SetDragAmount(h != nullptr ? h->Value() : 0, v != nullptr ? v->Value() : 0, false);
}

void UIReuseScrollView::UpdateScrollbars(bool recalculateBounds) {
    // Setting the bars' values can fire onChange; without the flag OnScrollBarChanged would drag
    // the view in answer to its own update.
    mIgnoreCallbacks = true;
    ScrollView::UpdateScrollbars(recalculateBounds);
    mIgnoreCallbacks = false;
}

void UIReuseScrollView::SetBounds(const engine::Bounds2D& bounds) {
    // Stored first, since the bars and the restriction both work from the bounds.
    ScrollView::SetBounds(bounds);
    UpdateScrollbars(true);
    RestrictWithinBounds(true, true, true);
}

bool UIReuseScrollView::ShouldMove() {
    if (!disableDragIfFits) {
        return true;
    }
    engine::Panel* panel = GetPanel();
    if (panel == nullptr) {
        return true;
    }
    engine::ClipRegion clip = panel->FinalClipRegion();
    // A clip size of zero falls back to the screen's. With a clip centred on 0 and 600 wide, the
    // edges are -300 and 300, so bounds reaching 500 allow a horizontal drag.
    float w = clip.w > 0 ? clip.w : static_cast<float>(engine::Screen::Width());
    float h = clip.h > 0 ? clip.h : static_cast<float>(engine::Screen::Height());
    engine::Bounds2D b = GetBounds();
    bool beyondX = b.xMin < clip.x - w * 0.5f || b.xMax > clip.x + w * 0.5f;
    bool beyondY = b.yMin < clip.y - h * 0.5f || b.yMax > clip.y + h * 0.5f;
    return (CanMoveHorizontally() && beyondX) || (CanMoveVertically() && beyondY);
}

void UIReuseScrollView::Press(bool pressed) {
    m_forceMoveEnd = false;
    m_forceMoveFront = false;
    ScrollView::Press(pressed);
}

bool UIReuseScrollView::CanForceMoveToEnd() {
    engine::Panel* panel = GetPanel();
    float panelWidth = panel != nullptr ? panel->baseClipRegion.w : 0;
    // Content still hidden past the right edge: width 1000, panel 600 and x -50 leave 350.
    return GetBounds().Width() + transform()->LocalPosition().x - panelWidth > kGlideThreshold;
}

bool UIReuseScrollView::CanForceMoveToFront() {
    return transform()->LocalPosition().x < -kGlideThreshold;
}

void UIReuseScrollView::MoveHorEnd() {
    // A refused request changes nothing, so a glide already running the other way goes on.
    if (CanForceMoveToEnd()) {
        m_forceMoveEnd = true;
        m_forceMoveFront = false;
    }
}

void UIReuseScrollView::MoveHorToFront() {
    if (CanForceMoveToFront()) {
        m_forceMoveFront = true;
        m_forceMoveEnd = false;
    }
}

void UIReuseScrollView::GlideBy(float dx) {
    MoveRelative({dx, 0, 0});
    if (restrictWithinPanel && GetPanel() != nullptr && GetPanel()->Clips()) {
        RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
    }
}

void UIReuseScrollView::EndGlide(float scroll) {
    // Leaves the view as if released and free to move, so the base update can act on the push.
    m_pressed = false;
    m_shouldMove = true;
    m_scroll = scroll;
    m_forceMoveEnd = false;
    m_forceMoveFront = false;
}

bool UIReuseScrollView::Glide() {
    engine::Panel* panel = GetPanel();
    float x = transform()->LocalPosition().x;
    if (m_forceMoveEnd) {
        float panelWidth = panel != nullptr ? panel->baseClipRegion.w : 0;
        // From 400 left, unrestricted steps of 20 run sixteen times, the last one from 100 to 80;
        // the next frame ends the glide.
        if (GetBounds().Width() - panelWidth + x >= kGlideThreshold) {
            GlideBy(kGlideToEndStep);
            return true;
        }
        EndGlide(kDriftAfterEnd);
    } else if (m_forceMoveFront) {
        // From x -400 the steps reach -310, -220, -130 and -40, where the glide ends.
        if (x <= -kGlideThreshold) {
            GlideBy(kGlideToFrontStep);
            return true;
        }
        EndGlide(kDriftAfterFront);
    }
    return false;
}

void UIReuseScrollView::LateUpdate() {
    // The base update is skipped while gliding, but runs in the very frame the glide ends, with
    // the push already set.
    if (!Glide()) {
        ScrollView::LateUpdate();
    }
}

// Forwarding the touches of cells.
void UIReuseDragScrollView::SetScrollView(UIReuseScrollView* scroll) {
    // A null view leaves the earlier target and the automatic search in force.
    if (scroll == nullptr) {
        engine::Log::Warning("scroll == null");
        return;
    }
    scrollView = scroll;
    mAutoFind = false;
}

void UIReuseDragScrollView::FindScrollView() {
    // When no parent has a view, the last known one is kept.
    if (auto* found = GetComponentInParent<UIReuseScrollView>()) {
        scrollView = found;
    }
}

void UIReuseDragScrollView::OnEnable() {
    if (draggablePanel) {
        scrollView = draggablePanel.Get();
        draggablePanel.Reset();
    }
    // Runs after the old field is taken over, so a view found among the parents wins over it.
    if (mAutoFind) {
        FindScrollView();
    }
}

void UIReuseDragScrollView::Start() {
    if (mAutoFind) {
        FindScrollView();
    }
}

void UIReuseDragScrollView::OnPress(bool pressed) {
    DragScrollView::OnPress(pressed);
    // Searched again after the release has been forwarded, so the view that got the press also
    // gets its release, even if the cell has changed parents meanwhile.
    if (!pressed && mAutoFind) {
        FindScrollView();
    }
}

}  // namespace ui
