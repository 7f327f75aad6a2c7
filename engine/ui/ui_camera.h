#pragma once
// The camera of a UI hierarchy: it shows the object it sits on and everything below, with the
// view centred on the object and virtualHeight UI units tall (the width follows the screen's
// shape). It also routes touches: each touch goes to the topmost collider under it, in draw
// order, across all cameras (highest camera depth first). A press and a release on the same
// object is a click; a touch that moves further than the drag threshold becomes a drag and no
// longer clicks.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/affine2d.h"
#include "engine/ui/input.h"
#include "engine/ui/touch_listener.h"
#include "engine/ui/ui_walk.h"

namespace engine {

class UICamera : public Behaviour {
public:
    ~UICamera() override;

    float virtualHeight = 720.0f;
    int depth = 0;
    bool eventReceiver = true;
    Color clearColor = Color::Black();
    bool clearScreen = true;          // only the lowest camera clears
    float mouseDragThreshold = 4.0f;  // pixels
    float touchDragThreshold = 40.0f;

    // The view in world units for a screen of that size.
    Camera2D View(int screenWidth, int screenHeight) const;
    float ViewWidth() const;
    Affine2D WorldToScreen(int screenWidth, int screenHeight) const;
    PointF ScreenToWorld(PointF screen) const;
    PointF WorldToScreenPoint(PointF world) const;

    // Draws this camera's hierarchy onto the renderer's current target.
    void Render(Renderer& renderer);
    // The topmost object with a collider under the screen point (this camera only).
    GameObject* Raycast(PointF screen) const;

    // Every camera's texture pass and then every UI camera in depth order; presents nothing.
    static void RenderAll(Renderer& renderer);
    static std::vector<UICamera*> All();
    // The camera whose hierarchy holds the transform.
    static UICamera* FindFor(const Transform* transform);
    // The topmost touchable object under the point, across all cameras.
    static GameObject* RaycastAll(PointF screen);

    // Routes the touch events waiting in Input (every camera's Update calls this; the first one
    // of a frame takes them all).
    static void ProcessPendingTouches();
    // Routes one touch event now.
    static void ProcessTouch(const Touch& touch);

    // For tests and tools: a press and release at the point, or at the centre of the object's
    // collider (blocked like a real tap by whatever lies on top). Returns the object that was
    // pressed, or none.
    static GameObject* Tap(PointF screen, int touchId = 0);
    static GameObject* TapObject(GameObject* object);
    // Finds "Root/Child/Grandchild" (the first name a root object's) and taps it.
    static GameObject* TapPath(std::string_view path);
    // The screen point of the centre of the object's collider (or widget, or position).
    static std::optional<PointF> ScreenPointOf(GameObject* object);
    static GameObject* FindPath(std::string_view path);

    // The touch being handled while an event is sent (none between events).
    struct TouchState {
        int id = 0;
        PointF start;
        PointF last;
        Ref<GameObject> pressed;
        Ref<GameObject> current;
        Ref<UICamera> camera;
        bool dragStarted = false;
    };
    static const TouchState* CurrentTouch();
    // Drops every touch in progress (tests, scene changes).
    static void ResetTouches();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Kept from frame to frame, so that drawing allocates nothing once warm.
    WalkScratch m_walk;
    std::vector<WalkItem> m_items;
    // The same for finding what a touch hits, which asks without changing the camera.
    mutable WalkScratch m_touchWalk;
    mutable std::vector<WalkItem> m_touchItems;
};

}  // namespace engine
