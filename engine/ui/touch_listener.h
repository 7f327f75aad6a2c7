#pragma once
// Components that react to touches implement this. The UI camera sends each event to every
// listener on the touched object (enabled or not; a listener decides itself whether a disabled
// state ignores it).

#include "engine/render/geometry.h"

namespace engine {

struct DragInfo {
    int touchId = 0;
    PointF screenPosition;
    PointF screenDelta;       // since the last drag event, pixels, y down
    PointF worldDelta;        // the same in the camera's world units, y up
    PointF totalScreenDelta;  // since the press
};

class TouchListener {
public:
    virtual ~TouchListener() = default;
    // A touch went down on the object (true) or the touch that went down on it was lifted (false).
    virtual void OnPress(bool pressed) { (void)pressed; }
    // Lifted on the same object it went down on, without having become a drag.
    virtual void OnClick() {}
    // The touch that pressed the object moved beyond the drag threshold.
    virtual void OnDragStart() {}
    virtual void OnDrag(const DragInfo& drag) { (void)drag; }
    virtual void OnDragEnd() {}
    // The dragging touch came back over the object it pressed, or left it.
    virtual void OnDragOver() {}
    virtual void OnDragOut() {}
    virtual void OnScroll(float delta) { (void)delta; }
};

}  // namespace engine
