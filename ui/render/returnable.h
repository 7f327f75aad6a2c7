#pragma once
// A pooled view that a popup can borrow: the render grids hold views of any class through it and
// give each back with Return() when its cell is reused or the popup closes.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ui {

class IReturnable {
public:
    virtual ~IReturnable() = default;
    // Gives the view back to its pool; it must not be shown afterwards.
    virtual void Return() = 0;
    // The transform the grid re-parents and places.
    virtual engine::Transform* GetTransform() = 0;
    // The view's scene object (its transform takes the grid's view scale).
    virtual engine::GameObject* GetSceneObject() = 0;
};

}  // namespace ui
