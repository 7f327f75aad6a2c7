#pragma once
// Clicks as a player makes them in the flow tests: a press, a frame, the release and a frame at
// the object's place on screen, the touches of each frame forgotten after it.

#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_camera.h"
#include "tests/server/harness/frames.h"

namespace testing_support {

inline void ClickOn(engine::Runtime& runtime, engine::GameObject* object, float delta) {
    ASSERT_NE(object, nullptr);
    const std::optional<engine::PointF> point = engine::UICamera::ScreenPointOf(object);
    ASSERT_TRUE(point.has_value()) << object->Name();
    for (engine::TouchPhase phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        engine::Input::InjectTouch(0, *point, phase);
        Frame(runtime, delta);
        engine::Input::EndFrame();
    }
}

}  // namespace testing_support
