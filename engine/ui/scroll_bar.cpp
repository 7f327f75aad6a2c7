/*
 * Keeps a scroll value and a visible share, both within 0..1, and lays the foreground sprite out
 * in the background to show them. The setters for value and size end in ForceUpdate, which does
 * nothing until both sprites are set.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/sprite.h"

namespace engine {

void ScrollBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value raises no event, which also stops two linked controls from calling each
    // other forever.
    if (value == m_value) {
        return;
    }
    m_value = value;
    ForceUpdate();
    onChange.Invoke();
}

void ScrollBar::SetBarSize(float size) {
    m_size = std::clamp(size, 0.0f, 1.0f);
    ForceUpdate();
}

void ScrollBar::SetAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Sprite* fg = foreground.Get()) {
        fg->SetAlpha(m_alpha);
    }
    if (Sprite* bg = background.Get()) {
        bg->SetAlpha(m_alpha);
    }
}

void ScrollBar::ForceUpdate() {
    Sprite* fg = foreground.Get();
    Sprite* bg = background.Get();
    if (fg == nullptr || bg == nullptr) {
        return;
    }
    // The foreground is laid out in the background's space.
    RectF area = bg->LocalRect();
    fg->SetPivot(Pivot::Center);
    Vector3 center;
    if (direction == Direction::Horizontal) {
        // The thumb is at least 16 units long. In an area 200 wide, size 0.25 gives 50, leaving
        // 150 to travel, so value 0.5 puts its centre at 25 + 75 = 100 from the left.
        float w = std::max(16.0f, area.w * m_size);
        fg->SetDimensions(static_cast<int>(std::lround(w)), static_cast<int>(area.h));
        center = {area.x + w * 0.5f + (area.w - w) * m_value, area.y + area.h * 0.5f, 0};
    } else {
        float h = std::max(16.0f, area.h * m_size);
        fg->SetDimensions(static_cast<int>(area.w), static_cast<int>(std::lround(h)));
        // Value 0 at the top.
        center = {area.x + area.w * 0.5f, area.YMax() - h * 0.5f - (area.h - h) * m_value, 0};
    }
    // The sprites may have different parents, so the centre goes through world space into the
    // foreground's parent space.
    Vector3 world = bg->transform()->TransformPoint(center);
    Transform* parent = fg->transform()->Parent();
    fg->transform()->SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

}  // namespace engine
