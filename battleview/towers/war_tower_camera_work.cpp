/*
 * Scrolls the war tower's background sideways to follow a position, only ever to the left and no
 * further than its right edge.
 */
#include "battleview/towers/war_tower_camera_work.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace battleview {

namespace {

// The front hero stays this part of the frame's width from its left edge.
constexpr int kFrontThird = 3;

}  // namespace

void WarTowerBattleViewCameraWork::Start() {
    if (Frame && BGArea) {
        // The lowest x allowed, despite the name: a frame of 900 and a background of 2400 give
        // -1500.
        MaxScroll = static_cast<float>(Frame->Width() - BGArea->Width());
    }
}

void WarTowerBattleViewCameraWork::ResetCamera() {
    if (Tween) {
        Tween->SetEnabled(false);
    }
}

void WarTowerBattleViewCameraWork::SetNewPos(const engine::Vector3& world) {
    if (!Frame || !BGArea) {
        return;
    }
    const engine::Vector3 p = BGArea->transform()->InverseTransformPoint(world);
    // In a frame of 900, a hero at x 1000 gives 300 - 1000 = -700; at 2000 the result -1700 is
    // held at a MaxScroll of -1500.
    const float target = std::max(static_cast<float>(Frame->Width() / kFrontThird) - p.x, MaxScroll);
    // A target further right is ignored, so the view does not swing back when the front hero
    // falls.
    if (target < transform()->LocalPosition().x) {
        transform()->SetLocalPosition({target, 0.0f, 0.0f});
    }
}

}  // namespace battleview
