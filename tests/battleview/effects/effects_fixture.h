#pragma once
// A live engine with a director, a UI root and an effect panel for the effects' tests; frames of
// 1/30 s, the clamped delta the director gives its parallel movements.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_camera.h"
#include "tests/battleview/units/unit_view_fixture.h"

namespace battleview::testing {

inline constexpr float kJobFrame = 1.0f / 30.0f;

class EffectsFixture : public ::testing::Test, public LiveEngine {
protected:
    EffectsFixture() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        root = engine::GameObject::Create("Battle");
        root->AddComponent<engine::UICamera>();
        root->AddComponent<engine::Panel>();
        panel = engine::GameObject::Create("EffectPanel", root)->transform();
    }

    // Frames of 1/30 s on the engine.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Tick(kJobFrame);
        }
    }

    engine::GameObject* root = nullptr;
    engine::Transform* panel = nullptr;
};

}  // namespace battleview::testing
