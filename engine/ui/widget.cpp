/*
 * Keeps a widget's size, position and box collider consistent with its pivot, aspect and anchors.
 * Size changes go through SetDimensions, which applies the minimum and the aspect, then runs the
 * change hook and refits the collider when asked. UpdateAnchors turns the resolved sides into a
 * local position and a size and passes the size on to SetDimensions. OnEnable, Start and Update
 * each run it only in the matching updateAnchors mode.
 */
#include "engine/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"

namespace engine {

void Widget::SetDimensions(int width, int height) {
    width = std::max(width, 2);
    height = std::max(height, 2);
    // The ratio is a divisor here, so zero or less leaves the height as asked. With a ratio of 2,
    // a request for 101 x 10 gives 101 x 51, as 50.5 rounds away from zero.
    if (keepAspectRatio == KeepAspect::BasedOnWidth && aspectRatio > 0) {
        height = std::max(2, static_cast<int>(std::lround(width / aspectRatio)));
    } else if (keepAspectRatio == KeepAspect::BasedOnHeight) {
        width = std::max(2, static_cast<int>(std::lround(height * aspectRatio)));
    }
    // Anchored widgets may come through here every frame; an unchanged size stops before the hook
    // and the collider work.
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    OnDimensionsChanged();
    if (autoResizeBoxCollider) {
        ResizeCollider();
    }
}

PointF Widget::PivotOffset() const {
    switch (m_pivot) {
        case Pivot::TopLeft:
            return {0, 1};
        case Pivot::Top:
            return {0.5f, 1};
        case Pivot::TopRight:
            return {1, 1};
        case Pivot::Left:
            return {0, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1, 0.5f};
        case Pivot::BottomLeft:
            return {0, 0};
        case Pivot::Bottom:
            return {0.5f, 0};
        case Pivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

RectF Widget::LocalRect() const {
    PointF p = PivotOffset();
    float w = static_cast<float>(m_width);
    float h = static_cast<float>(m_height);
    // Places the pivot at the local origin, with y upwards: a 100 x 40 widget with a TopLeft pivot
    // gets x 0, y -40.
    return {-p.x * w, -p.y * h, w, h};
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    RectF r = LocalRect();
    Transform* t = transform();
    return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.YMax(), 0}),
            t->TransformPoint({r.XMax(), r.YMax(), 0}), t->TransformPoint({r.XMax(), r.y, 0})};
}

void Widget::SetAnchor(Transform* target, float left, float bottom, float right, float top) {
    leftAnchor.Set(target, 0, left);
    bottomAnchor.Set(target, 0, bottom);
    rightAnchor.Set(target, 1, right);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void Widget::ResetAnchors() {
    leftAnchor = {};
    bottomAnchor = {};
    rightAnchor = {};
    topAnchor = {};
}

bool Widget::IsAnchored() const {
    return leftAnchor.Active() || bottomAnchor.Active() || rightAnchor.Active() || topAnchor.Active();
}

void Widget::UpdateAnchors() {
    if (!IsAnchored()) {
        return;
    }
    Transform* t = transform();
    AnchoredRect a = ResolveAnchors(t->Parent(), leftAnchor, bottomAnchor, rightAnchor, topAnchor);
    PointF pivot = PivotOffset();
    Vector3 pos = t->LocalPosition();
    float w = static_cast<float>(m_width);
    float h = static_cast<float>(m_height);
    // Two anchored sides set the size; one side only moves the widget and keeps its size. With
    // pivot 0.5, left 10 and right 110 give width 100 and x 60, while right 110 alone at width 40
    // gives x 90.
    if (a.hasLeft && a.hasRight) {
        w = a.right - a.left;
        pos.x = a.left + pivot.x * w;
    } else if (a.hasLeft) {
        pos.x = a.left + pivot.x * w;
    } else if (a.hasRight) {
        pos.x = a.right - (1 - pivot.x) * w;
    }
    if (a.hasBottom && a.hasTop) {
        h = a.top - a.bottom;
        pos.y = a.bottom + pivot.y * h;
    } else if (a.hasBottom) {
        pos.y = a.bottom + pivot.y * h;
    } else if (a.hasTop) {
        pos.y = a.top - (1 - pivot.y) * h;
    }
    t->SetLocalPosition(pos);
    SetDimensions(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

void Widget::ResizeCollider() {
    if (auto* box = GetComponent<BoxCollider>()) {
        RectF r = LocalRect();
        // The collider is centred on the rectangle, not on the pivot: 100 x 40 with a TopLeft
        // pivot puts it at (50, -20).
        box->center = {r.x + r.w * 0.5f, r.y + r.h * 0.5f, 0};
        box->size = {r.w, r.h, 0};
    }
}

Panel* Widget::GetPanel() const {
    return GetComponentInParent<Panel>();
}

void Widget::OnEnable() {
    if (updateAnchors == AnchorUpdate::OnEnable) {
        UpdateAnchors();
    }
    // SetDimensions skips the collider when the size stays the same, so it is fitted here
    // regardless.
    if (autoResizeBoxCollider) {
        ResizeCollider();
    }
}

void Widget::Start() {
    if (updateAnchors == AnchorUpdate::OnStart) {
        UpdateAnchors();
    }
}

void Widget::Update() {
    if (updateAnchors == AnchorUpdate::OnUpdate) {
        UpdateAnchors();
    }
}

}  // namespace engine
