#pragma once
// The war tower's scroller: the battlefield background is wider than the visible frame, and the
// scroller follows the front hero leftward so that it stays a third of the frame from the left
// edge. It never moves right during a battle and never past MaxScroll (frame width minus
// background width); the lobby puts it back to its origin when it shows.

#include "engine/core/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"

namespace battleview {

class WarTowerBattleViewCameraWork : public engine::Behaviour {
public:
    engine::Ref<engine::TweenPosition> Tween;
    engine::Ref<engine::Widget> Frame;
    engine::Ref<engine::Widget> BGArea;
    float MaxScroll = 0.0f;

    void ResetCamera();
    // world: the front hero's world position.
    void SetNewPos(const engine::Vector3& world);
    void TweenFinished() {}

protected:
    void Start() override;
};

}  // namespace battleview
