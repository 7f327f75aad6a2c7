#pragma once

#include <memory>
#include <optional>

#include "engine/core/vector3.h"
#include "game/battle/unit_state_context.h"
#include "game/battle/unit_states.h"
#include "game/battle/unit_view_port.h"

namespace game {

class Unit;

// One behaviour of a unit. A fresh state object is made for every change of state; it is set up
// at once and initialised lazily, just before its first frame.
class UnitStateBase {
public:
    virtual ~UnitStateBase() = default;

    virtual UnitStates Type() const = 0;
    virtual void Update(float delta) = 0;
    virtual void Initialize() = 0;
    virtual std::shared_ptr<UnitViewPort> GetParentView() = 0;
    // Lets go of the unit and its view.
    virtual void Return();
    // Binds the state to its unit and takes the unit's view as it is now.
    virtual void Setup(Unit* parent);
    // What this state hands to the next one; none by default.
    virtual std::optional<UnitStateContext> MakeContext();
    // Takes over what the previous state handed over; ignored by default.
    virtual void ApplyContext(const std::optional<UnitStateContext>& context);

    // Initialises on the first call after Setup, then runs one frame. Initialize may change the
    // unit's state; this state's frame still runs and the new one starts on the next frame.
    void UpdateState(float delta);
    bool IsInitialized() const { return m_bInitialized; }

    // One step of delta toward targetPos (x and y count); true on arrival, which is within
    // closeThreshold on the sum of the two axis distances or on or past the target on both axes.
    // The unit and its view keep where the step took it, with z = y. The step starts from the
    // view's position, or from the unit's own without a view.
    bool Goto(const engine::Vector3& startedFrom, const engine::Vector3& targetPos, float delta,
              float closeThreshold);
    // Whether a step from `from` that reached `current` is on or past `to` on both axes.
    static bool isArrived(const engine::Vector3& from, const engine::Vector3& to,
                          const engine::Vector3& current);
    // Where the unit stands: its view's local position, else its own.
    engine::Vector3 CurrentPosition() const;
    // Puts the unit, and its view when it has one, at a point.
    void PlaceAt(const engine::Vector3& position);
    // Turns the view toward a point; a point straight above or below keeps the facing.
    void SetDirection(const engine::Vector3& targetPos);
    // Hides the view and freezes its animation, or shows it and resumes at the saved speed.
    void SetViewActive(bool active);
    static float ABS(float v) { return v < 0.0f ? -v : v; }

protected:
    Unit* m_parent = nullptr;
    std::shared_ptr<UnitViewPort> m_parentView;
    bool m_bInitialized = false;
    float m_viewPrevTimeScale = 1.0f;
};

}  // namespace game
