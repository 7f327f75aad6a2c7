#pragma once
// Base of the UI's drawn rectangles (sprites, labels, textures): a size in UI units, a pivot
// (the point of the rectangle at the object's position), a depth (order inside its panel), a
// colour with alpha, anchors per side, an aspect the size may keep, and a box collider it can
// keep sized to itself.

#include <array>

#include "engine/core/vector3.h"
#include "engine/render/color.h"
#include "engine/ui/anchor.h"
#include "engine/ui/drawable.h"

namespace engine {

class Panel;
class BoxCollider;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class KeepAspect { Free, BasedOnWidth, BasedOnHeight };

class Widget : public Drawable {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetWidth(int width) { SetDimensions(width, m_height); }
    void SetHeight(int height) { SetDimensions(m_width, height); }
    // Sets the size (at least 2 x 2), keeping the aspect when asked to.
    void SetDimensions(int width, int height);

    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot) { m_pivot = pivot; }
    // The pivot as fractions of the size from the bottom-left corner ((0.5, 0.5) the centre).
    PointF PivotOffset() const;

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    int DrawDepth() const override { return m_depth; }

    const Color& GetColor() const { return m_color; }
    virtual void SetColor(const Color& color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { SetColor(m_color.WithAlpha(alpha)); }

    KeepAspect keepAspectRatio = KeepAspect::Free;
    float aspectRatio = 1.0f;  // width / height kept

    AnchorPoint leftAnchor, bottomAnchor, rightAnchor, topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;
    // Anchors all four sides to the target's rectangle, each side offset by the given amount.
    void SetAnchor(Transform* target, float left = 0, float bottom = 0, float right = 0, float top = 0);
    void ResetAnchors();
    bool IsAnchored() const;
    // Moves and sizes the widget to its anchors now.
    void UpdateAnchors();

    // When set, the object's box collider follows the widget's rectangle.
    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // The rectangle in local space: x, y the bottom-left corner.
    RectF LocalRect() const;
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> WorldCorners() const;

    // Sizes the widget to its content's natural pixel size (a sprite's, a text's).
    virtual void MakePixelPerfect() {}

    Panel* GetPanel() const;
    std::optional<RectF> LocalBounds() override { return LocalRect(); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    virtual void OnDimensionsChanged() {}

    int m_width = 100;
    int m_height = 100;
    Pivot m_pivot = Pivot::Center;
    int m_depth = 0;
    Color m_color = Color::White();
};

}  // namespace engine
