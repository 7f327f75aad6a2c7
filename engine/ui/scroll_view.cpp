/*
 * Scrolls a panel's content by moving the panel's transform one way and its clip offset the other,
 * so the visible window stays put. Press, Drag and Scroll take input, and LateUpdate carries on
 * the momentum that Drag leaves behind. Their movement passes through MoveRelative, which also
 * refreshes the scroll bars, while RestrictWithinBounds brings content back to its limits at once
 * or through a SpringPanel. Content bounds are cached in the panel's own space, so scrolling does
 * not make them stale, but changing the content does. DragScrollView forwards touches on rows to
 * the view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/affine2d.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/spring.h"
#include "engine/ui/ui_walk.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

// Grows b to cover the widgets of this object and those below it. toPanel must already include the
// object's own transform. An inactive object hides its whole branch, while a disabled widget is
// skipped alone and its children still count.
void Measure(GameObject* object, const Affine2D& toPanel, bool& any, Bounds2D& b) {
    if (!object->ActiveSelf()) {
        return;
    }
    if (auto* widget = object->GetComponent<Widget>(); widget != nullptr && widget->Enabled()) {
        RectF r = toPanel.MapRect(widget->LocalRect());
        // The first rectangle replaces b instead of joining it, or the default bounds would be
        // counted as content.
        if (!any) {
            b = {r.x, r.y, r.XMax(), r.YMax()};
            any = true;
        } else {
            b = {std::min(b.xMin, r.x), std::min(b.yMin, r.y), std::max(b.xMax, r.XMax()),
                 std::max(b.yMax, r.YMax())};
        }
    }
    for (Transform* child : object->transform()->Children()) {
        Measure(child->gameObject(), toPanel * LocalAffine(child->gameObject()), any, b);
    }
}

float Length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

Panel* ScrollView::GetPanel() const {
    return GetComponent<Panel>();
}

Bounds2D ScrollView::GetBounds() {
    // Supplied bounds win over measured ones and are never remeasured here.
    if (m_supplied) {
        return *m_supplied;
    }
    if (!m_measured) {
        Bounds2D b;
        bool any = false;
        for (Transform* child : transform()->Children()) {
            Measure(child->gameObject(), LocalAffine(child->gameObject()), any, b);
        }
        m_measured = b;
    }
    return *m_measured;
}

// Passing nullopt goes back to measuring; the old measurement is dropped, so the next GetBounds
// walks the children again.
void ScrollView::SetBounds(std::optional<Bounds2D> bounds) {
    m_supplied = bounds;
    m_measured.reset();
}

bool ScrollView::CanMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0);
}

bool ScrollView::CanMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0);
}

// The visible area in the panel's space, less the soft border on each side when the panel clips. A
// region centred on 0 and 400 wide with a softness of 10 gives -190 to 190. Without a panel it is
// the default bounds.
Bounds2D ScrollView::ViewBounds() const {
    Panel* panel = GetPanel();
    if (panel == nullptr) {
        return {};
    }
    ClipRegion r = panel->FinalClipRegion();
    float sx = panel->Clips() ? panel->clipSoftness.x : 0;
    float sy = panel->Clips() ? panel->clipSoftness.y : 0;
    return {r.x - r.w * 0.5f + sx, r.y - r.h * 0.5f + sy, r.x + r.w * 0.5f - sx, r.y + r.h * 0.5f - sy};
}

bool ScrollView::ShouldMoveHorizontally() {
    Panel* panel = GetPanel();
    if (panel == nullptr) {
        return false;
    }
    float size = GetBounds().Width();
    if (panel->Clips()) {
        size += panel->clipSoftness.x * 2;
    }
    // Compares sizes only, not positions. Content 385 wide with a softness of 10 needs 405, which
    // exceeds a region of 400. Rounding ignores an excess of less than half a unit.
    return std::round(size - panel->baseClipRegion.w) > 0;
}

bool ScrollView::ShouldMoveVertically() {
    Panel* panel = GetPanel();
    if (panel == nullptr) {
        return false;
    }
    float size = GetBounds().Height();
    if (panel->Clips()) {
        size += panel->clipSoftness.y * 2;
    }
    return std::round(size - panel->baseClipRegion.h) > 0;
}

// Tests position as well as size: content small enough to fit still counts when it sticks out of
// the view. The half unit of slack absorbs rounding, and an axis that cannot move is ignored.
bool ScrollView::ShouldMove() {
    if (!disableDragIfFits) {
        return true;
    }
    Bounds2D b = GetBounds();
    Bounds2D view = ViewBounds();
    bool beyondX = b.xMin < view.xMin - 0.5f || b.xMax > view.xMax + 0.5f;
    bool beyondY = b.yMin < view.yMin - 0.5f || b.yMax > view.yMax + 0.5f;
    return (CanMoveHorizontally() && beyondX) || (CanMoveVertically() && beyondY);
}

Vector3 ScrollView::AxisFiltered(const Vector3& v) const {
    switch (movement) {
        case Movement::Horizontal:
            return {v.x, 0, 0};
        case Movement::Vertical:
            return {0, v.y, 0};
        case Movement::Unrestricted:
            return {v.x, v.y, 0};
        case Movement::Custom:
            // Custom movement scales each axis, so a component of 0 blocks that axis and 0.5
            // halves its speed.
            return {v.x * customMovement.x, v.y * customMovement.y, 0};
    }
    return v;
}

// The movement that would bring the content to rest, zero when it already is. For a view of 0 to
// 100, content at 20 to 200 yields -20, and content at -150 to 80 yields +20.
Vector3 ScrollView::ConstrainOffset() {
    Bounds2D b = GetBounds();
    Bounds2D view = ViewBounds();
    Vector3 offset;
    // Content wider than the view must cover it; narrower content sits at the left (and top).
    if (b.Width() > view.Width()) {
        if (b.xMin > view.xMin) {
            offset.x = view.xMin - b.xMin;
        } else if (b.xMax < view.xMax) {
            offset.x = view.xMax - b.xMax;
        }
    } else {
        offset.x = view.xMin - b.xMin;
    }
    if (b.Height() > view.Height()) {
        if (b.yMax < view.yMax) {
            offset.y = view.yMax - b.yMax;
        } else if (b.yMin > view.yMin) {
            offset.y = view.yMin - b.yMin;
        }
    } else {
        offset.y = view.yMax - b.yMax;
    }
    return offset;
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    Vector3 c = ConstrainOffset();
    if (!horizontal) {
        c.x = 0;
    }
    if (!vertical) {
        c.y = 0;
    }
    // The length is compared squared, so corrections up to about 0.32 units are left alone and
    // reported as no change.
    if (c.x * c.x + c.y * c.y <= 0.1f) {
        return false;
    }
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        Vector3 p = transform()->LocalPosition();
        // The spring's target is in whole units, so the content comes to rest without a fraction.
        SpringPanel::Begin(gameObject(), {std::round(p.x + c.x), std::round(p.y + c.y), p.z}, 13.0f);
    } else {
        MoveRelative(c);
        // An instant correction also kills the momentum, which would otherwise push the content
        // out again next frame.
        m_momentum = {};
        m_scroll = 0;
    }
    return true;
}

void ScrollView::DisableSpring() {
    if (auto* spring = GetComponent<SpringPanel>()) {
        spring->SetEnabled(false);
    }
}

void ScrollView::MoveRelative(const Vector3& relative) {
    Transform* t = transform();
    t->SetLocalPosition(t->LocalPosition() + relative);
    if (Panel* panel = GetPanel()) {
        // The opposite shift holds the window still: moving up by 30 lowers clipOffset.y by 30.
        // Code that moves the panel without this takes its window along with it.
        panel->clipOffset = {panel->clipOffset.x - relative.x, panel->clipOffset.y - relative.y,
                             panel->clipOffset.z};
    }
    // Bounds are not remeasured here, as this runs for each small movement.
    UpdateScrollbars(false);
}

void ScrollView::MoveAbsolute(const Vector3& absolute) {
    Transform* parent = transform()->Parent();
    Vector3 relative = absolute;
    if (parent != nullptr) {
        // Subtracting the converted origin removes the parent's position, leaving only its
        // rotation and scale applied to the movement.
        relative = parent->InverseTransformPoint(absolute) - parent->InverseTransformPoint(Vector3::Zero());
    }
    MoveRelative(relative);
}

void ScrollView::Press(bool pressed) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (pressed && smoothDragStart) {
        m_dragStarted = false;
    }
    // Decided at the press and kept, since Drag and LateUpdate read the stored answer and do not
    // ask again.
    m_shouldMove = ShouldMove();
    if (!m_shouldMove) {
        return;
    }
    m_pressed = pressed;
    if (pressed) {
        // A touch catches moving content: both the momentum and a running spring stop here.
        m_momentum = {};
        m_scroll = 0;
        DisableSpring();
        InvalidateBounds();
        Transform* t = transform();
        Vector3 p = t->LocalPosition();
        // The position and the clip offset are both rounded, so that they remain opposite and the
        // window does not creep.
        t->SetLocalPosition({std::nearbyint(p.x), std::nearbyint(p.y), p.z});
        if (Panel* panel = GetPanel()) {
            panel->clipOffset = {std::nearbyint(panel->clipOffset.x), std::nearbyint(panel->clipOffset.y), 0};
        }
        return;
    }
    // On release, content pulled past its end springs back. The other effects need nothing here,
    // because Drag already held them within the bounds.
    if (restrictWithinPanel && GetPanel() != nullptr && GetPanel()->Clips() &&
        dragEffect == DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
    }
    // With smoothDragStart, a press that never became a drag raises no finish event.
    if (!smoothDragStart || m_dragStarted) {
        onDragFinished.Invoke();
    }
}

void ScrollView::Drag(const DragInfo& drag) {
    if (scrollLock || !IsActiveAndEnabled() || !m_shouldMove) {
        return;
    }
    if (!m_dragStarted) {
        m_dragStarted = true;
        onDragStarted.Invoke();
    }
    // The drag in the panel's parent space, along the allowed axes.
    Vector3 world{drag.worldDelta.x, drag.worldDelta.y, 0};
    Transform* parent = transform()->Parent();
    Vector3 offset = world;
    if (parent != nullptr) {
        // World deltas of the UI camera are in root units; the parent may be scaled.
        Vector3 origin = parent->TransformPoint(Vector3::Zero());
        // The parent's origin maps back to zero, so what is left is the movement alone, in the
        // parent's units.
        offset = parent->InverseTransformPoint(origin + world) - Vector3::Zero();
    }
    offset = AxisFiltered(offset);
    Vector3 target = m_momentum + offset * (0.01f * momentumAmount);
    // Each drag moves the momentum 67% of the way to its target. With momentumAmount 100 and a
    // movement of 10, the target is 10 higher and the momentum gains 6.7. Blending smooths out
    // uneven drag events.
    m_momentum = Vector3::LerpUnclamped(m_momentum, target, 0.67f);
    Vector3 constraint = ConstrainOffset();
    // Content more than one unit past its limit on an allowed axis counts as outside.
    bool outside = std::fabs(AxisFiltered(constraint).x) > 1 || std::fabs(AxisFiltered(constraint).y) > 1;
    if (iOSDragEmulation && dragEffect == DragEffect::MomentumAndSpring && outside) {
        // Beyond the end the content follows at half speed and loses momentum, which feels like
        // stretching against a stop.
        MoveRelative(offset * 0.5f);
        m_momentum = m_momentum * 0.5f;
    } else {
        MoveRelative(offset);
    }
    if (restrictWithinPanel && GetPanel() != nullptr && GetPanel()->Clips() &&
        dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
    }
    onDragMove.Invoke();
}

void ScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || scrollWheelFactor == 0 || scrollLock) {
        return;
    }
    DisableSpring();
    m_shouldMove = ShouldMove();
    if (!m_shouldMove || m_pressed) {
        return;
    }
    // A notch moves the list at once by a fixed share of a screen's height in the panel's units
    // (the screen's virtual pixels), away from the wheel's turn, and no further than its ends.
    constexpr float kUnitsPerScreenHalf = 360.0f;
    // A delta of 0.1 with scrollWheelFactor 1 moves the content by -36 units.
    const float distance = -delta * scrollWheelFactor * kUnitsPerScreenHalf;
    m_scroll = 0;
    m_momentum = {};
    Vector3 offset;
    switch (movement) {
        case Movement::Horizontal:
        // A wheel has a single axis, and unrestricted views spend it on the horizontal one.
        case Movement::Unrestricted:
            offset.x = distance;
            break;
        case Movement::Vertical:
            offset.y = distance;
            break;
        case Movement::Custom:
            offset = {distance * customMovement.x, distance * customMovement.y, 0};
            break;
    }
    MoveRelative(offset);
    // Instant whatever the drag effect, so a wheel turn never overshoots and springs back.
    RestrictWithinBounds(true, CanMoveHorizontally(), CanMoveVertically());
    onMomentumMove.Invoke();
    // The movement is complete already, so its finish is raised in the same call.
    onDragFinished.Invoke();
}

// Scrolls to a relative place: x runs from 0 at the left to 1 at the right, y from 0 at the top to
// 1 at the bottom. Without updateScrollbars the transform and clip offset both move; with it, only
// the clip offset is set and the bars are refreshed.
void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    DisableSpring();
    Panel* panel = GetPanel();
    Bounds2D b = GetBounds();
    if (panel == nullptr || b.Width() <= 0 || b.Height() <= 0) {
        return;
    }
    ClipRegion clip = panel->FinalClipRegion();
    float hw = clip.w * 0.5f;
    float hh = clip.h * 0.5f;
    // These are the window centres at which the content's edges meet the window's. Content from 0
    // to 1000 in a window 400 wide gives 200 and 800, so x = 0.25 puts the centre at 350. Softness
    // widens the range, letting the edges clear the faded border.
    float left = std::nearbyint(b.xMin + hw);
    float right = std::nearbyint(b.xMax - hw);
    float bottom = std::nearbyint(b.yMin + hh);
    float top = std::nearbyint(b.yMax - hh);
    if (panel->Clips()) {
        left -= panel->clipSoftness.x;
        right += panel->clipSoftness.x;
        bottom -= panel->clipSoftness.y;
        top += panel->clipSoftness.y;
    }
    float ox = left + (right - left) * x;
    float oy = top + (bottom - top) * y;
    if (!updateScrollbars) {
        Vector3 p = transform()->LocalPosition();
        if (CanMoveHorizontally()) {
            // The transform takes the opposite of the window's shift, and must read the old clip
            // region, before clipOffset changes below.
            p.x += clip.x - ox;
        }
        if (CanMoveVertically()) {
            p.y += clip.y - oy;
        }
        transform()->SetLocalPosition(p);
    }
    if (CanMoveHorizontally()) {
        panel->clipOffset.x = ox - panel->baseClipRegion.x;
    }
    if (CanMoveVertically()) {
        panel->clipOffset.y = oy - panel->baseClipRegion.y;
    }
    if (updateScrollbars) {
        UpdateScrollbars(false);
    }
}

void ScrollView::ResetPosition() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    InvalidateBounds();
    // The first call moves the content and its window together; the second leaves the transform
    // alone and brings the bars up to date.
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
}

void ScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (GetPanel() == nullptr || (!horizontalScrollBar && !verticalScrollBar)) {
        return;
    }
    if (recalculateBounds) {
        InvalidateBounds();
        m_shouldMove = ShouldMove();
    }
    Bounds2D b = GetBounds();
    Bounds2D view = ViewBounds();
    // Turns one axis into a bar size and value. Content from 0 to 1000 seen through 150 to 550 has
    // 600 hidden, 150 of it before the view: size 0.4, value 0.25, or 0.75 when inverted. Empty
    // content leaves the bar as it was.
    auto place = [](ScrollBar* bar, float contentMin, float contentMax, float viewMin, float viewMax,
                    bool inverted) {
        float content = contentMax - contentMin;
        float visible = viewMax - viewMin;
        if (content <= 0) {
            return;
        }
        float hidden = std::max(0.0f, content - visible);
        float before = std::clamp(viewMin - contentMin, 0.0f, hidden);
        float value = hidden > 0 ? before / hidden : 0.0f;
        bar->SetBarSize(std::clamp(visible / content, 0.0f, 1.0f));
        // A changed value raises the bar's onChange, so its listeners run during scrolling too.
        bar->SetValue(inverted ? 1.0f - value : value);
    };
    if (ScrollBar* bar = horizontalScrollBar.Get()) {
        place(bar, b.xMin, b.xMax, view.xMin, view.xMax, false);
    }
    if (ScrollBar* bar = verticalScrollBar.Get()) {
        // 0 at the top of the content.
        place(bar, b.yMin, b.yMax, view.yMin, view.yMax, true);
    }
}

// Sets the bars fully shown or hidden at once, so that LateUpdate has no fade to play on the first
// frame for bars already in the right state.
void ScrollView::Start() {
    UpdateScrollbars(true);
    bool needed = ShouldMove() && (ShouldMoveHorizontally() || ShouldMoveVertically());
    float alpha =
        showScrollBars == ShowCondition::Always || (showScrollBars == ShowCondition::OnlyIfNeeded && needed)
            ? 1.0f
            : 0.0f;
    for (ScrollBar* bar : {horizontalScrollBar.Get(), verticalScrollBar.Get()}) {
        if (bar != nullptr) {
            bar->SetAlpha(alpha);
        }
    }
}

void ScrollView::LateUpdate() {
    // Unscaled time keeps lists moving while the game's time is stopped or slowed.
    float delta = Time::UnscaledDeltaTime();
    if (showScrollBars != ShowCondition::Always) {
        bool vertical = ShouldMoveVertically();
        bool horizontal = ShouldMoveHorizontally();
        // Bars shown for dragging stay up while the content still glides after the release.
        if (showScrollBars == ShowCondition::WhenDragging && !m_pressed && Length(m_momentum) <= 0.01f) {
            vertical = horizontal = false;
        }
        auto fade = [delta](ScrollBar* bar, bool visible) {
            if (bar == nullptr) {
                return;
            }
            // A full fade in takes a sixth of a second and a fade out a third.
            float a = std::clamp(bar->Alpha() + (visible ? 6.0f * delta : -3.0f * delta), 0.0f, 1.0f);
            if (a != bar->Alpha()) {
                bar->SetAlpha(a);
            }
        };
        fade(verticalScrollBar.Get(), vertical);
        fade(horizontalScrollBar.Get(), horizontal);
    }
    if (!m_shouldMove || m_pressed) {
        m_scroll = 0;
        // While held, the momentum fades without moving anything, so a finger that rests before
        // letting go does not fling the content.
        spring::Dampen(m_momentum.x, 9, delta);
        spring::Dampen(m_momentum.y, 9, delta);
        return;
    }
    switch (movement) {
        case Movement::Horizontal:
        case Movement::Unrestricted:
            m_momentum.x -= m_scroll * 0.05f;
            break;
        case Movement::Vertical:
            m_momentum.y -= m_scroll * 0.05f;
            break;
        case Movement::Custom:
            m_momentum.x -= m_scroll * customMovement.x * 0.05f;
            m_momentum.y -= m_scroll * customMovement.y * 0.05f;
            break;
    }
    if (Length(m_momentum) > 0.0001f) {
        m_scroll = spring::Lerp(m_scroll, 0, 20, delta);
        Vector3 offset{spring::Dampen(m_momentum.x, 9, delta), spring::Dampen(m_momentum.y, 9, delta), 0};
        MoveRelative(offset);
        if (restrictWithinPanel && GetPanel() != nullptr && GetPanel()->Clips()) {
            // Instant only for None, but RestrictWithinBounds springs for MomentumAndSpring alone,
            // so the remaining effects are corrected at once as well.
            RestrictWithinBounds(dragEffect == DragEffect::None, CanMoveHorizontally(), CanMoveVertically());
        }
        onMomentumMove.Invoke();
        // Also true when the correction above has just cleared the momentum. A fling can thus
        // raise onDragFinished twice, on release and on coming to rest.
        if (Length(m_momentum) < 0.0001f) {
            onDragFinished.Invoke();
        }
    } else {
        m_scroll = 0;
        m_momentum = {};
    }
}

// Forwarding touches of rows.
ScrollView* DragScrollView::Find() {
    // An assigned view is kept; otherwise the nearest one above is looked up, and again on later
    // touches while none is found, so a row may be parented after it is enabled.
    if (!scrollView) {
        scrollView = GetComponentInParent<ScrollView>();
    }
    return scrollView.Get();
}

void DragScrollView::OnEnable() {
    Find();
}

void DragScrollView::OnPress(bool pressed) {
    // Checks this component's own state; the view tests its own in Press.
    if (ScrollView* view = Find(); view != nullptr && IsActiveAndEnabled()) {
        view->Press(pressed);
    }
}

void DragScrollView::OnDrag(const DragInfo& drag) {
    if (ScrollView* view = Find(); view != nullptr && IsActiveAndEnabled()) {
        view->Drag(drag);
    }
}

void DragScrollView::OnScroll(float delta) {
    if (ScrollView* view = Find(); view != nullptr && IsActiveAndEnabled()) {
        view->Scroll(delta);
    }
}

// Spring.
SpringPanel* SpringPanel::Begin(GameObject* panelObject, const Vector3& position, float strength) {
    // One spring per object: a new move takes over the running one and starts from wherever the
    // content is now.
    auto* spring = panelObject->GetComponent<SpringPanel>();
    if (spring == nullptr) {
        spring = panelObject->AddComponent<SpringPanel>();
    }
    spring->target = position;
    spring->strength = strength;
    // Listeners of the earlier move are dropped without being called, so a caller must add its own
    // after Begin returns.
    spring->onFinished.Clear();
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    float delta = Time::UnscaledDeltaTime();
    Transform* t = transform();
    Vector3 before = t->LocalPosition();
    float k = spring::LerpFactor(strength, delta);
    Vector3 after = Vector3::LerpUnclamped(before, target, k);
    // Easing gets ever closer without arriving, so the last unit is jumped and the panel ends
    // exactly on the target.
    bool done = Vector3::Distance(after, target) < 1.0f;
    if (done) {
        after = target;
    }
    Vector3 moved = after - before;
    if (auto* view = GetComponent<ScrollView>()) {
        // Going through the view moves the clip offset and the bars along; without a view, the
        // branch below shifts the offset itself.
        view->MoveRelative(moved);
    } else {
        t->SetLocalPosition(after);
        if (auto* panel = GetComponent<Panel>()) {
            panel->clipOffset = panel->clipOffset - Vector3{moved.x, moved.y, 0};
        }
    }
    if (done) {
        // Disabled before the event, so a listener that calls Begin again leaves the spring
        // enabled.
        SetEnabled(false);
        onFinished.Invoke();
    }
}

}  // namespace engine
