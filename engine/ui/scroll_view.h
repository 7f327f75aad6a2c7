#pragma once
// A drag scroll view over a clipped panel (it sits on the panel's object): a press stops it, a
// drag moves the content along the allowed axes and gathers momentum, a release lets it glide
// and springs it back inside its bounds; the wheel scrolls; scroll bars follow. The content
// bounds are measured from the widgets below the panel unless supplied.
//
// Moving keeps the clip window where it is on screen: the panel's position moves one way and
// its clip offset the other.

#include <optional>

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/event_list.h"
#include "engine/ui/touch_listener.h"

namespace engine {

class Panel;
class ScrollBar;

// An axis-aligned box in a panel's local space.
struct Bounds2D {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float Width() const { return xMax - xMin; }
    float Height() const { return yMax - yMin; }
    bool operator==(const Bounds2D&) const = default;
};

class ScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    bool smoothDragStart = true;
    bool iOSDragEmulation = true;
    bool scrollLock = false;  // drags move nothing (presses still stop the motion)
    float scrollWheelFactor = 0.25f;
    float momentumAmount = 35.0f;
    Ref<ScrollBar> horizontalScrollBar;
    Ref<ScrollBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    Vector3 customMovement{1, 0, 0};
    Vector3 relativePositionOnReset;

    EventList onDragStarted;
    EventList onDragMove;  // every drag step
    EventList onDragFinished;
    EventList onMomentumMove;

    Panel* GetPanel() const;
    // The content's bounds in the panel's space: supplied ones, or the widgets' below the panel.
    virtual Bounds2D GetBounds();
    // Fixes the bounds (none: measure the widgets again).
    void SetBounds(std::optional<Bounds2D> bounds);
    // Measures the widgets again on next use.
    void InvalidateBounds() { m_measured.reset(); }

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    virtual bool ShouldMoveHorizontally();
    virtual bool ShouldMoveVertically();
    virtual bool ShouldMove();

    Vector3 CurrentMomentum() const { return m_momentum; }
    void SetCurrentMomentum(const Vector3& momentum) { m_momentum = momentum; }
    bool IsDragging() const { return m_pressed && m_dragStarted; }
    bool IsPressed() const { return m_pressed; }

    virtual void Press(bool pressed);
    virtual void Drag(const DragInfo& drag);
    virtual void Scroll(float delta);

    // Brings the content back inside the view; true when it had to.
    bool RestrictWithinBounds(bool instant) { return RestrictWithinBounds(instant, true, true); }
    virtual bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // The move that would bring the content inside the view.
    Vector3 ConstrainOffset();
    void DisableSpring();
    // Places the view at relative positions (0..1) of the content; (0, 0) the top-left end.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    void ResetPosition();
    virtual void UpdateScrollbars(bool recalculateBounds);
    // Moves the content by a vector in the panel's parent space (the view stays).
    virtual void MoveRelative(const Vector3& relative);
    // The same with a world-space vector.
    void MoveAbsolute(const Vector3& absolute);

protected:
    void Start() override;
    void LateUpdate() override;
    Vector3 AxisFiltered(const Vector3& v) const;
    // The view in panel space (the final clip region widened by its softness).
    Bounds2D ViewBounds() const;

    Vector3 m_momentum;
    float m_scroll = 0;
    bool m_pressed = false;
    bool m_dragStarted = false;
    bool m_shouldMove = true;
    std::optional<Bounds2D> m_supplied;
    std::optional<Bounds2D> m_measured;
};

// Forwards the touches of the object it sits on (a list row, a background) to the nearest scroll
// view above it.
class DragScrollView : public Behaviour, public TouchListener {
public:
    Ref<ScrollView> scrollView;
    void OnPress(bool pressed) override;
    void OnDrag(const DragInfo& drag) override;
    void OnScroll(float delta) override;

protected:
    void OnEnable() override;
    ScrollView* Find();
};

// Moves a panel toward a target position with a strength (a scroll view's spring back).
class SpringPanel : public Behaviour {
public:
    Vector3 target;
    float strength = 10.0f;
    EventList onFinished;
    static SpringPanel* Begin(GameObject* panelObject, const Vector3& position, float strength);

protected:
    void Update() override;
};

}  // namespace engine
